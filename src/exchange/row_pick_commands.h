#pragma once

// The main window's side of the exchange and move dialogs: opening one for
// the active column set, showing a waiting one again after a row was picked
// in the journal, and giving up a wait.

#include <optional>

#include "exchange/row_pick_dialog.h"
#include "journal/column_sets.h"

namespace kvelbor {

class MainWindowPort;

// Opens the dialog of the family for a column set as the commands "Výměna
// dat mezi záznamy" and "Přesouvání záznamů" do: fresh, whatever an earlier
// pick stored, with 1 and 1, "Z řádku:" checked and no box ticked. It is
// shown modally and freed when it has closed. A journal with fewer than two
// records has nothing to exchange or move: nothing opens.
void OpenRowPickDialog(MainWindowPort& main, RowPickFamily family, ColumnSet set);

// When a dialog of the family waits for a row, creates it again for the
// column set with the state stored at "Vybrat" and the record of the
// journal's current row in the field whose radio button is checked, shows it
// modally and frees it. A journal that holds fewer than two records by then
// ends the wait instead. Nothing happens while no dialog of the family waits.
void ShowWaitingRowPickDialog(MainWindowPort& main, RowPickFamily family, ColumnSet set);

// Gives up every wait for a row (Esc in the main window), refreshing the info
// strip of `journal`; true when a dialog was waiting.
bool CancelRowPick(MainWindowPort& main, std::optional<Journal> journal);

}  // namespace kvelbor
