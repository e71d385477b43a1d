/*
 * Checks columnTotals, which sums each amount column of a journal grid over its record rows and
 * returns the sums keyed by the set's total field names. The last grid row is a spare row that
 * never counts. A record cell that does not convert makes the call throw
 * platform::ConversionError.
 */
#include "journal/column_totals.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace kvelbor {
namespace {

using platform::StringGrid;

// A journal of a set with two records and a spare row; amount column c holds
// "c,1" and "0,2" in the records and "999" in the spare row.
void fill(const ColumnSetInfo& set, StringGrid& journal) {
  journal.setColCount(set.columnCount);
  journal.setRowCount(3);
  for (const AmountColumn& column : set.amountColumns) {
    // Adding c,1 and 0,2 gives c,3, so a total that took in the 999 of the spare row, or another
    // column's cells, shows up at once.
    journal.setCell(column.column, 0, std::to_string(column.column) + ",1");
    journal.setCell(column.column, 1, "0,2");
    journal.setCell(column.column, 2, "999");
  }
}

TEST(ColumnTotals, EveryTotalFieldGetsItsColumnsSumOverTheRecords) {
  for (const ColumnSetInfo& set : allColumnSets()) {
    SCOPED_TRACE(set.zeroFillButton);
    FieldTexts expected;
    for (const AmountColumn& column : set.amountColumns)
      expected[std::string(column.totalField)] = std::to_string(column.column) + ",3";
    StringGrid journal;
    fill(set, journal);
    EXPECT_EQ(columnTotals(set.set, journal), expected);
  }
}

TEST(ColumnTotals, PayerNonTaxTotalsFollowTheirFieldsNotTheColumnOrder) {
  StringGrid journal;
  fill(columnSetInfo(ColumnSet::PayerNonTax), journal);
  const FieldTexts totals = columnTotals(ColumnSet::PayerNonTax, journal);
  // Each total names its column through its sum, so fields 1, 3, 5, 2 and 6 take columns 4, 5, 7,
  // 8 and 9.
  EXPECT_EQ(totals.at("penizeppn1"), "4,3");
  EXPECT_EQ(totals.at("penizeppn3"), "5,3");
  EXPECT_EQ(totals.at("penizeppn5"), "7,3");
  EXPECT_EQ(totals.at("penizeppn2"), "8,3");
  EXPECT_EQ(totals.at("penizeppn6"), "9,3");
}

TEST(ColumnTotals, AnEmptyJournalTotalsZeroAndABadCellGivesNothing) {
  StringGrid empty;
  empty.setColCount(9);
  empty.setRowCount(1);
  empty.setCell(4, 0, "junk");  // the spare row is never read
  const FieldTexts totals = columnTotals(ColumnSet::NonPayerTaxBase3, empty);
  EXPECT_EQ(totals.at("Penize1"), "0");
  EXPECT_EQ(totals.at("penize5"), "0");

  // Amounts use a decimal comma, so "1.5" fails like the empty, blank and letter cells.
  for (const char* bad : {"", " ", "abc", "1.5"}) {
    StringGrid journal;
    fill(columnSetInfo(ColumnSet::NonPayerNonTax), journal);
    journal.setCell(6, 1, bad);
    EXPECT_THROW(columnTotals(ColumnSet::NonPayerNonTax, journal), platform::ConversionError) << '"' << bad << '"';
  }
}

}  // namespace
}  // namespace kvelbor
