#pragma once

#include "exchange/row_pick_dialog.h"
#include "journal/main_window_port.h"

namespace kvelbor {

// The move dialog "Přesouvání záznamů" of a column set: "Přesun" moves the
// record "Z řádku:" so that it becomes record "Na řádek:", the records
// between shifting by one; the dialog stays open for more.
class MoveDialog : public RowPickDialog {
 public:
  MoveDialog(MainWindowPort& main, ColumnSet set);

  // Hidden work fields, unbounded: the source row and the target of the
  // last move, kept across a row pick in the main window's shlavni1 and
  // shlavni2.
  platform::SpinEdit* SpinEdit3 = nullptr;
  platform::SpinEdit* SpinEdit4 = nullptr;

  // "Přesun".
  void Button2Click(platform::Component* sender = nullptr);

 protected:
  void storeOwnState() override;
  void restoreOwnState() override;
};

// The nine dialogs, one per column set, by the names they have always had.
template <ColumnSet Set>
using MoveDialogOf = ColumnSetWindow<MoveDialog, Set>;
using Tpresun = MoveDialogOf<ColumnSet::NonPayerTaxBase3>;
using Tpresunpolozka1 = MoveDialogOf<ColumnSet::NonPayerTaxBase4>;
using Tpresunpolozka2 = MoveDialogOf<ColumnSet::NonPayerTaxBase5>;
using Tpresunpolozka3 = MoveDialogOf<ColumnSet::NonPayerTaxBase6>;
using Tpresunpolozka4 = MoveDialogOf<ColumnSet::NonPayerTaxBase7>;
using Tpresunpolozka5 = MoveDialogOf<ColumnSet::NonPayerTaxBase8>;
using Tpresunn = MoveDialogOf<ColumnSet::NonPayerNonTax>;
using Tpresunppon = MoveDialogOf<ColumnSet::PayerTaxBase>;
using Tpresunppnn = MoveDialogOf<ColumnSet::PayerNonTax>;

// Creates the move dialog of a column set, owned by `owner`.
MoveDialog& createMoveDialog(platform::Component& owner, MainWindowPort& main, ColumnSet set);

}  // namespace kvelbor
