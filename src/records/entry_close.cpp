#include "records/entry_close.h"

#include <string>

#include "journal/journal_rows.h"
#include "journal/main_window_port.h"
#include "platform/ui/combo_box.h"

namespace kvelbor {

namespace {

constexpr int kRecordRowHeight = 19;

}  // namespace

void runEntryClose(const EntryClose& close) {
  platform::StringGrid& journal = close.journal;
  if (close.newRecord && hasRecords(journal)) {
    const int spare = journal.rowCount() - 1;
    journal.setRowHeight(spare, 0);
    journal.setRowHeight(spare - 1, kRecordRowHeight);
    // Selecting the row the grid already has runs no click; the main window
    // hears of the selection all the same.
    if (journal.row() != spare - 1)
      journal.setRow(spare - 1);
    else
      journal.click();
  }

  MainWindowPort& main = close.main;
  main.vyplnbuttonClick();
  if (close.reSort) main.krClick();
  main.zakazClick();
  main.srsClick();
  main.danChange(&close.entryForm);

  close.entryForm.setCaption(std::string(kEntryClosingCaption));
  if (close.newRecord && close.chooser) close.chooser->close();
}

}  // namespace kvelbor
