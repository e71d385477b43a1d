/*
 * Entry points that open the move or exchange dialog of a column set. OpenRowPickDialog starts a
 * fresh dialog on the first records, ShowWaitingRowPickDialog reopens one after a row pick in the
 * main window with the grid's current row as the picked record, and CancelRowPick ends any waiting
 * pick of either family. Each dialog is created on the main form and handed to runThenFree
 * together with the steps to run.
 */
#include "exchange/row_pick_commands.h"

#include "exchange/exchange_dialog.h"
#include "exchange/move_dialog.h"
#include "journal/journal_rows.h"
#include "journal/main_window_port.h"
#include "platform/ui/modal_run.h"

namespace kvelbor {

using namespace platform;

namespace {

RowPickDialog& createDialog(MainWindowPort& main, RowPickFamily family, ColumnSet set) {
  if (family == RowPickFamily::Exchange) return createExchangeDialog(main.form(), main, set);
  return createMoveDialog(main.form(), main, set);
}

int recordsOf(MainWindowPort& main, ColumnSet set) {
  return recordCount(main.component<StringGrid>(columnSetInfo(set).grid));
}

}  // namespace

void OpenRowPickDialog(MainWindowPort& main, RowPickFamily family, ColumnSet set) {
  // With fewer than two records there is no pair to move or exchange, so nothing opens.
  if (recordsOf(main, set) < 2) return;
  RowPickDialog& dialog = createDialog(main, family, set);
  runThenFree(dialog, [&dialog] {
    dialog.showFirstRecords();
    dialog.showModal();
  });
}

void ShowWaitingRowPickDialog(MainWindowPort& main, RowPickFamily family, ColumnSet set) {
  if (!rowPickWaiting(main, family)) return;
  // With fewer than two records no pair is left to pick.
  if (recordsOf(main, set) < 2) {
    endRowPick(main, family, columnSetInfo(set).journal);
    return;
  }
  // The grid's row is 0-based; adding 1 turns row 4 into record 5.
  const int picked = main.component<StringGrid>(columnSetInfo(set).grid).row() + 1;
  RowPickDialog& dialog = createDialog(main, family, set);
  runThenFree(dialog, [&dialog, picked] {
    dialog.restorePick(picked);
    dialog.showModal();
  });
}

bool CancelRowPick(MainWindowPort& main, std::optional<Journal> journal) {
  bool waited = false;
  // Both families are checked, so one call ends a waiting move and a waiting exchange alike; the
  // result is true if either was waiting.
  for (RowPickFamily family : {RowPickFamily::Move, RowPickFamily::Exchange}) {
    if (!rowPickWaiting(main, family)) continue;
    endRowPick(main, family, journal);
    waited = true;
  }
  return waited;
}

}  // namespace kvelbor
