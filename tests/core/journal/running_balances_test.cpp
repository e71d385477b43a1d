/*
 * Tests the two passes that fill the cash and bank running balances of a companion grid.
 * recomputeCashAndBank walks the journal's records, writes each record's cumulative cash and bank
 * balances, and returns the six totals as field texts named by the journal's CompanionInfo.
 * recomputeRunningBalances reads the companion grid alone and chains each row from the balance
 * kept in the row above. Amounts use a decimal comma and add up exactly in tenths. Both passes
 * throw ConversionError on a cell they cannot read and leave every cell as it was.
 */
#include "journal/running_balances.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/errors.h"

namespace kvelbor {
namespace {

using platform::StringGrid;

// One record of a companion grid: cash income, cash expense, bank income,
// bank expense.
struct Movement {
  const char* cashIn;
  const char* cashOut;
  const char* bankIn;
  const char* bankOut;
};

// A journal of the records plus its spare row, and its companion grid with the
// same rows; the spare row's companion cells hold texts the pass must not touch.
struct Grids {
  StringGrid journal;
  StringGrid companion;

  explicit Grids(const std::vector<Movement>& records) {
    const int rows = static_cast<int>(records.size()) + 1;
    journal.setColCount(9);
    journal.setRowCount(rows);
    companion.setColCount(kCompanionColumnCount);
    companion.setRowCount(rows);
    for (int r = 0; r < rows - 1; ++r) {
      const Movement& m = records[static_cast<std::size_t>(r)];
      // The balance cells start as "old", so a record the pass skipped would show up in the
      // compared columns.
      companion.setRowTexts(r, {m.cashIn, m.cashOut, "", m.bankIn, m.bankOut, "old", "old"});
    }
    // The spare row's amounts are not zero, so counting it as a record would change both totals.
    companion.setRowTexts(rows - 1, {"5", "0", "", "5", "0", "spare", "spare"});
  }
};

std::vector<std::string> column(const StringGrid& grid, int col) {
  std::vector<std::string> texts;
  for (int r = 0; r < grid.rowCount(); ++r) texts.emplace_back(grid.cell(col, r));
  return texts;
}

// Pairs each of the companion's six total field names with its expected text: p1 and v1 are cash
// income and expense, p2 and v2 bank income and expense.
FieldTexts totalsOf(const CompanionInfo& k, const char* p1, const char* v1, const char* p2, const char* v2,
                    const char* cash, const char* bank) {
  return {{std::string(k.cashIncomeTotal), p1}, {std::string(k.cashExpenseTotal), v1},
          {std::string(k.bankIncomeTotal), p2}, {std::string(k.bankExpenseTotal), v2},
          {std::string(k.cashBalance), cash},   {std::string(k.bankBalance), bank}};
}

class RunningBalances : public ::testing::TestWithParam<Journal> {
 protected:
  // Each instance takes its field names from the companion of the journal kind under test.
  const CompanionInfo& names() const { return *journalInfo(GetParam()).companion; }
};

TEST_P(RunningBalances, BalancesEveryRecordAndTotalsBothAccounts) {
  const struct {
    const char* name;
    std::vector<Movement> records;
    std::vector<std::string> cash, bank;  // running balances, spare row last
    const char *p1, *v1, *p2, *v2, *cashBalance, *bankBalance;
  } cases[] = {
      {"cash only",
       {{"100", "0", "0", "0"}, {"0", "30", "0", "0"}, {"50", "0", "0", "0"}},
       {"100", "70", "120", "spare"},
       {"0", "0", "0", "spare"},
       "150", "30", "0", "0", "120", "0"},
      {"tenths add up exactly",
       {{"0,1", "0", "0", "0"}, {"0,2", "0", "0", "0"}},
       {"0,1", "0,3", "spare"},
       {"0", "0", "spare"},
       "0,3", "0", "0", "0", "0,3", "0"},
      {"bank and cash apart, below zero",
       {{"0", "0", "1000,50", "0"}, {"0", "20", "0", "1200"}, {"0,5", "0", "199,5", "0,01"}},
       {"0", "-20", "-19,5", "spare"},
       {"1000,5", "-199,5", "-0,01", "spare"},
       "0,5", "20", "1200", "1200,01", "-19,5", "-0,01"},
      {"equal totals balance to zero",
       {{"0,1", "0", "0", "0"}, {"0,2", "0", "0", "0"}, {"0", "0,3", "0", "0"}},
       {"0,1", "0,3", "0", "spare"},
       {"0", "0", "0", "spare"},
       "0,3", "0,3", "0", "0", "0", "0"},
      {"texts are re-printed", {{" 12,50 ", "2,5", "+1", "-1"}}, {"10", "spare"}, {"2", "spare"},
       "12,5", "2,5", "1", "-1", "10", "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Grids g(c.records);
    // Each balance is the account's income minus its expense so far. In the third case the bank
    // reads 1000,5, then 1000,5 - 1200 = -199,5, then -199,5 + 199,5 - 0,01 = -0,01.
    const FieldTexts totals = recomputeCashAndBank(names(), g.journal, g.companion);
    EXPECT_EQ(column(g.companion, kCashBalanceColumn), c.cash);
    EXPECT_EQ(column(g.companion, kBankBalanceColumn), c.bank);
    // The totals are re-printed numbers too: " 12,50 " comes back as "12,5" and "+1" as "1", so
    // the bank balance 1 - (-1) reads 2.
    EXPECT_EQ(totals, totalsOf(names(), c.p1, c.v1, c.p2, c.v2, c.cashBalance, c.bankBalance));
  }
}

TEST_P(RunningBalances, AJournalWithoutRecordsTotalsZeroAndKeepsItsSpareRow) {
  // With no records the journal holds only its spare row, so all six totals are zero and that
  // row's texts stay.
  Grids g({});
  const FieldTexts totals = recomputeCashAndBank(names(), g.journal, g.companion);
  EXPECT_EQ(totals, totalsOf(names(), "0", "0", "0", "0", "0", "0"));
  EXPECT_EQ(g.companion.rowTexts(0), (StringGrid::RowTexts{"5", "0", "", "5", "0", "spare", "spare"}));
}

// Any cell the pass reads that is not a number stops it before anything is
// written: not one balance changes.
TEST_P(RunningBalances, ACellThatIsNotANumberChangesNothing) {
  // Each case spoils one amount cell. An empty text, a lone space, a dot as the decimal point and
  // two commas are all unreadable.
  const struct {
    int row, col;
    const char* text;
  } cases[] = {
      {0, kCashIncomeColumn, ""},     {2, kCashIncomeColumn, "abc"}, {2, kCashExpenseColumn, " "},
      {1, kBankIncomeColumn, "1.5"},  {2, kBankExpenseColumn, "1,2,3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.col) + " \"" + c.text + "\"");
    Grids g({{"100", "0", "0", "0"}, {"0", "30", "0", "0"}, {"50", "0", "0", "0"}});
    g.companion.setCell(c.col, c.row, c.text);
    std::vector<StringGrid::RowTexts> before;
    for (int r = 0; r < g.companion.rowCount(); ++r) before.push_back(g.companion.rowTexts(r));

    EXPECT_THROW(recomputeCashAndBank(names(), g.journal, g.companion), platform::ConversionError);

    for (int r = 0; r < g.companion.rowCount(); ++r) EXPECT_EQ(g.companion.rowTexts(r), before[r]);
  }
}

// Sizes the grid to exactly the given rows. Without a journal there is no separate spare row, so
// any spare row must be among them.
void fillCompanion(StringGrid& grid, const std::vector<StringGrid::RowTexts>& rows) {
  grid.setColCount(kCompanionColumnCount);
  grid.setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) grid.setRowTexts(static_cast<int>(r), rows[r]);
}

// The whole-grid recomputation that follows an edit, an exchange or a move:
// it reads the companion grid alone, from row 0, and leaves what it cannot
// build alone.
TEST(RecomputeRunningBalances, ChainsEveryRowThatHasAnIncomeCellFromTheRowAbove) {
  const struct {
    const char* name;
    std::vector<StringGrid::RowTexts> rows;  // columns 0..6
    std::vector<std::string> cash, bank;     // columns 5 and 6 afterwards
  } cases[] = {
      {"from row 0 with no opening balance, the spare row kept",
       {{"100", "0", "", "0", "0", "old", "old"},
        {"0", "30", "", "50", "0", "old", "old"},
        {"0", "0", "", "0", "20", "old", "old"},
        {"", "", "", "", "", "spare", "spare"}},
       {"100", "70", "70", "spare"},
       {"0", "50", "30", "spare"}},
      {"tenths exactly",
       {{"0,1", "0", "", "0,1", "0", "", ""}, {"0,2", "0", "", "0,2", "0", "", ""}},
       {"0,1", "0,3"},
       {"0,1", "0,3"}},
      {"an empty income cell keeps its balance and the chain goes on from it",
       {{"10", "0", "", "0", "0", "", ""}, {"", "5", "", "", "5", "40", "7"}, {"1", "0", "", "1", "0", "?", "?"}},
       {"10", "40", "41"},
       {"0", "7", "8"}},
      {"an empty expense cell counts as 0", {{"10", "", "", "3", "", "", ""}}, {"10"}, {"3"}},
      {"an empty kept balance breaks the chain until a row keeps one again",
       {{"", "", "", "", "", "", ""},
        {"5", "0", "", "5", "0", "a", "b"},
        {"", "0", "", "", "0", "20", "30"},
        {"1", "0", "", "2", "0", "", ""}},
       {"", "a", "20", "21"},
       {"", "b", "30", "32"}},
      {"an empty journal's spare row stays", {{"", "", "", "", "", "", ""}}, {""}, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StringGrid grid;
    fillCompanion(grid, c.rows);
    // A row whose income cell is empty keeps its balance. Any other row takes the balance above it
    // (0 above row 0) plus its income minus its expense, account by account. If the balance above
    // is empty, the row is left as it stands. In the chain case, rows 2 and 3 give 20 + 1 = 21 and
    // 30 + 2 = 32.
    recomputeRunningBalances(grid);
    EXPECT_EQ(column(grid, kCashBalanceColumn), c.cash);
    EXPECT_EQ(column(grid, kBankBalanceColumn), c.bank);
    // Columns 0 to 4 are only read, so each must still equal its input text.
    for (const int col : {0, 1, 2, 3, 4})
      for (std::size_t r = 0; r < c.rows.size(); ++r) EXPECT_EQ(grid.cell(col, static_cast<int>(r)), c.rows[r][col]);
  }
}

// A lone space in an income cell does not count as empty: the pass reads it and fails.
TEST(RecomputeRunningBalances, ACellItBuildsOnThatIsNotANumberChangesNothing) {
  const struct {
    int row, col;
    const char* text;
  } cases[] = {
      {1, kCashIncomeColumn, "abc"},
      {1, kCashExpenseColumn, "1.5"},
      {2, kBankIncomeColumn, " "},
      {1, kBankBalanceColumn, "zz"},  // kept above a row that builds on it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.col) + " \"" + c.text + "\"");
    StringGrid grid;
    fillCompanion(grid, {{"1", "0", "", "1", "0", "x", "x"},
                         {"2", "0", "", "", "0", "y", "5"},
                         {"3", "0", "", "3", "0", "z", "z"}});
    // Row 1's bank income is empty, so its bank balance 5 is kept and row 2 builds on it as 5 + 3.
    // A spoiled kept balance therefore throws as well.
    grid.setCell(c.col, c.row, c.text);
    std::vector<StringGrid::RowTexts> before;
    for (int r = 0; r < grid.rowCount(); ++r) before.push_back(grid.rowTexts(r));

    EXPECT_THROW(recomputeRunningBalances(grid), platform::ConversionError);

    for (int r = 0; r < grid.rowCount(); ++r) EXPECT_EQ(grid.rowTexts(r), before[static_cast<std::size_t>(r)]);
  }
}

// Runs every RunningBalances test once per journal kind and names each run after its companion
// grid.
INSTANTIATE_TEST_SUITE_P(BothCompanions, RunningBalances,
                         ::testing::Values(Journal::NonPayerTaxBase, Journal::PayerTaxBase),
                         [](const auto& info) {
                           return std::string(journalInfo(info.param).companion->grid);
                         });

}  // namespace
}  // namespace kvelbor
