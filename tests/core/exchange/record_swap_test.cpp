/*
 * Checks swapRecordFields, which trades chosen fields between two journal records: the date, the
 * document number, the text, or a whole income or expense group of amount columns. The journal is
 * compared with its old cells, with only the chosen columns exchanged. The companion grid is
 * compared with a fresh build of the records in their new order, because an amount group carries
 * its cash or bank split with it and the balances are worked out again. Further tests fix when two
 * records count as the same kind, show that balances are recomputed even for a text swap, and show
 * that each refusal or error comes before anything is written.
 */
#include "exchange/record_swap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/exchange/exchange_expectations.h"
#include "core/exchange/journal_fixture.h"
#include "platform/errors.h"

namespace kvelbor {
namespace {

using namespace kvelbor::testing;
using enum Side;

// Record 1 a cash income, 2 a cash expense, 3 a bank income, 4 a bank expense.
const std::vector<TestRecord> kFourRecords = {
    {Income, "200"}, {Expense, "30"}, {Income, "100", true}, {Expense, "50", true}};

// Columns 1, 2 and 3 map to the date, document number and text flags; any other column gives a
// choice with nothing chosen.
SwapChoice only(int column) {
  SwapChoice c;
  if (column == 1) c.date = true;
  if (column == 2) c.documentNumber = true;
  if (column == 3) c.text = true;
  return c;
}

SwapChoice group(Side side) {
  SwapChoice c;
  c.amounts = side;
  return c;
}

// Row indices are 0-based. The columns are grid columns, so a group swap passes every column of
// that group.
void swapCells(Cells& cells, int rowA, int rowB, const std::vector<int>& columns) {
  for (int column : columns)
    std::swap(cells[static_cast<std::size_t>(rowA)][static_cast<std::size_t>(column)],
              cells[static_cast<std::size_t>(rowB)][static_cast<std::size_t>(column)]);
}

TEST(RecordSwap, EachFieldTradesBetweenTwoRecordsOfEverySetAndNothingElseChanges) {
  for (const ExpectedGroups& g : expectedGroups()) {
    // In the income group case, records 1 and 3 trade amounts, and record 1 takes record 3's bank
    // income, so the companion reads records 3, 2, 1, 4. The expense case between 4 and 2 reads 1,
    // 4, 3, 2. A date, number or text swap leaves the companion as it was.
    const struct {
      const char* field;
      SwapChoice choice;
      int a, b;
      std::vector<int> columns;
      // The records in the order whose cash and bank rows the companion grid
      // then shows, or empty when it stays as it was.
      std::vector<TestRecord> companionOrder;
    } cases[] = {
        {"date", only(1), 1, 2, {1}, {}},
        {"document number", only(2), 4, 1, {2}, {}},
        {"text", only(3), 2, 3, {3}, {}},
        {"income group", group(Income), 1, 3, g.income, {kFourRecords[2], kFourRecords[1], kFourRecords[0], kFourRecords[3]}},
        {"expense group", group(Expense), 4, 2, g.expense, {kFourRecords[0], kFourRecords[3], kFourRecords[2], kFourRecords[1]}},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(g.name) + ", " + c.field);
      TestJournal j = makeJournal(g.set, kFourRecords);
      Cells expected = cellsOf(*j.journal);
      // Only the chosen columns change in the expected grid. The record numbers in column 0 stay
      // where they were.
      swapCells(expected, c.a - 1, c.b - 1, c.columns);
      const Cells companionBefore = j.companion ? cellsOf(*j.companion) : Cells{};

      EXPECT_EQ(swapRecordFields(g.set, *j.journal, j.companion.get(), c.a, c.b, c.choice), SwapOutcome::Swapped);
      EXPECT_EQ(cellsOf(*j.journal), expected);
      // Only the tax-base sets have a companion to check.
      if (!j.companion) continue;
      if (c.companionOrder.empty()) {
        EXPECT_EQ(cellsOf(*j.companion), companionBefore);
      } else {
        EXPECT_EQ(cellsOf(*j.companion), cellsOf(*makeJournal(g.set, c.companionOrder).companion))
            << "the cash and bank split travels with the amounts, the balances follow";
      }
    }
  }
}

TEST(RecordSwap, AnAmountGroupBetweenRecordsOfDifferentKindsIsRefusedWithNothingWritten) {
  for (const ExpectedGroups& g : expectedGroups()) {
    // Both records must belong to the side the group names. Two records of the same kind on the
    // other side are refused as well.
    const struct {
      const char* what;
      Side side;
      int a, b;
    } cases[] = {
        {"income group, income and expense", Income, 1, 2},
        {"income group, expense and income", Income, 2, 1},
        {"expense group, income and expense", Expense, 3, 4},
        {"income group, two expenses", Income, 2, 4},
        {"expense group, two incomes", Expense, 1, 3},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(g.name) + ", " + c.what);
      TestJournal j = makeJournal(g.set, kFourRecords);
      const Cells journalBefore = cellsOf(*j.journal);
      const Cells companionBefore = j.companion ? cellsOf(*j.companion) : Cells{};
      SwapChoice choice = group(c.side);
      // Date and text are chosen as well, so the test shows that a refusal writes none of the
      // chosen fields, not only the amounts.
      choice.date = true;
      choice.text = true;
      EXPECT_EQ(swapRecordFields(g.set, *j.journal, j.companion.get(), c.a, c.b, choice), SwapOutcome::DifferentKinds);
      EXPECT_EQ(cellsOf(*j.journal), journalBefore) << "the date and text stay too";
      if (j.companion) {
        EXPECT_EQ(cellsOf(*j.companion), companionBefore);
      }
    }
  }
}

