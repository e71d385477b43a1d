/*
 * Tests the functions that store a new non-tax record in the journal grid or apply an edit to an
 * existing row, for the non-payer and payer column sets, along with the side and amount readers
 * they share. Each test builds a Journal: a StringGrid holding records and a spare row, plus the
 * main window's field texts with column titles, warnings and totals. The store and apply functions
 * take an entry, the grid and a fieldReader over those texts. They return an EntryResult with
 * either a refusal or the new text of every column total, and a refused call must leave the grid
 * as it was.
 */
#include "records/nontax_records.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kvelbor {
namespace {

using platform::Decimal;
using platform::StringGrid;

using Row = StringGrid::RowTexts;

// A refusal as the form shows it: the message and the field to focus.
struct Refused {
  std::string message;
  std::string focus;
};

// A refusal always has the caption "Chyba" and carries no totals. If the outcome was accepted, the
// ASSERT returns from the helper at once.
void expectRefused(const EntryResult& outcome, const Refused& expected) {
  ASSERT_TRUE(outcome.refusal) << expected.message;
  EXPECT_EQ(outcome.refusal->message, expected.message);
  EXPECT_EQ(outcome.refusal->caption, "Chyba");
  EXPECT_EQ(outcome.refusal->focus, expected.focus);
  EXPECT_TRUE(outcome.totals.empty());
}

// A snapshot of every row's texts, used to prove that a refused call wrote nothing.
std::vector<Row> rowsOf(const StringGrid& grid) {
  std::vector<Row> rows;
  for (int r = 0; r < grid.rowCount(); ++r) rows.push_back(grid.rowTexts(r));
  return rows;
}

// A journal of a non-tax set with the given records and its spare row, and
// the main window's fields the operations read: the column titles and
// warnings at their defaults, and the column totals.
struct Journal {
  ColumnSet set;
  StringGrid grid;
  // The main window's field texts, keyed by field name; tests override entries in it before the
  // call.
  FieldTexts window;

  // The spare row gets the next number, for example "3" after two records, with an empty date,
  // document and text and "0" in each amount column. Every amount column's title and warning take
  // their defaults, and its total comes from `totals` or else "0".
  Journal(ColumnSet s, const std::vector<Row>& records, const std::map<int, std::string>& totals) : set(s) {
    const ColumnSetInfo& info = columnSetInfo(set);
    grid.setColCount(info.columnCount);
    grid.setRowCount(static_cast<int>(records.size()) + 1);
    for (std::size_t r = 0; r < records.size(); ++r) grid.setRowTexts(static_cast<int>(r), records[r]);
    Row spare(static_cast<std::size_t>(info.columnCount), "0");
    spare[0] = std::to_string(records.size() + 1);
    spare[1] = spare[2] = spare[3] = "";
    grid.setRowTexts(static_cast<int>(records.size()), spare);
    for (const AmountColumn& c : info.amountColumns) {
      window[std::string(c.titleField)] = std::string(c.defaultTitle);
      window[std::string(c.warningField)] = std::string(c.defaultWarning);
      const auto total = totals.find(c.column);
      window[std::string(c.totalField)] = total != totals.end() ? total->second : "0";
    }
  }

