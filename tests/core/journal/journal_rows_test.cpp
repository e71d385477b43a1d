#include "journal/journal_rows.h"

#include <gtest/gtest.h>

#include "platform/ui/events.h"

namespace kvelbor {
namespace {

using platform::StringGrid;

TEST(JournalRows, RenumberingWritesOneToNIntoColumnZeroOnly) {
  StringGrid journal;
  journal.setColCount(5);
  journal.setRowCount(4);  // three records and the spare row
  const StringGrid::RowTexts rows[] = {
      {"7", "01.02.2024", "D1", "a", "10"},
      {"", "02.02.2024", "D2", "b", "20"},
      {"x", "03.02.2024", "D3", "c", "30"},
      {"1", "", "", "", "0"},
  };
  for (int r = 0; r < 4; ++r) journal.setRowTexts(r, rows[r]);

  renumberJournal(journal);

  for (int r = 0; r < 4; ++r) {
    StringGrid::RowTexts expected = rows[r];
    expected[0] = std::to_string(r + 1);
    EXPECT_EQ(journal.rowTexts(r), expected);
  }
  EXPECT_EQ(recordCount(journal), 3);
}

TEST(JournalRows, TheSpareRowIsNeverSelectable) {
  const struct {
    int rows;
    int row;
    bool selectable;
  } cases[] = {
      {1, 0, false},  // empty journal: row 0 is the spare row
      {2, 0, true},  {2, 1, false}, {5, 0, true}, {5, 3, true}, {5, 4, false},
  };
  for (const auto& c : cases) {
    StringGrid journal;
    journal.setRowCount(c.rows);
    EXPECT_EQ(canSelectRow(journal, c.row), c.selectable) << c.rows << " rows, row " << c.row;
    EXPECT_EQ(hasRecords(journal), c.rows > 1);
  }
}

// Wired as the grid's selection handler, the rule keeps the keyboard off the
// spare row: Down and End on the last record leave it current.
TEST(JournalRows, KeyboardMovesStopAtTheLastRecord) {
  StringGrid journal;
  journal.setRowCount(4);
  journal.onSelectCell = [&journal](platform::Component*, int, int row, bool& canSelect) {
    canSelect = canSelectRow(journal, row);
  };
  journal.setRow(2);
  for (int key : {platform::vk::Down, platform::vk::End, platform::vk::Next}) {
    int k = key;
    journal.controlKeyDown(k, 0);
    EXPECT_EQ(journal.row(), 2) << key;
  }
  journal.setRow(3);
  EXPECT_EQ(journal.row(), 2);
  journal.userClickCell(1, 3);
  EXPECT_EQ(journal.row(), 2);
  journal.userClickCell(1, 0);
  EXPECT_EQ(journal.row(), 0);
}

}  // namespace
}  // namespace kvelbor
