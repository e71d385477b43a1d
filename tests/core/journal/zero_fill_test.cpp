#include "journal/zero_fill.h"

#include <gtest/gtest.h>

#include "journal/column_sets.h"

namespace kvelbor {
namespace {

// Every layout: empty amount cells of the set's columns become "0" in every
// row, the spare row included; text (a blank too) stays; the number, date,
// document and text columns and every column beyond the set stay as they were.
TEST(ZeroFill, FillsExactlyTheEmptyAmountCellsOfItsSet) {
  constexpr int kWideGrid = 17;  // wider than any set
  for (const ColumnSetInfo& set : allColumnSets()) {
    SCOPED_TRACE(set.zeroFillButton);
    platform::StringGrid journal;
    journal.setColCount(kWideGrid);
    journal.setRowCount(3);  // two records and the spare row
    journal.setCell(4, 0, "12,5");
    journal.setCell(5, 1, " ");
    journal.setCell(1, 0, "");
    journal.setCell(3, 1, "text");

    zeroFill(set.set, journal);

    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < kWideGrid; ++col) {
        std::string expected;
        if (col == 4 && row == 0) expected = "12,5";
        else if (col == 5 && row == 1) expected = " ";
        else if (col == 3 && row == 1) expected = "text";
        else if (col >= 4 && col < set.columnCount) expected = "0";
        EXPECT_EQ(journal.cell(col, row), expected) << "column " << col << ", row " << row;
      }
    }
  }
}

TEST(ZeroFill, AJournalWithoutRecordsGetsZerosInItsSpareRow) {
  platform::StringGrid journal;
  journal.setColCount(8);
  journal.setRowCount(1);
  zeroFill(ColumnSet::NonPayerNonTax, journal);
  EXPECT_EQ(journal.rowTexts(0), (platform::StringGrid::RowTexts{"", "", "", "", "0", "0", "0", "0"}));
}

}  // namespace
}  // namespace kvelbor
