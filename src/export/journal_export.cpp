#include "export/journal_export.h"

#include "journal/main_window_port.h"
#include "platform/ui/color_button.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

using namespace platform;

namespace {

// Widths of the number, date, document number and text columns; every
// amount column is 20 wide.
constexpr double kFixedWidths[] = {7, 10, 15, 53};
constexpr double kAmountWidth = 20;
constexpr int kFontSize = 10;
constexpr int kFirstAmountColumn = 4;

std::string cellName(std::string_view letters, int row) { return std::string(letters) + std::to_string(row); }

}  // namespace

JournalExportView journalExportView(const MainWindowPort& main, ColumnSet set) {
  const ColumnSetInfo& info = columnSetInfo(set);
  JournalExportView view;
  view.set = set;
  view.journal = &main.component<StringGrid>(info.grid);
  view.field = windowFieldReader(main.form());
  const StatusBar& upper = main.component<StatusBar>(kUpperStatusBar);
  const StatusBar& lower = main.component<StatusBar>(kLowerStatusBar);
  for (const StatusLinePanel& panel : info.statusPanels) {
    if (panel.content == StatusContent::Column) continue;
    const StatusBar& bar = panel.bar == StatusLineBar::Upper ? upper : lower;
    view.statusTotals.push_back(panel.panel < bar.panelCount() ? bar.panel(panel.panel).text() : std::string());
  }
  view.fontName = view.journal->font().name();
  view.fontColor = view.journal->font().color();
  const auto down = [&](std::string_view button) { return main.component<ToolButton>(button).down(); };
  view.bold = down("tucnes");
  view.italic = down("kurzivas");
  view.underline = down("podtrzenes");
  if (down("doleva"))
    view.bodyAlignment = HorizontalAlignment::Left;
  else if (down("nastred"))
    view.bodyAlignment = HorizontalAlignment::Center;
  else if (down("doprava"))
    view.bodyAlignment = HorizontalAlignment::Right;
  view.titleColor = main.component<ColorButton>("barvapns").activeColor();
  return view;
}

void writeJournalSheet(Worksheet& sheet, const JournalExportView& view) {
  const ColumnSetInfo& info = columnSetInfo(view.set);
  const StringGrid& journal = *view.journal;
  const int columns = info.columnCount;
  const int n = journal.rowCount();
  const std::string last = columnLetters(columns);
  sheet.setName(kExportSheetName);

  // The caption row and the records; the spare row stays behind.
  for (int c = 0; c < columns; ++c) sheet.setCell(1, c + 1, view.field(info.headerPanels[static_cast<std::size_t>(c)]));
  // Amounts the spreadsheet can sum are numbers; the number, date, document
  // number and text stay texts as they stand.
  for (int r = 0; r + 1 < n; ++r)
    for (int c = 0; c < columns; ++c) {
      std::string text(journal.cell(c, r));
      if (c < kFirstAmountColumn)
        sheet.setCell(r + 2, c + 1, std::move(text));
      else
        sheet.setAmount(r + 2, c + 1, std::move(text));
    }

  // The totals lines: each amount column's title and total in column order,
  // then the status line's totals as they stand.
  int row = n + 3;
  for (const AmountColumn& column : info.amountColumns)
    sheet.setCell(row++, 1, view.field(column.headerPanel) + ": " + view.field(column.totalField));
  for (const std::string& total : view.statusTotals) sheet.setCell(row++, 1, total);
  const int lastTotalsRow = row - 1;

  // The columns: widths, then the journal font with the style buttons.
  for (int c = 1; c <= columns; ++c)
    sheet.setColumnWidth(c, c <= 4 ? kFixedWidths[c - 1] : kAmountWidth);
  for (int c = 1; c <= columns; ++c) sheet.columnFont(c).name(view.fontName).bold(false).italic(false).underline(false);
  for (int c = 1; c <= columns; ++c) {
    FontAccess font = sheet.columnFont(c);
    if (view.bold) font.bold(true);
    if (view.italic) font.italic(true);
    if (view.underline) font.underline(true);
    font.size(kFontSize).color(view.fontColor);
  }

  // The caption row: bold in the column title colour, centred.
  for (int c = 1; c <= columns; ++c) {
    const std::string letters = columnLetters(c);
    sheet.anchorColumnFont("A1:A1", letters + ":" + letters)
        .size(kFontSize)
        .name(kExportFixedFont)
        .color(view.titleColor)
        .bold(true)
        .italic(false)
        .underline(false);
  }
  sheet.setAlignment("A1:" + cellName(last, 1), HorizontalAlignment::Center);

  // The totals block: the heading bold and underlined, the lines plain.
  sheet.cellFont(n + 2, 1).size(kFontSize).color(clBlack).bold(true).italic(false).underline(true).name(
      kExportFixedFont);
  sheet.setCell(n + 2, 1, "- Rozpis položek -");
  for (int r = n + 3; r <= lastTotalsRow; ++r)
    sheet.cellFont(r, 1).size(kFontSize).color(clBlack).bold(false).italic(false).underline(false).name(
        kExportFixedFont);

  // The records as the alignment buttons align the journal.
  if (view.bodyAlignment) sheet.setAlignment("A2:" + cellName(last, n), *view.bodyAlignment);
}

}  // namespace kvelbor