TEST(RecordSwap, OnlyTheExactTextZeroCountsAsNoAmount) {
  const struct {
    ColumnSet set;
    int column;  // of the other side, in record 2
    std::string text;
    SwapOutcome outcome;
  } cases[] = {
      {ColumnSet::NonPayerTaxBase3, 5, "0", SwapOutcome::Swapped},
      {ColumnSet::NonPayerTaxBase3, 5, "", SwapOutcome::DifferentKinds},
      {ColumnSet::NonPayerTaxBase3, 5, "0,00", SwapOutcome::DifferentKinds},
      // The tax-base test reads the main column only.
      {ColumnSet::NonPayerTaxBase3, 6, "15", SwapOutcome::Swapped},
      {ColumnSet::PayerTaxBase, 9, "15", SwapOutcome::Swapped},
      // The non-tax test reads every column of the other group.
      {ColumnSet::PayerNonTax, 12, "15", SwapOutcome::DifferentKinds},
      {ColumnSet::NonPayerNonTax, 7, "00", SwapOutcome::DifferentKinds},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + " \"" + c.text + "\"");
    // Both records are incomes, of 10 and 20. Each case writes into record 2 (row 1) a cell of the
    // expense side. Record 2 still reads as an income only while the checked cell is exactly "0";
    // an empty cell, "0,00" or "00" counts as an amount, so the two records look like different
    // kinds.
    TestJournal j = makeJournal(c.set, {{Income, "10"}, {Income, "20"}});
    j.journal->setCell(c.column, 1, c.text);
    EXPECT_EQ(swapRecordFields(c.set, *j.journal, j.companion.get(), 1, 2, group(Income)), c.outcome);
  }
}