  // The totals by column, as texts.
  std::map<int, std::string> totals(const FieldTexts& texts) const {
    // Maps the total field texts of an outcome back to column numbers; it expects a total for
    // every amount column of the set.
    std::map<int, std::string> byColumn;
    for (const AmountColumn& c : columnSetInfo(set).amountColumns) byColumn[c.column] = texts.at(std::string(c.totalField));
    return byColumn;
  }
  // The cells of a row from column 4, the first amount column, to the last.
  std::vector<std::string> amounts(int row) const {
    std::vector<std::string> cells;
    for (int c = 4; c < grid.colCount(); ++c) cells.emplace_back(grid.cell(c, row));
    return cells;
  }
};

// ------------------------------------------------------------ non-payer

Journal nonPayerJournal() {
  // Eight columns: income uses columns 4 and 5, expense 6 and 7. Column 6's window total "0,2" is
  // not the sum of its rows, so the expected results show the functions add to the stored total
  // rather than summing the grid.
  return Journal(ColumnSet::NonPayerNonTax,
                 {{"1", "01.02.2024", "D1", "vklad", "100,50", "0", "0", "0"},
                  {"2", "03.02.2024", "D2", "nákup", "0", "0", "0", "20"}},
                 {{4, "100,50"}, {6, "0,2"}, {7, "20"}});
}

// The entry is dated 05.02.2024, with document "D3" and text "nový". `first` and `second` are the
// side's two category amounts, and notFilled names the one marked "Nevyplňovat".
NonPayerNonTaxEntry nonPayerEntry(Side side, NotFilled notFilled, std::string first, std::string second) {
  return {side, "05.02.2024", "D3", "nový", std::move(first), std::move(second), notFilled};
}

// Each store writes row 2, numbered "3", adds a new spare row "4" and returns every total
// rewritten. For example, column 4 becomes 100,50 + 0,25 = "100,75", while an untouched "100,50"
// comes back as "100,5".
TEST(NonPayerNonTaxRecords, StoreFillsTheSpareRowWithTheSidesCategoryAndExactTotals) {
  const struct {
    NonPayerNonTaxEntry entry;
    std::vector<std::string> amounts;  // columns 4..7
    std::map<int, std::string> totals;
    FieldTexts window = {};  // over the defaults
  } cases[] = {
      {nonPayerEntry(Side::Income, NotFilled::Second, "0,25", "0"), {"0,25", "0", "0", "0"},
       {{4, "100,75"}, {5, "0"}, {6, "0,2"}, {7, "20"}}},
      // An empty total counts as 0.
      {nonPayerEntry(Side::Income, NotFilled::First, "0", "7"), {"0", "7", "0", "0"},
       {{4, "100,5"}, {5, "7"}, {6, "0,2"}, {7, "20"}}, {{"penizen2", ""}}},
      {nonPayerEntry(Side::Income, NotFilled::First, "0", "5"), {"0", "5", "0", "0"},
       {{4, "100,5"}, {5, "5"}, {6, "0,2"}, {7, "20"}}},
      {nonPayerEntry(Side::Expense, NotFilled::Second, "0,1", "0"), {"0", "0", "0,1", "0"},
       {{4, "100,5"}, {5, "0"}, {6, "0,3"}, {7, "20"}}},
      // The field marked "Nevyplňovat" is written as "0", whatever it holds.
      {nonPayerEntry(Side::Expense, NotFilled::First, "abc", "0,30"), {"0", "0", "0", "0,30"},
       {{4, "100,5"}, {5, "0"}, {6, "0,2"}, {7, "20,3"}}},
      // An amount "0" in the field that is filled is a record.
      {nonPayerEntry(Side::Income, NotFilled::First, "0", "0"), {"0", "0", "0", "0"},
       {{4, "100,5"}, {5, "0"}, {6, "0,2"}, {7, "20"}}},
  };
  for (const auto& c : cases) {
    // The four amounts name the case in failure output.
    SCOPED_TRACE(c.amounts[0] + " " + c.amounts[1] + " " + c.amounts[2] + " " + c.amounts[3]);
    Journal j = nonPayerJournal();
    // Case overrides replace the default window texts before the call.
    for (const auto& [name, text] : c.window) j.window[name] = text;
    const EntryResult outcome = storeNonPayerNonTaxRecord(c.entry, j.grid, fieldReader(j.window));
    ASSERT_FALSE(outcome.refusal) << outcome.refusal->message;
    EXPECT_EQ(j.totals(outcome.totals), c.totals);
    // The old spare row becomes the record, and a new spare row follows it with every cell empty
    // except its number.
    ASSERT_EQ(j.grid.rowCount(), 4);
    EXPECT_EQ(j.grid.rowTexts(2), (Row{"3", "05.02.2024", "D3", "nový", c.amounts[0], c.amounts[1], c.amounts[2],
                                       c.amounts[3]}));
    EXPECT_EQ(j.grid.rowTexts(3), (Row{"4", "", "", "", "", "", "", ""}));
    // Existing rows keep their texts: row 0 still reads "100,50", not a reformatted value.
    EXPECT_EQ(j.grid.cell(4, 0), "100,50");
  }
}

// Apply subtracts the row's old amounts from the totals and adds the new ones, and it keeps the
// row number and the row count. In row 0, column 4 drops by 100,50 to "0" and column 5 gains 70.
// In row 1, column 7 drops by 20 to "0" and column 6 goes 0,2 + 25,5 = "25,7".
TEST(NonPayerNonTaxRecords, ApplyChangesAmountAndCategoryAndKeepsTheSide) {
  const struct {
    int row;
    NonPayerNonTaxEntry entry;
    std::vector<std::string> amounts;
    std::map<int, std::string> totals;
  } cases[] = {
      // The income moves from the first category to the second.
      {0, nonPayerEntry(Side::Income, NotFilled::First, "0", "70"), {"0", "70", "0", "0"},
       {{4, "0"}, {5, "70"}, {6, "0,2"}, {7, "20"}}},
      // The expense moves from the second category to the first.
      {1, nonPayerEntry(Side::Expense, NotFilled::Second, "25,5", "0"), {"0", "0", "25,5", "0"},
       {{4, "100,5"}, {5, "0"}, {6, "25,7"}, {7, "0"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    Journal j = nonPayerJournal();
    const EntryResult outcome = applyNonPayerNonTaxRecord(c.entry, j.grid, c.row, fieldReader(j.window));
    ASSERT_FALSE(outcome.refusal) << outcome.refusal->message;
    EXPECT_EQ(j.totals(outcome.totals), c.totals);
    EXPECT_EQ(j.grid.rowCount(), 3);
    EXPECT_EQ(j.grid.rowTexts(c.row), (Row{std::to_string(c.row + 1), "05.02.2024", "D3", "nový", c.amounts[0],
                                           c.amounts[1], c.amounts[2], c.amounts[3]}));
  }
}

TEST(NonPayerNonTaxRecords, EveryRefusalNamesItsFieldAndWritesNothing) {
  using N = NotFilled;
  // Stores target the spare row and edits target row 0. Every case must return its message and
  // focus, and leave the grid unchanged.
  const struct {
    bool edit;
    NonPayerNonTaxEntry entry;
    FieldTexts window;  // over the defaults
    // An empty focus means the refusal names no field. The first category field is focused as
    // "Prijem" and the second as "ostatni" on either side, and a bad date focuses "datum" on a
    // store but "datumtext" on an edit.
    Refused refusal;
  } cases[] = {
      {false, nonPayerEntry(Side::Income, N::None, "5", "5"), {}, {"Vyberte jednu z možností", ""}},
      {false, nonPayerEntry(Side::Income, N::Second, "", "0"), {},
       {"Není vyplněno pole - Peněžní vklady", "Prijem"}},
      // The warning follows the window's label, which follows the column title.
      {false, nonPayerEntry(Side::Income, N::Second, "", "0"),
       {{"labelupozornenin1", "Není vyplněno pole - Vklady"}}, {"Není vyplněno pole - Vklady", "Prijem"}},
      {false, nonPayerEntry(Side::Income, N::First, "0", ""), {}, {"Není vyplněno pole - Ostatní", "ostatni"}},
      // A warning label that is empty gives the column's default warning.
      {false, nonPayerEntry(Side::Income, N::First, "0", ""), {{"labelupozornenin2", ""}},
       {"Není vyplněno pole - Ostatní", "ostatni"}},
      // The date is checked first.
      {false, {Side::Income, "00.02.2024", "D", "t", "", "", N::None}, {},
       {"Pole - Datum: \"00.02.2024\" není platné datum.", "datum"}},
      {true, nonPayerEntry(Side::Expense, N::Second, "", "0"), {},
       {"Není vyplněno pole - Osobní spotřeba", "Prijem"}},
      {true, nonPayerEntry(Side::Expense, N::First, "0", ""), {{"labelupozornenin4", "Není vyplněno pole - Jiné"}},
       {"Není vyplněno pole - Jiné", "ostatni"}},
      {false, nonPayerEntry(Side::Income, N::First, "0", "1,,2"), {},
       {"Pole - Ostatní: \"1,,2\" není platné číslo.", "ostatni"}},
      {false, nonPayerEntry(Side::Expense, N::Second, "-5", "0"), {},
       {"Pole - Osobní spotřeba: \"-5\" není platné číslo.", "Prijem"}},
      {false, {Side::Income, "  .02.2024", "D", "t", "5", "0", N::Second}, {},
       {"Pole - Datum: \"  .02.2024\" není platné datum.", "datum"}},
      {true, {Side::Income, "31.02.2024", "D", "t", "5", "0", N::Second}, {},
       {"Pole - Datum: \"31.02.2024\" není platné datum.", "datumtext"}},
      // A total the record does not touch is rewritten too, so it must be a number.
      {false, nonPayerEntry(Side::Income, N::Second, "5", "0"), {{"penizen3", "x"}},
       {"Součet sloupce - Osobní spotřeba: \"x\" není platné číslo.", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal.message);
    Journal j = nonPayerJournal();
    for (const auto& [name, text] : c.window) j.window[name] = text;
    const std::vector<Row> before = rowsOf(j.grid);
    const EntryResult outcome = c.edit ? applyNonPayerNonTaxRecord(c.entry, j.grid, 0, fieldReader(j.window))
                                        : storeNonPayerNonTaxRecord(c.entry, j.grid, fieldReader(j.window));
    expectRefused(outcome, c.refusal);
    EXPECT_EQ(rowsOf(j.grid), before);
  }
}

TEST(NonPayerNonTaxRecords, AnEditedCellThatIsNotANumberRefusesTheEdit) {
  Journal j = nonPayerJournal();
  // The entry itself is valid, but apply also reads the edited row's old cells. The text in column
  // 5 of row 0 is no number, so the edit is refused with no field to focus.
  j.grid.setCell(5, 0, "1,,0");
  const std::vector<Row> before = rowsOf(j.grid);
  const EntryResult outcome = applyNonPayerNonTaxRecord(nonPayerEntry(Side::Income, NotFilled::Second, "5", "0"),
                                                         j.grid, 0, fieldReader(j.window));
  expectRefused(outcome, {"Sloupec - Ostatní: \"1,,0\" není platné číslo.", ""});
  EXPECT_EQ(rowsOf(j.grid), before);
}

// ------------------------------------------------------------ payer

// Row 0: an income of 500 in column 6 with a stray 7 in the expense column
// 9; row 1: an expense of 40 in column 12.
Journal payerJournal() {
  // Fifteen columns: four income categories in columns 4 to 7 and seven expense categories in
  // columns 8 to 14.
  Row income(15, "0");
  Row expense(15, "0");
  income[0] = "1", income[1] = "01.03.2024", income[2] = "F1", income[3] = "dotace", income[6] = "500",
  income[9] = "7";
  expense[0] = "2", expense[1] = "02.03.2024", expense[2] = "F2", expense[3] = "dar", expense[12] = "40";
  return Journal(ColumnSet::PayerNonTax, {income, expense}, {{6, "500"}, {9, "7"}, {12, "40"}});
}

// One amount per category of the side: four for income, seven for expense, in column order.
PayerNonTaxEntry payerEntry(Side side, std::vector<std::string> amounts) {
  return {side, "06.03.2024", "F3", "nový", std::move(amounts)};
}

// Columns 4..14 with `amount` in `column` and "0" elsewhere.
std::vector<std::string> oneAmount(int column, const std::string& amount) {
  // For example, oneAmount(8, "41") puts "41" at index 4; the column must lie within 4 to 14.
  std::vector<std::string> cells(11, "0");
  cells[static_cast<std::size_t>(column - 4)] = amount;
  return cells;
}

// The one non-zero amount goes to its column, and every other amount column of the new row, the
// other side's included, is "0". The returned totals cover all eleven columns; for example, column
// 12 becomes 40 + 0,10 = "40,1" while the cell keeps the typed "0,10".
TEST(PayerNonTaxRecords, StoreWritesTheChosenCategoryAndZeroElsewhere) {
  const struct {
    PayerNonTaxEntry entry;
    int column;
    std::string amount;
    std::map<int, std::string> changedTotals;
  } cases[] = {
      {payerEntry(Side::Income, {"1,5", "0", "0", "0"}), 4, "1,5", {{4, "1,5"}}},
      {payerEntry(Side::Income, {"0", "0", "0,5", "0"}), 6, "0,5", {{6, "500,5"}}},
      {payerEntry(Side::Income, {"0", "0", "0", "9"}), 7, "9", {{7, "9"}}},
      {payerEntry(Side::Expense, {"12", "0", "0", "0", "0", "0", "0"}), 8, "12", {{8, "12"}}},
      {payerEntry(Side::Expense, {"0", "0", "0", "0", "0,10", "0", "0"}), 12, "0,10", {{12, "40,1"}}},
      {payerEntry(Side::Expense, {"0", "0", "0", "0", "0", "0", "3"}), 14, "3", {{14, "3"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    Journal j = payerJournal();
    const EntryResult outcome = storePayerNonTaxRecord(c.entry, j.grid, fieldReader(j.window));
    ASSERT_FALSE(outcome.refusal) << outcome.refusal->message;
    // The totals before the call, as payerJournal sets them; each case overrides only the columns
    // it changes.
    std::map<int, std::string> totals = {{4, "0"}, {5, "0"},  {6, "500"}, {7, "0"},  {8, "0"}, {9, "7"},
                                         {10, "0"}, {11, "0"}, {12, "40"}, {13, "0"}, {14, "0"}};
    for (const auto& [column, total] : c.changedTotals) totals[column] = total;
    EXPECT_EQ(j.totals(outcome.totals), totals);
    ASSERT_EQ(j.grid.rowCount(), 4);
    EXPECT_EQ(j.amounts(2), oneAmount(c.column, c.amount));
    // The new record in row 2 is numbered "3" and carries the entry's date, and the new spare row
    // is numbered "4".
    EXPECT_EQ(j.grid.cell(0, 2), "3");
    EXPECT_EQ(j.grid.cell(1, 2), "06.03.2024");
    EXPECT_EQ(j.grid.cell(0, 3), "4");
  }
}

TEST(PayerNonTaxRecords, ApplyRewritesOnlyTheRecordsSide) {
  const struct {
    int row;
    PayerNonTaxEntry entry;
    std::vector<std::string> amounts;  // columns 4..14 afterwards
    std::map<int, std::string> changedTotals;
  } cases[] = {
      // Income 500 in column 6 becomes 450 in column 5; the stray expense
      // amount in column 9 and its total stay.
      {0, payerEntry(Side::Income, {"0", "450", "0", "0"}),
       {"0", "450", "0", "0", "0", "7", "0", "0", "0", "0", "0"}, {{5, "450"}, {6, "0"}}},
      // Expense 40 in column 12 becomes 41 in column 8.
      {1, payerEntry(Side::Expense, {"41", "0", "0", "0", "0", "0", "0"}), oneAmount(8, "41"),
       {{8, "41"}, {12, "0"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    Journal j = payerJournal();
    const EntryResult outcome = applyPayerNonTaxRecord(c.entry, j.grid, c.row, fieldReader(j.window));
    ASSERT_FALSE(outcome.refusal) << outcome.refusal->message;
    std::map<int, std::string> totals = {{4, "0"}, {5, "0"},  {6, "500"}, {7, "0"},  {8, "0"}, {9, "7"},
                                         {10, "0"}, {11, "0"}, {12, "40"}, {13, "0"}, {14, "0"}};
    for (const auto& [column, total] : c.changedTotals) totals[column] = total;
    EXPECT_EQ(j.totals(outcome.totals), totals);
    // All eleven amount cells are compared, so the untouched side is checked too.
    EXPECT_EQ(j.amounts(c.row), c.amounts);
    EXPECT_EQ(j.grid.cell(0, c.row), std::to_string(c.row + 1));
    EXPECT_EQ(j.grid.cell(3, c.row), "nový");
    EXPECT_EQ(j.grid.rowCount(), 3);
  }
}

// Stores target the spare row, and edits target row 1, the expense. Of several empty fields the
// first in order is named, so income {"5","0","",""} names the third category. A record whose
// amounts are all zero by value is refused with no field to focus.
TEST(PayerNonTaxRecords, EveryRefusalNamesItsFieldAndWritesNothing) {
  const std::vector<std::string> expenseZeros(7, "0");
  const struct {
    bool edit;
    PayerNonTaxEntry entry;
    FieldTexts window;
    Refused refusal;
  } cases[] = {
      {false, payerEntry(Side::Income, {"", "0", "0", "0"}), {}, {"Není vyplněno pole - Peněžní vklady", "Prijem"}},
      {true, payerEntry(Side::Income, {"5", "0", "", ""}), {}, {"Není vyplněno pole - DPH", "Spojisteni"}},
      {false, payerEntry(Side::Expense, {"", "", "0", "0", "0", "0", "0"}), {},
       {"Není vyplněno pole - Osobní spotřeba", "Vydaje"}},
      {false, payerEntry(Side::Expense, {"0", "0", "0", "0", "0", "0", ""}),
       {{"labelupozornenipn11", "Není vyplněno pole - Cenné papíry"}},
       {"Není vyplněno pole - Cenné papíry", "polozka3"}},
      {false, payerEntry(Side::Expense, expenseZeros), {}, {"Záznam není správně vyplněn", ""}},
      // Zero is judged by value.
      {true, payerEntry(Side::Income, {"0", "0,0", "00", "0,"}), {}, {"Záznam není správně vyplněn", ""}},
      {false, payerEntry(Side::Income, {"0", "1,,2", "0", "0"}), {},
       {"Pole - Úvěry, půjčky: \"1,,2\" není platné číslo.", "Material"}},
      {false, payerEntry(Side::Expense, {"0", "0", "0", "0", "0", "1e5", "0"}), {},
       {"Pole - Nákup majetku: \"1e5\" není platné číslo.", "polozka2"}},
      {false, {Side::Income, "", "F", "t", {"5", "0", "0", "0"}}, {}, {"Pole - Datum: \"\" není platné datum.", "datum"}},
      {true, payerEntry(Side::Expense, {"5", "0", "0", "0", "0", "0", "0"}), {{"penizeppn5", "1,2,3"}},
       {"Součet sloupce - Peněžní dary: \"1,2,3\" není platné číslo.", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal.message);
    Journal j = payerJournal();
    for (const auto& [name, text] : c.window) j.window[name] = text;
    const std::vector<Row> before = rowsOf(j.grid);
    const EntryResult outcome = c.edit ? applyPayerNonTaxRecord(c.entry, j.grid, 1, fieldReader(j.window))
                                        : storePayerNonTaxRecord(c.entry, j.grid, fieldReader(j.window));
    expectRefused(outcome, c.refusal);
    EXPECT_EQ(rowsOf(j.grid), before);
  }
}

// ------------------------------------------------------------ shared

TEST(NonTaxRecords, TheSideOfARecordComesFromItsCells) {
  // Non-payer: a text other than "0" in column 4 or 5 gives income, in column 6 or 7 expense, in
  // both no side, and all "0" gives income. Payer, with columns 8 to 14 at "0" here: any such text
  // in columns 4 to 7 gives income, and all "0" gives expense.
  const struct {
    Row amounts;  // columns 4..7
    std::optional<Side> nonPayer;
    Side payer;
  } cases[] = {
      {{"5", "0", "0", "0"}, Side::Income, Side::Income},
      {{"0", "0", "0", "5"}, Side::Expense, Side::Income},
      {{"0", "0", "0", "0"}, Side::Income, Side::Expense},
      {{"5", "0", "0", "5"}, std::nullopt, Side::Income},
      // Cells are compared as texts.
      {{"0", "0", "0,0", "0"}, Side::Expense, Side::Income},
  };
  for (const auto& c : cases) {
    StringGrid grid;
    grid.setColCount(15);
    grid.setRowCount(2);
    // Every amount cell starts at "0", so only columns 4 to 7 vary between cases.
    for (int col = 4; col < 15; ++col) grid.setCell(col, 0, "0");
    for (int i = 0; i < 4; ++i) grid.setCell(4 + i, 0, c.amounts[static_cast<std::size_t>(i)]);
    EXPECT_EQ(nonPayerNonTaxSide(grid, 0), c.nonPayer);
    EXPECT_EQ(payerNonTaxSide(grid, 0), c.payer);
  }
}

// One reading of an entered amount for every entry form: digits with one
// decimal comma, a "." taken as the comma, at most nine characters.
TEST(NonTaxRecords, AnAmountIsDigitsWithOneCommaOfAtMostNineCharacters) {
  const struct {
    const char* text;
    const char* cell;   // the text that goes into the cell; null: refused
    const char* value;
  } cases[] = {
      {"12,5", "12,5", "12,5"},   {",5", ",5", "0,5"},       {"5,", "5,", "5"},
      {"007", "007", "7"},        {"1.5", "1,5", "1,5"},     {"100.50", "100,50", "100,5"},
      {"123456789", "123456789", "123456789"},
      {"1234567890", nullptr, nullptr},    {"1,,2", nullptr, nullptr},         {"1.5,2", nullptr, nullptr},
      {"", nullptr, nullptr},              {",", nullptr, nullptr},            {".", nullptr, nullptr},
      {"-5", nullptr, nullptr},            {"+100", nullptr, nullptr},         {" 5", nullptr, nullptr},
      {"5 ", nullptr, nullptr},            {"1E5", nullptr, nullptr},          {"-5e3", nullptr, nullptr},
  };
  // Refused inputs include text over nine characters, two separators (even one "." and one ","),
  // no digit, a sign, a space, and an exponent.
  for (const auto& c : cases) {
    // The cell keeps the typed text with "." turned into ",". The value prints without leading or
    // trailing zeros, so ",5" gives "0,5", "5," gives "5" and "007" gives "7".
    const std::optional<EnteredAmount> amount = parseEnteredAmount(c.text);
    ASSERT_EQ(amount.has_value(), c.cell != nullptr) << c.text;
    if (!amount) continue;
    EXPECT_EQ(amount->text, c.cell) << c.text;
    EXPECT_EQ(platform::formatAmount(amount->value), c.value) << c.text;
  }
}

// An amount entered with a "." is stored with the comma, like a typed one.
TEST(PayerNonTaxRecords, APeriodInAnAmountIsStoredAsTheComma) {
  // Column 5 is the second income category; its cell and its total, formerly "0", both read
  // "12,5".
  Journal j = payerJournal();
  const EntryResult outcome =
      storePayerNonTaxRecord(payerEntry(Side::Income, {"0", "12.5", "0", "0"}), j.grid, fieldReader(j.window));
  ASSERT_FALSE(outcome.refusal);
  EXPECT_EQ(j.grid.cell(5, 2), "12,5");
  EXPECT_EQ(j.totals(outcome.totals).at(5), "12,5");
}

}  // namespace
}  // namespace kvelbor
