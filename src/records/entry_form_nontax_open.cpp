// The dispatch-shaped openers of the two non-tax entry forms.
#include "records/entry_form_nontax.h"
#include "records/entry_form_nontax_nonpayer.h"
#include "records/entry_form_nontax_payer.h"

namespace kvelbor {

// The two checks are independent; any other column set opens nothing.
void OpenNewNonTaxRecordForm(MainWindowPort& main, platform::Form& chooser, ColumnSet set, Side side) {
  if (set == ColumnSet::NonPayerNonTax) Thlavnizaznamnd::openNewRecord(main, chooser, side);
  if (set == ColumnSet::PayerNonTax) Thlavnizaznampn::openNewRecord(main, chooser, side);
}

// The same dispatch, for editing the main window's current record.
void OpenEditNonTaxRecordForm(MainWindowPort& main, ColumnSet set) {
  if (set == ColumnSet::NonPayerNonTax) Thlavnizaznamnd::openEditRecord(main);
  if (set == ColumnSet::PayerNonTax) Thlavnizaznampn::openEditRecord(main);
}

}  // namespace kvelbor