TEST(RecordSwap, TheIncomeGroupOfTwoRecordsRecomputesTheBalancesBetweenThem) {
  // 1 cash income 200, 2 cash income 100, 3 cash expense 50, 4 bank income 300.
  TestJournal j = makeJournal(ColumnSet::NonPayerTaxBase3,
                              {{Income, "200"}, {Income, "100"}, {Expense, "50"}, {Income, "300", true}});
  // The cash balances run 200, 200 + 100 = 300, 300 - 50 = 250, and stay at 250 because record 4
  // is a bank income.
  ASSERT_EQ(columnOf(*j.companion, kCashBalanceColumn, 4), (std::vector<std::string>{"200", "300", "250", "250"}));

  ASSERT_EQ(swapRecordFields(j.set, *j.journal, j.companion.get(), 2, 4, group(Income)), SwapOutcome::Swapped);
  // Column 4 per record after the swap; record 3, an expense, reads "0".
  EXPECT_EQ(columnOf(*j.journal, 4, 4), (std::vector<std::string>{"200", "300", "0", "100"}));
  // Record 2 now carries the bank income of 300 and record 4 the cash income of 100. Cash runs
  // 200, 200, 150, 250 and bank runs 0, 300, 300, 300.
  EXPECT_EQ(columnOf(*j.companion, kCashBalanceColumn, 4), (std::vector<std::string>{"200", "200", "150", "250"}));
  EXPECT_EQ(columnOf(*j.companion, kBankBalanceColumn, 4), (std::vector<std::string>{"0", "300", "300", "300"}));

  // The same exchange again restores both records and their balances.
  ASSERT_EQ(swapRecordFields(j.set, *j.journal, j.companion.get(), 4, 2, group(Income)), SwapOutcome::Swapped);
  EXPECT_EQ(cellsOf(*j.companion),
            cellsOf(*makeJournal(j.set, {{Income, "200"}, {Income, "100"}, {Expense, "50"}, {Income, "300", true}})
                         .companion));
}

TEST(RecordSwap, StaleBalancesAreRecomputedAndAFirstExpenseRunsBelowZero) {
  TestJournal j = makeJournal(ColumnSet::PayerTaxBase, {{Expense, "350"}, {Expense, "20"}, {Income, "500"}});
  // Record 3's cash balance is made stale on purpose.
  j.companion->setCell(kCashBalanceColumn, 2, "999");
  ASSERT_EQ(swapRecordFields(j.set, *j.journal, j.companion.get(), 1, 3, only(3)), SwapOutcome::Swapped);
  // A text-only swap still rewrites the whole column: -350, -350 - 20 = -370, and -370 + 500 =
  // 130.
  EXPECT_EQ(columnOf(*j.companion, kCashBalanceColumn, 3), (std::vector<std::string>{"-350", "-370", "130"}));
}

TEST(RecordSwap, ChecksComeFirstAndLeaveTheGridsAsTheyWere) {
  const struct {
    const char* what;
    SwapChoice choice;
    int a, b;
    SwapOutcome outcome;
  } refused[] = {
      {"nothing chosen", SwapChoice{}, 1, 2, SwapOutcome::NothingChosen},
      {"nothing chosen, same record", SwapChoice{}, 2, 2, SwapOutcome::NothingChosen},
      {"same record", only(1), 3, 3, SwapOutcome::SameRecord},
  };
  // The empty choice on records 2 and 2 reports NothingChosen rather than SameRecord, so the
  // nothing-chosen check runs first.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    TestJournal j = makeJournal(ColumnSet::NonPayerTaxBase4, kFourRecords);
    const Cells before = cellsOf(*j.journal);
    EXPECT_EQ(swapRecordFields(j.set, *j.journal, j.companion.get(), c.a, c.b, c.choice), c.outcome);
    EXPECT_EQ(cellsOf(*j.journal), before);
  }

  TestJournal j = makeJournal(ColumnSet::NonPayerTaxBase4, kFourRecords);
  const Cells journalBefore = cellsOf(*j.journal);
  // The spare row is no record.
  EXPECT_THROW(swapRecordFields(j.set, *j.journal, j.companion.get(), 1, 5, only(1)), std::out_of_range);
  EXPECT_THROW(swapRecordFields(j.set, *j.journal, j.companion.get(), 0, 2, only(1)), std::out_of_range);
  // A tax-base set given no companion grid is refused.
  EXPECT_THROW(swapRecordFields(j.set, *j.journal, nullptr, 1, 2, only(1)), std::invalid_argument);
  // A cash cell that is no number stops the recomputation before anything is written.
  j.companion->setCell(kCashIncomeColumn, 3, "x");
  const Cells damaged = cellsOf(*j.companion);
  EXPECT_THROW(swapRecordFields(j.set, *j.journal, j.companion.get(), 1, 3, group(Income)), platform::ConversionError);
  EXPECT_EQ(cellsOf(*j.journal), journalBefore);
  EXPECT_EQ(cellsOf(*j.companion), damaged);
}

}  // namespace
}  // namespace kvelbor
