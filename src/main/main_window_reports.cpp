// The report commands of the main window.
#include <optional>
#include <string>

#include "main/main_window.h"
#include "journal/window_fields.h"
#include "platform/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/modal_run.h"
#include "platform/ui/tool_button.h"
#include "reports/amount_in_words.h"
#include "reports/cash_voucher.h"
#include "reports/cash_voucher_form.h"
#include "reports/period_overview_form.h"
#include "reports/period_sums.h"

namespace kvelbor {

using namespace platform;

// ---------------------------------------------------------------- period overview

namespace {

// Opens the overview window of kind W for the set.
template <typename W, typename... Args>
void runPeriodOverview(TForm1& main, ColumnSet set, Args&&... args) {
  // The setup callback fills the window's caption rows from the set's period rows, read from the
  // main window's fields. Main and any extra arguments are forwarded after it.
  runOwnedModal<W>(
      main, [&](W& overview) { overview.captionRows(periodRows(set, windowFieldReader(main))); }, main,
      std::forward<Args>(args)...);
}

}  // namespace

void TForm1::prehledkc1Click(Component*) {
  // With no active column set, no overview opens.
  if (const std::optional<ColumnSet> set = activeColumnSet()) OpenPeriodOverview(*set);
}

void TForm1::OpenPeriodOverview(ColumnSet set) {
  switch (set) {
    // Both of these sets share one window class and pass the set again, so that window is told
    // which set it shows.
    case ColumnSet::NonPayerTaxBase3:
    case ColumnSet::NonPayerNonTax:
      return runPeriodOverview<Tobdobibez>(*this, set, set);
    // Each tax-base set from 4 to 8 has its own class, numbered three lower: set 5 opens Tobdobi2.
    // These get the set only through their rows.
    case ColumnSet::NonPayerTaxBase4:
      return runPeriodOverview<Tobdobi1>(*this, set);
    case ColumnSet::NonPayerTaxBase5:
      return runPeriodOverview<Tobdobi2>(*this, set);
    case ColumnSet::NonPayerTaxBase6:
      return runPeriodOverview<Tobdobi3>(*this, set);
    case ColumnSet::NonPayerTaxBase7:
      return runPeriodOverview<Tobdobi4>(*this, set);
    case ColumnSet::NonPayerTaxBase8:
      return runPeriodOverview<Tobdobi5>(*this, set);
    // The payer sets share Tobdobipon and, like the non-payer pair above, pass the set along.
    case ColumnSet::PayerTaxBase:
    case ColumnSet::PayerNonTax:
      // The switch has no default, so a value outside the listed cases opens nothing.
      return runPeriodOverview<Tobdobipon>(*this, set, set);
  }
}

// ---------------------------------------------------------------- Cash voucher

namespace {

// The voucher of the active journal's current record, in its form, shown
// modally; nothing opens when the record gives no voucher.
void openCashVoucher(TForm1& main, VoucherRoute route) {
  const std::optional<Journal> journal = main.activeJournal();
  // With no active journal this throws, and the click handlers below do not catch it.
  if (!journal) throw PlatformError(std::string(kCashVoucherError));
  // The grid is looked up by the name from the journal info, and its current row picks the record.
  const auto& grid = dynamic_cast<const StringGrid&>(*main.findComponent(std::string(journalInfo(*journal).grid)));
  // The voucher is built in full, firm data included, before any window opens. The route records
  // which command asked for it.
  const CashVoucher voucher =
      cashVoucher(*journal, grid, grid.row(), voucherFirm(windowFieldReader(main)), route);

  runOwnedModal<Tdokladform>(
      main,
      [&](Tdokladform& form) {
        // The amount-in-words message appears as an error box, but the form still opens and shows
        // the voucher.
        if (voucher.wordsMessage)
          main.app().messageBox(*voucher.wordsMessage, std::string(kAmountInWordsTooLargeCaption),
                                MessageButtons::Ok, MessageIcon::Error);
        form.showVoucher(voucher);
        // This is set after the voucher is shown, so the caption holds the kind code of that
        // voucher's side.
        main.dokladnahled->setCaption(std::string(cashVoucherKindCode(voucher.side)));
      },
      main);
}

}  // namespace

void TForm1::Doklad1Click(Component*) { openCashVoucher(*this, VoucherRoute::Menu); }

// This differs from the menu command only in the route it passes.
void TForm1::doklad2Click(Component*) { openCashVoucher(*this, VoucherRoute::ToolButton); }

// ---------------------------------------------------------------- wiring

void TForm1::connectReports() {
  commands.prehledkc1->onClick = [this](Component* sender) { prehledkc1Click(sender); };
  commands.Doklad1->onClick = [this](Component* sender) { Doklad1Click(sender); };
  commands.doklad2->onClick = [this](Component* sender) { doklad2Click(sender); };
  // The search and listing commands get their handlers only through this call.
  connectSearchAndListings();
}

}  // namespace kvelbor
