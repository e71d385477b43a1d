/*
 * Checks moveRecord, which takes one journal record out of its row and puts it at another, against
 * a plain reordering of a list. The expected journal is the old grid reordered and renumbered. The
 * expected companion grid is a fresh build of the reordered records, so its cash and bank cells
 * and its running balances must travel with the record. Other tests cover a balance below zero, a
 * move onto the same row, refused moves that leave both grids untouched, and a companion grid
 * shorter than the journal.
 */
#include "exchange/record_move.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/exchange/journal_fixture.h"
#include "platform/errors.h"

namespace kvelbor {
namespace {

using namespace kvelbor::testing;
using enum Side;

const std::vector<TestRecord> kFiveRecords = {
    {Expense, "350"}, {Income, "200"}, {Income, "100", true}, {Expense, "50", true}, {Income, "70"}};

// The records' order after moving record `from` to `to`, done the plain way.
template <typename T>
std::vector<T> moved(std::vector<T> items, int from, int to) {
  // Positions are 1-based. The item is erased before it is inserted into the shortened list, so it
  // ends exactly at position `to`: {a,b,c,d,e} with 2 -> 4 gives {a,c,d,b,e}.
  T item = items[static_cast<std::size_t>(from - 1)];
  items.erase(items.begin() + (from - 1));
  items.insert(items.begin() + (to - 1), item);
  return items;
}

TEST(RecordMove, MovesDownUpAndOntoItselfInEverySetWithTheCompanionRowsAndBalances) {
  const struct {
    int from, to;
  } moves[] = {{2, 4}, {4, 2}, {1, 5}, {5, 1}, {3, 4}, {4, 3}, {3, 3}};
  for (const ColumnSetInfo& set : allColumnSets()) {
    for (const auto& m : moves) {
      SCOPED_TRACE(std::string(set.grid) + " " + std::to_string(set.columnCount) + " columns: " +
                   std::to_string(m.from) + " -> " + std::to_string(m.to));
      TestJournal j = makeJournal(set.set, kFiveRecords);
      const Cells before = cellsOf(*j.journal);
      // The records in their new order, numbered anew; the spare row stays.
      Cells expected = moved(Cells(before.begin(), before.end() - 1), m.from, m.to);
      expected.push_back(before.back());
      for (std::size_t row = 0; row < expected.size(); ++row) expected[row][0] = std::to_string(row + 1);

      const MoveOutcome outcome = moveRecord(*j.journal, j.companion.get(), m.from, m.to);
      EXPECT_EQ(outcome, m.from == m.to ? MoveOutcome::SameRow : MoveOutcome::Moved);
      EXPECT_EQ(cellsOf(*j.journal), expected);
      if (j.companion) {
        // The companion holds nothing derived from the row, so a fresh build of the reordered
        // records is exactly what the moved grid must show.
        EXPECT_EQ(cellsOf(*j.companion), cellsOf(*makeJournal(set.set, moved(kFiveRecords, m.from, m.to)).companion));
      }
    }
  }
}

TEST(RecordMove, TwoRecordsChangePlacesAndTheFirstExpenseRunsBelowZero) {
  TestJournal j = makeJournal(ColumnSet::PayerTaxBase, {{Income, "500"}, {Expense, "350"}});
  ASSERT_EQ(moveRecord(*j.journal, j.companion.get(), 2, 1), MoveOutcome::Moved);
  EXPECT_EQ(columnOf(*j.journal, 0, 3), (std::vector<std::string>{"1", "2", "3"}));
  // The expense now comes first: its column-5 cell reads 350, and the income's reads "0".
  EXPECT_EQ(columnOf(*j.journal, 5, 2), (std::vector<std::string>{"350", "0"}));
  // The cash balance goes -350, then -350 + 500 = 150; nothing holds it at zero.
  EXPECT_EQ(columnOf(*j.companion, kCashBalanceColumn, 2), (std::vector<std::string>{"-350", "150"}));
}

TEST(RecordMove, TheSameRowOnlyRenumbers) {
  TestJournal j = makeJournal(ColumnSet::NonPayerNonTax, kFiveRecords);
  // Record 3's number and the spare row's number are spoiled first, so the check shows that a
  // same-row call still rewrites column 0 in all six rows.
  j.journal->setCell(0, 2, "9");
  j.journal->setCell(0, 5, "");
  ASSERT_EQ(moveRecord(*j.journal, nullptr, 4, 4), MoveOutcome::SameRow);
  EXPECT_EQ(columnOf(*j.journal, 0, 6), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
}

TEST(RecordMove, RefusedMovesLeaveTheGridsAsTheyWere) {
  TestJournal j = makeJournal(ColumnSet::NonPayerTaxBase5, kFiveRecords);
  const Cells journalBefore = cellsOf(*j.journal);
  // The spare row is no record.
  EXPECT_THROW(moveRecord(*j.journal, j.companion.get(), 5, 6), std::out_of_range);
  EXPECT_THROW(moveRecord(*j.journal, j.companion.get(), 0, 3), std::out_of_range);
  // Row 4 is record 5, outside the span 1..3 that is being moved, yet the bad cell still refuses
  // the move.
  j.companion->setCell(kBankExpenseColumn, 4, "abc");
  const Cells companionBefore = cellsOf(*j.companion);
  EXPECT_THROW(moveRecord(*j.journal, j.companion.get(), 1, 3), platform::ConversionError);
  EXPECT_EQ(cellsOf(*j.journal), journalBefore);
  EXPECT_EQ(cellsOf(*j.companion), companionBefore);
}

TEST(RecordMove, AShortCompanionGridGrowsToTheJournalInsteadOfLosingARow) {
  TestJournal j = makeJournal(ColumnSet::NonPayerTaxBase3, kFiveRecords);
  // This cut drops the cells of records 4 and 5 and of the spare row. Record 1, a cash expense of
  // 350, must land in row index 4, and record 2 (cash income 200) rises to row 0.
  j.companion->setRowCount(3);
  ASSERT_EQ(moveRecord(*j.journal, j.companion.get(), 1, 5), MoveOutcome::Moved);
  EXPECT_EQ(j.companion->rowCount(), 6);
  // Rows 4 and 5 had no cash and bank cells; the first record's now stand in row 5.
  EXPECT_EQ(j.companion->cell(kCashExpenseColumn, 4), "350");
  EXPECT_EQ(j.companion->cell(kCashIncomeColumn, 0), "200");
}

}  // namespace
}  // namespace kvelbor
