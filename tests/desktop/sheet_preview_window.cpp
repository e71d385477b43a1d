/*
 * Builds the print preview of a column set's sheet from that set's info, created through the main
 * window's form.
 */
#include "sheet_preview_window.h"

#include <string>

#include "printing/print_preview_window.h"

namespace kvelbor::desktop::testing {

platform::Form& makeSheetPreview(MainWindowPort& main, ColumnSet set) {
  const ColumnSetInfo& info = columnSetInfo(set);
  SheetPreviewSetup sheet;
  sheet.journal = info.journal;
  // A zero item count falls back to "3", while a count such as 12 becomes "12".
  sheet.itemCount = info.itemCount ? std::to_string(info.itemCount) : "3";
  return main.form().make<Tsekce>(main, sheet);
}

}  // namespace kvelbor::desktop::testing
