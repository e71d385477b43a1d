#pragma once

// The export of a journal to a new workbook: the caption row and every
// record, under them the totals block ("- Rozpis položek -", one line per
// amount column with its column total, then the status line's totals), with
// the main window's display settings: the journal font and its colour, the
// style and alignment buttons, and the colour of the column titles.
//
// One engine serves every column set; what differs (columns, header panels,
// column totals in their order, the status panels that hold the totals) is
// read from the column-set table.

#include <optional>
#include <string>
#include <vector>

#include "journal/column_sets.h"
#include "platform/ui/color.h"
#include "platform/ui/string_grid.h"
#include "platform/workbook/worksheet.h"

namespace kvelbor {

class MainWindowPort;

// What the export reads of the main window.
struct JournalExportView {
  ColumnSet set = ColumnSet::NonPayerTaxBase3;
  const platform::StringGrid* journal = nullptr;
  // Header panel captions and column totals, by name.
  FieldReader field;
  // The texts of the status line's total panels ("Celkem: ...", or the
  // income and expense totals of a non-tax journal), in their order.
  std::vector<std::string> statusTotals;
  std::string fontName;  // the journal font
  platform::Color fontColor = platform::clBlack;
  bool bold = false;  // the style buttons
  bool italic = false;
  bool underline = false;
  // The first alignment button that is down (left, centre, right), if any.
  std::optional<platform::HorizontalAlignment> bodyAlignment;
  platform::Color titleColor = platform::clRed;  // "Barva písma názvů sloupců"
};

// The view of the journal of `set` as the main window shows it now.
JournalExportView journalExportView(const MainWindowPort& main, ColumnSet set);

// Fills an empty worksheet. With N the journal's row count (the records and
// the spare row): row 1 the captions, rows 2..N the records, row N + 1
// empty, row N + 2 the heading, then the totals lines.
void writeJournalSheet(platform::Worksheet& sheet, const JournalExportView& view);

// The name every exported worksheet gets.
inline constexpr const char* kExportSheetName = "Kvelbor 1.4";
// The font of the caption rows and the totals.
inline constexpr const char* kExportFixedFont = "MS Sans Serif";

}  // namespace kvelbor
