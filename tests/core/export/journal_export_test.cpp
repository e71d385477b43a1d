/*
 * Checks what exporting a shown journal puts into the workbook, and how the export set is chosen
 * from the switches. Each fixture test fills a journal through showRecords, clicks MEP through
 * exportShown, and reads the last workbook the recording spreadsheet program opened with
 * exported(). The worked examples compare whole rows cell for cell. The other tests pin down texts
 * against numbers, fonts and widths, and the record alignment chosen by three buttons. The last
 * test calls journalExportSet directly, with no window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/spreadsheet_export.h"
#include "export_fixture.h"
#include "platform/ui/color_button.h"
#include "platform/ui/tool_button.h"
#include "platform/workbook/worksheet.h"

namespace kvelbor {
namespace {

using namespace platform;
using kvelbor::testing::Record;
using kvelbor::testing::Texts;
using platform::testing::ReadFont;

// MEP exports whichever column set showRecords last showed, so every test here calls showRecords
// before exporting.
class JournalExport : public kvelbor::testing::ExportTest {
 protected:
  // Exports the journal shown, as the choice window's first button does.
  void exportShown() { form->MEP->click(); }
};

// The records and the worksheet of each worked example, row by row from
// column A to the journal's last column ("" for an empty cell).
struct WorkedExample {
  const char* name;
  ColumnSet set;
  // Amount keys are journal columns from 4, and journal column c lands in sheet column c + 1, so
  // key 10 of "five items" shows under the eleventh caption.
  std::vector<Record> records;
  // The first row is the caption row and its size gives the column count; shorter rows are padded
  // with "" before they are compared.
  std::vector<Texts> sheet;
};

// Taken by value so resize fills the copy: {"Příjmy: 500"} at 9 columns becomes that text and
// eight "", and {} becomes nine "".
Texts padded(Texts row, std::size_t columns) {
  row.resize(columns);
  return row;
}

// The tax-base totals are Příjmy minus Výdaje: 500 − 120 = 380, 800 − 250 = 550 and 1500 − 400 =
// 1100. The non-tax sets give income and expense apart; 5000 + 7 = 5007 because DPH in column 6 is
// an income column of PayerNonTax.
std::vector<WorkedExample> workedExamples() {
  const Texts zeros11(11, "0");
  return {
      {"three items",
       ColumnSet::NonPayerTaxBase3,
       {{"03.01.2005", "P1", "Tržba", {{4, "500"}}}, {"10.01.2005", "V1", "Nákup materiálu", {{5, "120"}, {6, "120"}}}},
       {{"Číslo", "Datum", "Číslo dokladu", "Text", "Příjmy", "Výdaje", "Materiál", "S. + Z. pojištění",
         "Provozní režie"},
        {"1", "03.01.2005", "P1", "Tržba", "500", "0", "0", "0", "0"},
        {"2", "10.01.2005", "V1", "Nákup materiálu", "0", "120", "120", "0", "0"},
        {},
        {"- Rozpis položek -"},
        {"Příjmy: 500"},
        {"Výdaje: 120"},
        {"Materiál: 120"},
        {"S. + Z. pojištění: 0"},
        {"Provozní režie: 0"},
        {"Celkem: 380"}}},
      {"five items",
       ColumnSet::NonPayerTaxBase5,
       {{"03.01.2005", "P1", "Tržba", {{4, "800"}}}, {"10.01.2005", "V1", "Nákup", {{5, "250"}, {10, "250"}}}},
       {{"Číslo", "Datum", "Číslo dokladu", "Text", "Příjmy", "Výdaje", "Materiál", "S. + Z. pojištění",
         "Provozní režie", "Položka 1", "Položka 2"},
        {"1", "03.01.2005", "P1", "Tržba", "800", "0", "0", "0", "0", "0", "0"},
        {"2", "10.01.2005", "V1", "Nákup", "0", "250", "0", "0", "0", "0", "250"},
        {},
        {"- Rozpis položek -"},
        {"Příjmy: 800"},
        {"Výdaje: 250"},
        {"Materiál: 0"},
        {"S. + Z. pojištění: 0"},
        {"Provozní režie: 0"},
        {"Položka 1: 0"},
        {"Položka 2: 250"},
        {"Celkem: 550"}}},
      {"non-payer outside the tax base",
       ColumnSet::NonPayerNonTax,
       {{"03.01.2005", "P1", "Vklad", {{4, "500"}}}, {"10.01.2005", "V1", "Nákup", {{6, "120"}}}},
       {{"Číslo", "Datum", "Číslo dokladu", "Text", "Peněžní vklady", "Ostatní", "Osobní spotřeba", "Ostatní"},
        {"1", "03.01.2005", "P1", "Vklad", "500", "0", "0", "0"},
        {"2", "10.01.2005", "V1", "Nákup", "0", "0", "120", "0"},
        {},
        {"- Rozpis položek -"},
        {"Peněžní vklady: 500"},
        {"Ostatní: 0"},
        {"Osobní spotřeba: 120"},
        {"Ostatní: 0"},
        {"Celkem - Příjmy: 500"},
        {"Celkem - Výdaje: 120"}}},
      {"payer tax base",
       ColumnSet::PayerTaxBase,
       {{"03.01.2005", "P1", "Tržba", {{4, "1500"}, {6, "1500"}}},
        {"10.01.2005", "V1", "Nákup materiálu", {{5, "400"}, {9, "400"}}}},
       {{"Číslo", "Datum", "Číslo dokladu", "Text", "Příjmy", "Výdaje", "Prodej zboží", "Výrobky, služby", "Ostatní",
         "Materiál", "Zboží", "Mzdy", "Srážky z mezd", "S. + Z. pojištění", "S. + Z. p. p.", "Provozní režie"},
        {"1", "03.01.2005", "P1", "Tržba", "1500", "0", "1500", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
        {"2", "10.01.2005", "V1", "Nákup materiálu", "0", "400", "0", "0", "0", "400", "0", "0", "0", "0", "0", "0"},
        {},
        {"- Rozpis položek -"},
        {"Příjmy: 1500"},
        {"Výdaje: 400"},
        {"Prodej zboží: 1500"},
        {"Výrobky, služby: 0"},
        {"Ostatní: 0"},
        {"Materiál: 400"},
        {"Zboží: 0"},
        {"Mzdy: 0"},
        {"Srážky z mezd: 0"},
        {"S. + Z. pojištění: 0"},
        {"S. + Z. p. p.: 0"},
        {"Provozní režie: 0"},
        {"Celkem: 1100"}}},
      // Each totals line carries its own column's total, although the total
      // fields do not follow the column order.
      {"payer outside the tax base",
       ColumnSet::PayerNonTax,
       {{"04.01.2005", "P1", "Vklad", {{4, "5000"}}}, {"12.01.2005", "V1", "Výběr", {{8, "1200"}, {6, "7"}}}},
       {{"Číslo", "Datum", "Číslo dokladu", "Text", "Peněžní vklady", "Úvěry, půjčky", "DPH", "Peněžní dary",
         "Osobní spotřeba", "Daň z příjmu", "Úvěry, půjčky", "DPH", "Peněžní dary", "Nákup majetku",
         "Nákup finan. m."},
        {"1", "04.01.2005", "P1", "Vklad", "5000", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
        {"2", "12.01.2005", "V1", "Výběr", "0", "0", "7", "0", "1200", "0", "0", "0", "0", "0", "0"},
        {},
        {"- Rozpis položek -"},
        {"Peněžní vklady: 5000"},
        {"Úvěry, půjčky: 0"},
        {"DPH: 7"},
        {"Peněžní dary: 0"},
        {"Osobní spotřeba: 1200"},
        {"Daň z příjmu: 0"},
        {"Úvěry, půjčky: 0"},
        {"DPH: 0"},
        {"Peněžní dary: 0"},
        {"Nákup majetku: 0"},
        {"Nákup finan. m.: 0"},
        {"Celkem - Příjmy: 5007"},
        {"Celkem - Výdaje: 1200"}}},
  };
}

TEST_F(JournalExport, WorkedExamplesArriveCellForCell) {
  for (const WorkedExample& example : workedExamples()) {
    SCOPED_TRACE(example.name);
    // Emptied so that exported() throws if this export opens nothing, instead of reading the
    // previous example's workbook.
    opened.clear();
    showRecords(example.set, example.records);
    const std::string modified = form->konecse->caption();
    exportShown();

    const auto book = exported();
    const std::size_t columns = example.sheet[0].size();
    EXPECT_EQ(book.sheetName(), "Kvelbor 1.4");
    // Sheet row r is workbook row r + 1, read across exactly the journal's columns.
    for (std::size_t r = 0; r < example.sheet.size(); ++r)
      EXPECT_EQ(book.row(static_cast<int>(r) + 1, static_cast<int>(columns)), padded(example.sheet[r], columns))
          << "row " << r + 1;
    EXPECT_EQ(book.lastRow(), static_cast<int>(example.sheet.size()));
    // Nothing reaches the column after the journal's last.
    EXPECT_EQ(book.lastColumn(), static_cast<int>(columns));
    // Checks that the column after the journal's last carries no width.
    EXPECT_FALSE(book.columnWidth(static_cast<int>(columns) + 1));
    for (const auto& [at, cell] : book.cells()) EXPECT_FALSE(cell.formula);
    // The export only reads the document.
    EXPECT_EQ(form->konecse->caption(), modified);
  }
}

// Texts go as typed; the spare row stays behind; with one record the block
// follows right under it, and an empty journal sends its empty status line.
TEST_F(JournalExport, TextsGoAsTypedAndTheBlockFollowsTheRecords) {
  // NonPayerTaxBase8 has 14 columns; "=1+1" and the number-like document "0012" check that texts
  // are not reinterpreted.
  const auto& grid = showRecords(ColumnSet::NonPayerTaxBase8,
                                 {{"01.02.2005", "0012", "=1+1", {{4, "1500,5"}, {5, "0"}}}});
  ASSERT_EQ(grid.rowCount(), 2);
  exportShown();
  auto book = exported();
  EXPECT_EQ(book.row(1, 14).back(), "Položka 5");
  EXPECT_EQ(book.row(2, 4), (Texts{"1", "01.02.2005", "0012", "=1+1"}));
  EXPECT_EQ(book.text(2, 5), "1500.5");  // a number the spreadsheet sums
  // Row 3 is the spare row, sent empty across all 14 columns.
  EXPECT_EQ(book.row(3, 14), Texts(14, ""));
  // The block starts straight under the spare row: the heading in row 4, the ten amount columns
  // 4..13 on rows 5..14, and the total in row 15.
  EXPECT_EQ(book.text(4, 1), "- Rozpis položek -");
  // The totals line keeps the comma as typed, unlike the number in cell E2.
  EXPECT_EQ(book.text(5, 1), "Příjmy: 1500,5");
  EXPECT_EQ(book.text(14, 1), "Položka 5: 0");
  EXPECT_EQ(book.text(15, 1), "Celkem: 1500,5");
  EXPECT_EQ(book.lastRow(), 15);
  // The body alignment covers A2:N2, never column O.
  EXPECT_EQ(book.format(2, 14).alignment, "center");
  EXPECT_FALSE(book.cell(2, 15).present);

  // Column titles the user changed, as the header panels show them.
  namedComponent<Panel>(*form, "Panel5").setCaption("Tržby");
  // Panel5 heads journal column 4, so its new caption reaches both cell E1 and the first totals
  // line.
  opened.clear();
  exportShown();
  book = exported();
  EXPECT_EQ(book.text(1, 5), "Tržby");
  EXPECT_EQ(book.text(5, 1), "Tržby: 1500,5");

  // No records: the caption row, an empty row 2, the heading in row 3, the
  // five lines and the (empty) status total.
  showRecords(ColumnSet::NonPayerTaxBase3, {});
  opened.clear();
  exportShown();
  book = exported();
  EXPECT_EQ(book.text(1, 1), "Číslo");
  // Row 2 is the spare row that showRecords leaves even when there are no records.
  EXPECT_EQ(book.row(2, 9), Texts(9, ""));
  EXPECT_EQ(book.text(3, 1), "- Rozpis položek -");
  EXPECT_EQ(book.text(4, 1), "Příjmy: 0");
  // Row 9 follows the five lines on rows 4..8 and carries the status total, which is empty for an
  // empty journal.
  EXPECT_EQ(book.text(9, 1), "");
  EXPECT_EQ(book.format(9, 1), (ReadFont{.name = "MS Sans Serif", .size = 10, .color = "FF000000"}));
  // LE lets the reader leave the empty row 9 out of the last row.
  EXPECT_LE(book.lastRow(), 9);
}

// An amount the program reads is a number of the journal's value, so that
// the spreadsheet can sum it; every other cell, and the totals lines, are
// texts as they stand.
TEST_F(JournalExport, AmountsAreNumbersAndEverythingElseStaysText) {
  // "1500" in the text column must stay a text; the amounts "1500,5", "-20" and "0,25" exercise
  // the comma and the sign.
  auto& grid = showRecords(ColumnSet::NonPayerTaxBase3, {{"01.02.2005", "0012", "1500", {{4, "1500,5"}, {5, "-20"}}},
                                                          {"02.02.2005", "007", "=A1", {{4, "0,25"}}}});
  // Set after showRecords, so the totals and status line it stored stay as they were.
  grid.setCell(6, 0, "x1");  // no amount: it stays as it is
  exportShown();
  const auto book = exported();
  // In the xlsx format a cell with no type attribute is a number, so a missing type counts as "n".
  const auto isNumber = [&](int row, int column) {
    const auto& cell = book.cell(row, column);
    return cell.present && (!cell.type || *cell.type == "n");
  };
  const struct {
    int row;
    int column;
    std::string text;
    bool number;
  } cells[] = {
      {2, 1, "1", false},          {2, 2, "01.02.2005", false}, {2, 3, "0012", false},
      {2, 4, "1500", false},       {2, 5, "1500.5", true},       {2, 6, "-20", true},
      {2, 7, "x1", false},         {2, 8, "0", true},            {3, 3, "007", false},
      {3, 4, "=A1", false},        {3, 5, "0.25", true},         {1, 5, "Příjmy", false},
      {6, 1, "Příjmy: 1500,75", false},
  };
  // The totals line in row 6 sums column 4: 1500,5 + 0,25 = 1500,75, below the two records, the
  // spare row 4 and the heading in row 5. The entry {2, 8, "0"} is an amount that showRecords
  // filled with "0", and it is still sent as a number.
  for (const auto& c : cells) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(book.text(c.row, c.column), c.text);
    EXPECT_EQ(isNumber(c.row, c.column), c.number);
    EXPECT_FALSE(book.cell(c.row, c.column).formula);
  }
}

// Sets the prehled font, the three style buttons and barvapns. The font and styles land on the
// column formats and the records, barvapns only on the caption row's colour, and the heading and
// lines keep their own fixed fonts.
TEST_F(JournalExport, ColumnsCaptionsAndTotalsTakeTheirFormats) {
  showRecords(ColumnSet::NonPayerTaxBase3, {{"03.01.2005", "P1", "Tržba", {{4, "500"}}}});
  form->prehled->font().setName("Arial");
  form->prehled->font().setColor(clNavy);
  form->commands.tucnes->setDown(true);
  form->commands.kurzivas->setDown(true);
  form->commands.podtrzenes->setDown(true);
  form->commands.barvapns->setActiveColor(clGreen);
  exportShown();
  const auto book = exported();

  // Colours read back as ARGB texts, so clNavy appears as FF000080.
  const ReadFont column{.name = "Arial", .size = 10, .color = "FF000080", .bold = true, .italic = true,
                        .underline = true};
  const ReadFont caption{.name = "MS Sans Serif", .size = 10, .color = "FF008000", .bold = true,
                         .alignment = "center"};
  const ReadFont heading{.name = "MS Sans Serif", .size = 10, .color = "FF000000", .bold = true, .underline = true};
  const ReadFont line{.name = "MS Sans Serif", .size = 10, .color = "FF000000"};
  ReadFont record = column;
  record.alignment = "center";  // nastred is down from the start
  const double widths[] = {7, 10, 15, 53, 20, 20, 20, 20, 20};
  for (int c = 1; c <= 9; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(book.columnWidth(c), widths[c - 1]);
    EXPECT_EQ(book.columnFormat(c), column);
    EXPECT_EQ(book.format(1, c), caption);
    EXPECT_EQ(book.format(2, c), record);
    // Row 3, the spare row, takes the column format without the record alignment.
    EXPECT_EQ(book.format(3, c), column);  // the empty row under the records
  }
  EXPECT_EQ(book.format(4, 1), heading);
  // With one record, the heading is in row 4, the five lines on rows 5..9 and the total in row 10,
  // all in the same line format.
  for (int r = 5; r <= 10; ++r) EXPECT_EQ(book.format(r, 1), line) << r;
  // Only column A of the block rows is formatted; column B keeps the column format.
  EXPECT_EQ(book.format(5, 2), column);
}

TEST_F(JournalExport, TheFirstAlignmentButtonDownAlignsTheRecords) {
  // NonPayerNonTax has 8 columns; the second record has no document or text, so alignment is also
  // checked where those cells are empty.
  showRecords(ColumnSet::NonPayerNonTax, {{"03.01.2005", "P1", "Vklad", {{4, "500"}}}, {"04.01.2005", "", "", {}}});
  // The first button down, in the order doleva, nastred, doprava, decides: {true, false, true}
  // gives "left", {false, false, true} gives "right", and with none down there is no alignment.
  const struct {
    bool left, centre, right;
    std::string alignment;
  } cases[] = {
      {false, false, false, ""},      {true, true, true, "left"}, {false, true, true, "center"},
      {false, false, true, "right"},  {true, false, true, "left"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alignment);
    form->commands.doleva->setDown(c.left);
    form->commands.nastred->setDown(c.centre);
    form->commands.doprava->setDown(c.right);
    opened.clear();
    exportShown();
    const auto book = exported();
    // Both record rows, at the first, a middle and the last of the 8 columns.
    for (int r : {2, 3})
      for (int col : {1, 3, 8}) EXPECT_EQ(book.format(r, col).alignment, c.alignment) << r << "," << col;
    // The caption row stays centred and the spare row 4 unaligned, whatever the buttons say.
    EXPECT_EQ(book.format(1, 1).alignment, "center");
    EXPECT_EQ(book.format(4, 1).alignment, "");
    EXPECT_FALSE(book.cell(2, 9).present);
  }
}

// Unlike columnSetFor, journalExportSet treats any ndph but "0", "" included, as the non-payer,
// and for the payer any nonzero dan chooses the non-tax set. pocetp counts only for the non-payer
// with dan 0, where "2", "9", " 3" and "" choose nothing.
TEST(JournalExportDispatch, TheSwitchesChooseTheExport) {
  const struct {
    const char* ndph;
    int dan;
    const char* pocetp;
    std::optional<ColumnSet> set;
  } cases[] = {
      {"0", 0, "3", ColumnSet::PayerTaxBase},
      {"0", 0, "x", ColumnSet::PayerTaxBase},
      {"0", 1, "3", ColumnSet::PayerNonTax},
      {"0", -1, "3", ColumnSet::PayerNonTax},
      {"1", 0, "3", ColumnSet::NonPayerTaxBase3},
      {"1", 0, "4", ColumnSet::NonPayerTaxBase4},
      {"1", 0, "8", ColumnSet::NonPayerTaxBase8},
      {"2", 0, "6", ColumnSet::NonPayerTaxBase6},  // anything but "0" is the non-payer
      {"1", 0, "9", std::nullopt},
      {"1", 0, "2", std::nullopt},
      {"1", 0, " 3", std::nullopt},
      {"1", 0, "", std::nullopt},
      {"1", 1, "x", ColumnSet::NonPayerNonTax},
      {"", 1, "3", ColumnSet::NonPayerNonTax},
      {"1", -1, "3", std::nullopt},
      {"1", 2, "3", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(journalExportSet(c.ndph, c.dan, c.pocetp), c.set) << c.ndph << " " << c.dan << " " << c.pocetp;
}

}  // namespace
}  // namespace kvelbor
