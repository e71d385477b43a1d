// The amount columns of the main window: the zero fill of the journals and
// the recomputation of the running balances with the cash and bank totals.
#include "main/main_window.h"
#include "journal/running_balances.h"
#include "journal/window_fields.h"
#include "journal/zero_fill.h"

namespace kvelbor {

using namespace platform;

namespace {

// The zero fill button of a column set.
Button* zeroFillButton(const TForm1& w, ColumnSet set) {
  return &namedComponent<Button>(w, columnSetInfo(set).zeroFillButton);
}

// Rebuilds the running balances beside a tax-base journal and stores its six
// cash and bank totals; a cell that is not a number changes nothing.
void recomputeCashAndBankOf(TForm1& w, Journal journal) {
  const JournalInfo& info = journalInfo(journal);
  const CompanionInfo& companion = *info.companion;
  const FieldTexts totals = recomputeCashAndBank(companion, namedComponent<StringGrid>(w, info.grid),
                                                 namedComponent<StringGrid>(w, companion.grid));
  storeWindowFields(w, totals);
}

}  // namespace

void TForm1::vyplnbuttonClick(Component*) { FillEmptyAmountCells(); }

void TForm1::FillEmptyAmountCells() {
  if (const std::optional<ColumnSet> set = activeColumnSet()) zeroFillButton(*this, *set)->click();
}

// nn1..nn6: item counts 3..8.
void TForm1::nnClick(int n) {
  zeroFill(static_cast<ColumnSet>(static_cast<int>(ColumnSet::NonPayerTaxBase3) + n - 1), *prehled);
}

void TForm1::nnnzdClick(Component*) { zeroFill(ColumnSet::NonPayerNonTax, *prehlednd); }

void TForm1::nplClick(Component*) { zeroFill(ColumnSet::PayerTaxBase, *prehledpl); }

void TForm1::nplnClick(Component*) { zeroFill(ColumnSet::PayerNonTax, *prehledpln); }

void TForm1::ph1Click(Component*) { recomputeCashAndBankOf(*this, Journal::PayerTaxBase); }

void TForm1::ph2Click(Component*) { recomputeCashAndBankOf(*this, Journal::NonPayerTaxBase); }

}  // namespace kvelbor
