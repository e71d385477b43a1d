// The report commands of the main window.
#include <string>

#include "main/main_window.h"
#include "main/owned_modal.h"
#include "platform/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"
#include "reports/amount_in_words.h"
#include "reports/cash_voucher.h"
#include "reports/cash_voucher_form.h"

namespace kvelbor {

using namespace platform;

// ---------------------------------------------------------------- Cash voucher

namespace {

// The voucher of the active journal's current record, in its form, shown
// modally; nothing opens when the record gives no voucher.
void openCashVoucher(TForm1& main, VoucherRoute route) {
  const std::optional<Journal> journal = main.activeJournal();
  if (!journal) throw PlatformError(std::string(kCashVoucherError));
  const auto& grid = dynamic_cast<const StringGrid&>(*main.findComponent(std::string(journalInfo(*journal).grid)));
  const FieldReader fields = [&main](std::string_view name) {
    return dynamic_cast<const Edit&>(*main.findComponent(std::string(name))).text();
  };
  const CashVoucher voucher = cashVoucher(*journal, grid, grid.row(), voucherFirm(fields), route);

  runOwnedModal<Tdokladform>(
      main,
      [&](Tdokladform& form) {
        if (voucher.wordsMessage)
          main.app().messageBox(*voucher.wordsMessage, std::string(kAmountInWordsTooLargeCaption),
                                MessageButtons::Ok, MessageIcon::Error);
        form.showVoucher(voucher);
        main.dokladnahled->setCaption(std::string(cashVoucherKindCode(voucher.side)));
      },
      main);
}

}  // namespace

void TForm1::Doklad1Click(Component*) { openCashVoucher(*this, VoucherRoute::Menu); }

void TForm1::doklad2Click(Component*) { openCashVoucher(*this, VoucherRoute::ToolButton); }

void TForm1::connectCashVoucher() {
  commands.Doklad1->onClick = [this](Component* sender) { Doklad1Click(sender); };
  commands.doklad2->onClick = [this](Component* sender) { doklad2Click(sender); };
}

}  // namespace kvelbor
