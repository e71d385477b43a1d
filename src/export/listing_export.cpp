/*
 * Turns the main window's all-records listing of a tax-base journal into a worksheet.
 * listingExportView gathers the caption texts, a source of lines over the journal and companion
 * grids with the cash and bank totals, and the title colour. writeListingSheet then writes the
 * captions, each record's line and the totals, and only after that the widths, fonts, headings and
 * alignments.
 */
#include "export/listing_export.h"

#include <utility>

#include "export/journal_export.h"
#include "journal/main_window_port.h"
#include "platform/ui/color_button.h"

namespace kvelbor {

using namespace platform;

namespace {

// One width for each of the columns A to H: number, date, then the six figure columns.
constexpr double kWidths[] = {7, 14, 18, 18, 18, 18, 18, 18};
constexpr int kCashColumn = 3;  // C: the cash block starts here
constexpr int kBankColumn = 6;  // F: the bank block
constexpr int kFirstFigureColumn = 3;

// A block heading centred over its block by the blanks around it.
std::string heading(int before, std::string_view text, int after) {
  return std::string(static_cast<std::size_t>(before), ' ') + std::string(text) +
         std::string(static_cast<std::size_t>(after), ' ');
}

}  // namespace

ListingExportView listingExportView(const MainWindowPort& main, Journal journal) {
  const JournalInfo& info = journalInfo(journal);
  const FieldReader field = windowFieldReader(main.form());
  const ListingTitles titles = listingTitles(journal, field);
  const std::string balance(kBalanceTitle);
  ListingExportView view;
  // The same income, expense and balance titles serve the cash block and the bank block.
  view.captions = {field(fixedColumns()[0].headerPanel), field(fixedColumns()[1].headerPanel),
                   titles.income, titles.expense, balance, titles.income, titles.expense, balance};
  view.listing = allRecordsLines(main.component<StringGrid>(info.grid),
                                 main.component<StringGrid>(info.companion->grid), cashBankTotals(journal, field));
  view.titleColor = main.component<ColorButton>("barvapns").activeColor();
  return view;
}

void writeListingSheet(Worksheet& sheet, const ListingExportView& view) {
  // Example: 4 records give r = 5, so the records take rows 3 to 6, the totals headings row 7 and
  // the totals row 8.
  const int r = view.listing.records + 1;
  sheet.setName(kExportSheetName);

  for (int c = 0; c < 8; ++c) sheet.setCell(2, c + 1, view.captions[static_cast<std::size_t>(c)]);
  for (int record = 0; record < view.listing.records; ++record) {
    ListingRow line = view.listing.line(record);
    const int row = record + 3;
    sheet.setCell(row, 1, std::move(line.number));
    sheet.setCell(row, 2, std::move(line.date));
    // Figures go from C onward in line order, so the first three fill C to E and the next three F
    // to H.
    for (std::size_t f = 0; f < line.figures.size(); ++f)
      sheet.setAmount(row, kFirstFigureColumn + static_cast<int>(f), std::move(line.figures[f]));
  }
  // The totals are amounts the spreadsheet sums like the figures above them.
  for (std::size_t f = 0; f < view.listing.totals.size(); ++f)
    sheet.setAmount(r + 3, kFirstFigureColumn + static_cast<int>(f), view.listing.totals[f]);

  for (int c = 1; c <= 8; ++c) sheet.setColumnWidth(c, kWidths[c - 1]);

  // The caption row in the column title colour; the heading row left.
  for (int c = 1; c <= 8; ++c) {
    const std::string letters = columnLetters(c);
    sheet.anchorColumnFont("A2:A2", letters + ":" + letters)
        .size(10)
        .name(kExportFixedFont)
        .color(view.titleColor)
        .bold(true)
        .italic(false)
        .underline(false);
  }
  sheet.setAlignment("A1:H1", HorizontalAlignment::Left);

  // The four block headings, blue and underlined.
  const struct {
    int row;
    int column;
    std::string text;
  } headings[] = {
      {1, kCashColumn, heading(35, "- v hotovosti -", 37)},
      {1, kBankColumn, heading(28, "- u peněžního ústavu -", 28)},
      {r + 2, kCashColumn, heading(29, "- celkem v hotovosti -", 29)},
      {r + 2, kBankColumn, heading(21, "- celkem u peněžního ústavu -", 21)},
  };
  for (const auto& h : headings) {
    // Each heading goes into the first cell of its block, C or F, in row 1 or row r + 2, at 12
    // points.
    sheet.cellFont(h.row, h.column).size(12).color(clBlue).bold(false).italic(false).underline(true).name(
        kExportFixedFont);
    sheet.setCell(h.row, h.column, h.text);
  }
  const std::string totalsRow = std::to_string(r + 3);
  // With 4 records the range is A8:H8.
  sheet.setAlignment("A" + totalsRow + ":H" + totalsRow, HorizontalAlignment::Center);
  // Only the figure columns C to H of the totals row get the plain font.
  for (int c = kFirstFigureColumn; c <= 8; ++c)
    sheet.cellFont(r + 3, c).size(10).color(clBlack).bold(false).italic(false).underline(false).name(
        kExportFixedFont);

  // The captions and the records centred.
  sheet.setAlignment("A2:H" + std::to_string(r + 1), HorizontalAlignment::Center);
}

}  // namespace kvelbor
