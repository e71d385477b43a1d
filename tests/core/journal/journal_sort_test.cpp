/*
 * Exercises sortJournal, which reorders the record rows of a journal grid by a SortKey made of a
 * column, a key kind (amount, text or date) and a direction. It keeps the last, spare row in place
 * and moves each row of an optional companion grid along with its record. Every key is converted
 * before any cell is written, so a key that fails leaves both grids as they were and throws
 * SortError. dateSortKey gives the number a date sorts by. headerPanelSortCode and storedSortKey
 * turn a panel name, or a stored code and direction, into a sort key for a journal.
 */
#include "journal/journal_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/heap_use.h"

namespace kvelbor {
namespace {

using platform::StringGrid;
using Column = std::vector<std::string>;

// A journal of the given column count whose records hold `keys` in column
// `column`, the record's position in column 0 ("1", "2", ...) and a spare row
// marked "spare" in every cell.
void fillJournal(StringGrid& journal, int columns, int column, const Column& keys) {
  journal.setColCount(columns);
  // One row per key, plus the spare row, which sortJournal must leave last.
  journal.setRowCount(static_cast<int>(keys.size()) + 1);
  for (int r = 0; r < static_cast<int>(keys.size()); ++r) {
    // Column 0 carries each record's 1-based starting position, so after the sort the test can
    // tell where every record came from.
    journal.setCell(0, r, std::to_string(r + 1));
    journal.setCell(column, r, keys[static_cast<std::size_t>(r)]);
  }
  // Every spare cell reads "spare", so any move of that row or change to it shows up in any
  // column.
  for (int c = 0; c < columns; ++c) journal.setCell(c, journal.rowCount() - 1, "spare");
}

std::vector<Column> rowsOf(const StringGrid& grid) {
  std::vector<Column> rows;
  for (int r = 0; r < grid.rowCount(); ++r) rows.push_back(grid.rowTexts(r));
  return rows;
}

Column columnOf(const StringGrid& grid, int column, int rows) {
  Column texts;
  for (int r = 0; r < rows; ++r) texts.emplace_back(grid.cell(column, r));
  return texts;
}

TEST(JournalSort, OrdersTheRecordsByTheirKey) {
  // Text keys compare character by character with case ignored, so "10" precedes "9" and "a1"
  // precedes "A2"; accented capitals come after Z, and a prefix comes before the longer text.
  constexpr auto Up = SortDirection::Ascending;
  // Dates compare as numbers built from year, month and day, so "10.1.2024" (20240110) precedes
  // "1.2.2024" (20240201).
  constexpr auto Down = SortDirection::Descending;
  // Amounts compare exactly: "0,30000000000000000001" comes after "0,3", "1E2" is read with its
  // exponent and so comes after "99,99", outer blanks are ignored, and "-0" equals "0"; equal keys
  // keep their first order in either direction.
  const struct {
    const char* what;
    SortKey key;
    Column keys;
    Column sorted;
  } cases[] = {
      {"amounts as numbers", {4, SortKeyKind::Amount, Up}, {"100", "0", "50"}, {"0", "50", "100"}},
      {"amounts exactly, with signs, commas and blanks",
       {5, SortKeyKind::Amount, Up},
       {"0,3", "-2", " 0,1 ", "0,30000000000000000001", "1E2", "99,99"},
       {"-2", " 0,1 ", "0,3", "0,30000000000000000001", "99,99", "1E2"}},
      {"amounts of whole hundredths: signs, one or two decimals",
       {4, SortKeyKind::Amount, Up},
       {"5,5", "-0,5", "5,05", "-10", "0", "5,50", "-0"},
       {"-10", "-0,5", "0", "-0", "5,05", "5,5", "5,50"}},
      {"equal amounts keep their order", {4, SortKeyKind::Amount, Up}, {"5", "1", "5,0", "1,00"},
       {"1", "1,00", "5", "5,0"}},
      {"document numbers as text, a..z as A..Z", {2, SortKeyKind::Text, Up}, {"9", "10", "A2", "a1"},
       {"10", "9", "a1", "A2"}},
      {"texts: a prefix first, diacritics after Z", {3, SortKeyKind::Text, Up},
       {"Žena", "nájem", "Zed", "Nájemné", "najem", ""},
       {"", "najem", "nájem", "Nájemné", "Zed", "Žena"}},
      {"dates oldest first", {1, SortKeyKind::Date, Up}, {"15.03.2024", "02.01.2025", "31.12.2023"},
       {"31.12.2023", "15.03.2024", "02.01.2025"}},
      {"dates newest first", {1, SortKeyKind::Date, Down}, {"15.03.2024", "02.01.2025", "31.12.2023"},
       {"02.01.2025", "15.03.2024", "31.12.2023"}},
      {"one-digit days and months", {1, SortKeyKind::Date, Up}, {"10.1.2024", "9.10.2024", "1.2.2024"},
       {"10.1.2024", "1.2.2024", "9.10.2024"}},
      {"newest first keeps equal dates in their order", {1, SortKeyKind::Date, Down},
       {"01.01.2024", "01.01.2024 ", "02.01.2024"}, {"02.01.2024", "01.01.2024", "01.01.2024 "}},
      {"amounts descending", {6, SortKeyKind::Amount, Down}, {"1", "3", "2"}, {"3", "2", "1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StringGrid journal;
    fillJournal(journal, 8, c.key.column, c.keys);
    const int records = static_cast<int>(c.keys.size());
    // A null companion means only the journal rows move.
    sortJournal(journal, nullptr, c.key);
    EXPECT_EQ(columnOf(journal, c.key.column, records), c.sorted);
    // Each record moved whole: its original position went with its key.
    for (int r = 0; r < records; ++r) {
      // Subtracting 1 from column 0 gives the record's starting index, whose key must now stand
      // beside it.
      const std::size_t from = std::stoul(std::string(journal.cell(0, r))) - 1;
      EXPECT_EQ(journal.cell(c.key.column, r), c.keys[from]);
    }
    // The spare row stays last and unchanged, and no row is added or lost.
    EXPECT_EQ(journal.rowTexts(records), Column(8, "spare"));
    EXPECT_EQ(journal.rowCount(), records + 1);
  }
}

// The companion rows (cash and bank with their running balances) move with
// their records unchanged.
TEST(JournalSort, CompanionRowsTravelWithTheirRecords) {
  StringGrid journal;
  // Keys 100, 0 and 50 in column 4 sort ascending into starting positions 2, 3, 1, the order the
  // companion rows are checked against.
  fillJournal(journal, 9, 4, {"100", "0", "50"});
  StringGrid companion;
  companion.setColCount(7);
  companion.setRowCount(4);
  const std::vector<Column> companionRows = {
      {"100", "0", "100", "0", "0", "100", "0"},
      {"0", "0", "0", "0", "0", "100", "0"},
      {"0", "0", "0", "50", "0", "100", "50"},
      {"spare", "spare", "spare", "spare", "spare", "spare", "spare"},
  };
  for (int r = 0; r < 4; ++r) companion.setRowTexts(r, companionRows[static_cast<std::size_t>(r)]);
  // Row 2 is the last record in both grids; after the sort it holds another record, yet the
  // current index stays 2.
  companion.setRow(2);
  journal.setRow(2);
  // A height of 0 hides the spare row, and the sort must leave that height alone.
  journal.setRowHeight(3, 0);

  sortJournal(journal, &companion, {4, SortKeyKind::Amount, SortDirection::Ascending});

  EXPECT_EQ(columnOf(journal, 0, 3), (Column{"2", "3", "1"}));
  EXPECT_EQ(companion.rowTexts(0), companionRows[1]);
  EXPECT_EQ(companion.rowTexts(1), companionRows[2]);
  EXPECT_EQ(companion.rowTexts(2), companionRows[0]);
  EXPECT_EQ(companion.rowTexts(3), companionRows[3]);
  EXPECT_EQ(journal.row(), 2) << "the current row keeps its position";
  EXPECT_EQ(companion.row(), 2);
  EXPECT_EQ(journal.rowHeight(3), 0) << "the spare row stays hidden";
}

// A companion grid shorter than its journal (a damaged file) keeps its row
// count; each of its rows takes the companion cells of the record that now
// stands there, empty for a record that had none.
TEST(JournalSort, AShorterCompanionGridKeepsItsRows) {
  StringGrid journal;
  // Keys 40, 30, 20 and 10 reverse, so row r ends up with starting record 3 - r. With a companion
  // of three rows, row 0 gets "" because record 3 had no companion row, and rows 1 and 2 get c2
  // and c1.
  fillJournal(journal, 9, 4, {"40", "30", "20", "10"});
  const struct {
    int rows;
    Column after;  // the first cell of each companion row after the sort
  } cases[] = {
      {1, {""}},
      {2, {"", ""}},
      {3, {"", "c2", "c1"}},
      {4, {"c3", "c2", "c1", "c0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    StringGrid sorted;
    sorted.assignCells(journal.colCount(), journal.rowCount(), journal.cells());
    StringGrid companion;
    companion.setColCount(7);
    companion.setRowCount(c.rows);
    for (int r = 0; r < c.rows; ++r) companion.setCell(0, r, "c" + std::to_string(r));
    // The companion's current row is its last one and must come through the sort unchanged.
    companion.setRow(c.rows - 1);

    sortJournal(sorted, &companion, {4, SortKeyKind::Amount, SortDirection::Ascending});

    EXPECT_EQ(columnOf(sorted, 0, 4), (Column{"4", "3", "2", "1"}));
    ASSERT_EQ(companion.rowCount(), c.rows);
    EXPECT_EQ(columnOf(companion, 0, c.rows), c.after);
    EXPECT_EQ(companion.row(), c.rows - 1);
  }
}

// A key that does not convert stops the sort before anything is written.
TEST(JournalSort, AKeyThatDoesNotConvertChangesNothing) {
  // Each case ends in a key that does not convert: a blank or empty amount, a point in place of
  // the comma, an inner blank, an empty date, a two-digit year, or a year-first date.
  const struct {
    SortKey key;
    Column keys;
  } cases[] = {
      {{4, SortKeyKind::Amount, SortDirection::Ascending}, {"3", " ", "1"}},
      {{4, SortKeyKind::Amount, SortDirection::Ascending}, {"3", "1", ""}},
      {{5, SortKeyKind::Amount, SortDirection::Descending}, {"1.5", "1"}},
      {{5, SortKeyKind::Amount, SortDirection::Ascending}, {"2", "1 000"}},
      {{1, SortKeyKind::Date, SortDirection::Ascending}, {"02.01.2025", ""}},
      {{1, SortKeyKind::Date, SortDirection::Descending}, {"02.01.2025", "1.1.24"}},
      {{1, SortKeyKind::Date, SortDirection::Ascending}, {"02.01.2025", "2024-01-02"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys.back());
    StringGrid journal;
    fillJournal(journal, 9, c.key.column, c.keys);
    StringGrid companion;
    companion.setColCount(7);
    companion.setRowCount(journal.rowCount());
    // Labelled companion rows make any partial move visible against the copy taken before the
    // sort.
    for (int r = 0; r < companion.rowCount(); ++r) companion.setCell(0, r, "c" + std::to_string(r));
    const std::vector<Column> journalBefore = rowsOf(journal);
    const std::vector<Column> companionBefore = rowsOf(companion);
    try {
      sortJournal(journal, &companion, c.key);
      ADD_FAILURE() << "the sort did not fail";
    } catch (const SortError& error) {
      EXPECT_STREQ(error.what(), "Při řazení záznamů nastala chyba");
    }
    EXPECT_EQ(rowsOf(journal), journalBefore);
    EXPECT_EQ(rowsOf(companion), companionBefore);
  }
}

// Text keys never fail; nothing happens without records or without the key column.
TEST(JournalSort, SortsNothingWithoutRecordsOrKeyColumn) {
  StringGrid empty;
  fillJournal(empty, 8, 4, {});
  // With only the spare row there is nothing to sort, so that row must stay as it is.
  sortJournal(empty, nullptr, {4, SortKeyKind::Amount, SortDirection::Ascending});
  EXPECT_EQ(empty.rowCount(), 1);
  EXPECT_EQ(empty.cell(4, 0), "spare");

  // Column 9 is absent from a journal of 9 columns (three item columns).
  StringGrid narrow;
  fillJournal(narrow, 9, 8, {"2", "1"});
  // The key column lies past the last column, so the records keep their order and column 8 still
  // reads 2, 1.
  sortJournal(narrow, nullptr, {9, SortKeyKind::Amount, SortDirection::Ascending});
  EXPECT_EQ(columnOf(narrow, 8, 2), (Column{"2", "1"}));
}

// A sort holds the keys and the new order, never a second copy of the
// records: the most heap it takes while it runs, for every kind of key,
// stays far below what the records it reorders take.
TEST(JournalSort, HoldsNoCopyOfTheRecordsWhileItRuns) {
  // 4000 records of 26 cells each make the records' heap large enough that a second copy of them
  // could not fit under the limit checked below.
  constexpr int kRecords = 4000;
  constexpr int kColumns = 26;
  const struct {
    const char* what;
    SortKey key;
    std::string (*keyOf)(int record);
  } cases[] = {
      {"dates newest first",
       {1, SortKeyKind::Date, SortDirection::Descending},
       [](int r) {
         const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
         // Days 1 to 28, months 1 to 12 and one year per 336 records give each record its own
         // date, rising with r; record 3999 gets 24.11.2011, the newest.
         return two(1 + r % 28) + "." + two(1 + r / 28 % 12) + "." + std::to_string(2000 + r / 336);
       }},
      {"texts", {3, SortKeyKind::Text, SortDirection::Ascending},
       [](int r) { return "Nákup zboží č. " + std::to_string(200000 - r); }},
      {"amounts", {4, SortKeyKind::Amount, SortDirection::Ascending},
       [](int r) { return std::to_string(kRecords - r) + ",50"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StringGrid journal;
    std::ptrdiff_t records = 0;
    {
      testing::HeapUse filling;
      journal.setColCount(kColumns);
      journal.setRowCount(kRecords + 1);
      for (int r = 0; r < kRecords; ++r)
        for (int col = 0; col < kColumns; ++col)
          journal.setCell(col, r, col == c.key.column ? c.keyOf(r) : "Položka deníku " + std::to_string(r * kColumns + col));
      // The heap held by filling the grid is taken as the size of the records.
      records = filling.held();
    }
    testing::HeapUse sorting;
    ASSERT_TRUE(sortJournal(journal, nullptr, c.key));
    EXPECT_LT(sorting.peak(), records / 4) << "the records take " << records << " bytes";
    // In all three cases the last record filled sorts first: it has the newest date, the lowest
    // six-digit number (196001) in its text, and the smallest amount (1,50).
    EXPECT_EQ(journal.cell(c.key.column, 0), c.keyOf(kRecords - 1));
  }
}

TEST(JournalSort, DateKey) {
  const struct {
    const char* date;
    std::optional<long long> key;
  } cases[] = {
      {"15.03.2024", 20240315},  {"2.1.2025", 20250102}, {" 31.12.2023 ", 20231231},
      {"31.02.2024", 20240231},  {"00.00.0000", 0},      {"", std::nullopt},
      {"15.03.24", std::nullopt}, {"15.03", std::nullopt}, {"15.03.2024.1", std::nullopt},
      {"a.03.2024", std::nullopt}, {"115.03.2024", std::nullopt}, {"15. 03.2024", std::nullopt},
      {"15.03.20245", std::nullopt}, {"-1.03.2024", std::nullopt},
  };
  // A key is year × 10000 + month × 100 + day, so 2.1.2025 gives 20250102. The day is not checked
  // against the month, so 31.02.2024 passes, and outer blanks are dropped. Any other shape fails:
  // the date needs a one- or two-digit day and month, a four-digit year and exactly two points.
  for (const auto& c : cases) EXPECT_EQ(dateSortKey(c.date), c.key) << c.date;
}

TEST(JournalSort, SortCodesOfHeaderPanelsAndJournals) {
  const struct {
    const char* panel;
    std::optional<int> code;
  } panels[] = {
      {"panel1", std::nullopt}, {"Panel2", 0},   {"Panel3", 1},   {"Panel4", 2},   {"Panel5", 3},
      {"Panel9", 7},            {"Panel12", 8},  {"Panel16", 12}, {"Paneln1", 13}, {"paneln4", 16},
      {"Panel28", 17},          {"Panel29", 18}, {"Panel10", std::nullopt},
  };
  for (const auto& p : panels) EXPECT_EQ(headerPanelSortCode(p.panel), p.code) << p.panel;

  constexpr auto Up = SortDirection::Ascending;
  // Code 0 selects the date in column 1, and codes 1 and 2 select text in columns 2 and 3. Higher
  // codes select an amount column whose offset depends on the journal: code 13 is column 4 in the
  // non-payer non-tax journal but gives no key in the non-payer tax-base one. Direction "1" or
  // empty gives newest dates first, while in these cases the other keys stay ascending. Leading
  // zeros, an empty code or a code past a journal's range give no key.
  const struct {
    Journal journal;
    const char* code;
    const char* direction;
    std::optional<SortKey> key;
  } codes[] = {
      {Journal::NonPayerTaxBase, "0", "0", SortKey{1, SortKeyKind::Date, Up}},
      {Journal::NonPayerTaxBase, "0", "1", SortKey{1, SortKeyKind::Date, SortDirection::Descending}},
      {Journal::PayerNonTax, "0", "", SortKey{1, SortKeyKind::Date, SortDirection::Descending}},
      {Journal::NonPayerNonTax, "1", "0", SortKey{2, SortKeyKind::Text, Up}},
      {Journal::PayerTaxBase, "2", "1", SortKey{3, SortKeyKind::Text, Up}},
      {Journal::NonPayerTaxBase, "3", "1", SortKey{4, SortKeyKind::Amount, Up}},
      {Journal::NonPayerTaxBase, "12", "0", SortKey{13, SortKeyKind::Amount, Up}},
      {Journal::NonPayerTaxBase, "13", "0", std::nullopt},
      {Journal::NonPayerTaxBase, "17", "0", std::nullopt},
      {Journal::NonPayerNonTax, "3", "0", std::nullopt},
      {Journal::NonPayerNonTax, "13", "0", SortKey{4, SortKeyKind::Amount, Up}},
      {Journal::NonPayerNonTax, "16", "0", SortKey{7, SortKeyKind::Amount, Up}},
      {Journal::PayerTaxBase, "7", "0", SortKey{8, SortKeyKind::Amount, Up}},
      {Journal::PayerTaxBase, "17", "0", SortKey{14, SortKeyKind::Amount, Up}},
      {Journal::PayerTaxBase, "18", "0", SortKey{15, SortKeyKind::Amount, Up}},
      {Journal::PayerNonTax, "17", "0", SortKey{14, SortKeyKind::Amount, Up}},
      {Journal::PayerNonTax, "18", "0", std::nullopt},
      {Journal::PayerNonTax, "03", "0", std::nullopt},
      {Journal::PayerNonTax, "", "0", std::nullopt},
      {Journal::PayerNonTax, "19", "0", std::nullopt},
  };
  for (const auto& c : codes)
    EXPECT_EQ(storedSortKey(c.journal, c.code, c.direction), c.key)
        << journalInfo(c.journal).grid << " code " << c.code;
}

}  // namespace
}  // namespace kvelbor
