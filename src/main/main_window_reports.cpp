// The report commands of the main window.
#include <optional>

#include "main/main_window.h"
#include "main/owned_modal.h"
#include "main/window_fields.h"
#include "platform/ui/menu_item.h"
#include "reports/period_overview_form.h"
#include "reports/period_sums.h"

namespace kvelbor {

using namespace platform;

// ---------------------------------------------------------------- period overview

namespace {

// Opens the overview window of kind W for the set.
template <typename W, typename... Args>
void runPeriodOverview(TForm1& main, ColumnSet set, Args&&... args) {
  runOwnedModal<W>(
      main, [&](W& overview) { overview.captionRows(periodRows(set, windowFieldReader(main))); }, main,
      std::forward<Args>(args)...);
}

}  // namespace

void TForm1::prehledkc1Click(Component*) {
  if (const std::optional<ColumnSet> set = activeColumnSet()) OpenPeriodOverview(*set);
}

void TForm1::OpenPeriodOverview(ColumnSet set) {
  switch (set) {
    case ColumnSet::NonPayerTaxBase3:
    case ColumnSet::NonPayerNonTax:
      return runPeriodOverview<Tobdobibez>(*this, set, set);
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
    case ColumnSet::PayerTaxBase:
    case ColumnSet::PayerNonTax:
      return runPeriodOverview<Tobdobipon>(*this, set, set);
  }
}

// ---------------------------------------------------------------- wiring

void TForm1::connectReports() {
  commands.prehledkc1->onClick = [this](Component* sender) { prehledkc1Click(sender); };
}

}  // namespace kvelbor
