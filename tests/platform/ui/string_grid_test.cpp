/*
 * Tests the string grid's cells and current cell. Cells survive resizing only inside the area that
 * stays, reads outside the grid give "" and writes outside are ignored, and row heights and column
 * widths follow resizes. Moves by the user and by code ask onSelectCell first and, when allowed,
 * report as onClick, while size changes and row helpers move the current row without handlers.
 * Whole-row helpers, stable range-clamped sorting, permutation, bulk assignment, per-column
 * styling and the version counter, which every drawn change bumps, are covered too. Cells are
 * filled with their own "col:row" address, so a misplaced cell shows where it came from.
 */
#include "platform/ui/string_grid.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "test_desktop.h"

namespace kvelbor::platform {
namespace {

// For example, label(2, 1) is "2:1".
std::string label(int col, int row) { return std::to_string(col) + ":" + std::to_string(row); }

// Fills every cell with its own address.
void fillAddresses(StringGrid& grid) {
  for (int r = 0; r < grid.rowCount(); ++r)
    for (int c = 0; c < grid.colCount(); ++c) grid.setCell(c, r, label(c, r));
}

// Cells that hold their address when they existed since the fill, and "" otherwise.
void expectAddressesWithin(const StringGrid& grid, int keptCols, int keptRows) {
  for (int r = 0; r < grid.rowCount(); ++r)
    for (int c = 0; c < grid.colCount(); ++c)
      EXPECT_EQ(grid.cell(c, r), (c < keptCols && r < keptRows) ? label(c, r) : "") << label(c, r);
}

// Cells cut off by shrinking do not come back when the grid grows again: after 2 columns, columns
// 2 and 3 return empty, and the 0×0 step clamps to 1×1, keeping only "0:0".
TEST(StringGrid, HoldsExactlyItsCellsThroughEverySizeChange) {
  struct Step {
    int cols, rows;
    int keptCols, keptRows;  // the part of the first fill that must survive
  };
  const Step steps[] = {
      {4, 3, 4, 3},  // the filled size
      {2, 3, 2, 3},  // fewer columns: columns 2, 3 are gone
      {4, 3, 2, 3},  // and come back empty
      {4, 1, 2, 1},  // fewer rows
      {4, 5, 2, 1},  // more rows: new ones are empty
      {0, 0, 1, 1},  // never below one row and one column
      {6, 6, 1, 1},
  };
  StringGrid grid;
  grid.setColCount(4);
  grid.setRowCount(3);
  fillAddresses(grid);
  for (const Step& s : steps) {
    SCOPED_TRACE(label(s.cols, s.rows));
    grid.setColCount(s.cols);
    grid.setRowCount(s.rows);
    EXPECT_EQ(grid.colCount(), std::max(s.cols, 1));
    EXPECT_EQ(grid.rowCount(), std::max(s.rows, 1));
    expectAddressesWithin(grid, s.keptCols, s.keptRows);
  }
}

TEST(StringGrid, ReadsOutsideAreEmptyAndWritesOutsideAreIgnored) {
  StringGrid grid;
  grid.setColCount(16);
  grid.setRowCount(2);
  fillAddresses(grid);
  const struct {
    int col, row;
  } outside[] = {{16, 0}, {-1, 0}, {0, 2}, {0, -1}, {100, 100}};
  for (const auto& o : outside) {
    grid.setCell(o.col, o.row, "x");
    EXPECT_EQ(grid.cell(o.col, o.row), "") << label(o.col, o.row);
  }
  // Nothing leaked in: growing shows only empty new cells.
  grid.setColCount(17);
  grid.setRowCount(3);
  expectAddressesWithin(grid, 16, 2);
}

// New rows take the default height of 19. The 30 of row 2 is lost when shrinking to 2 rows, and
// regrowing gives 19. The width 98 of column 1 is lost in the same way, and the column returns at
// the grid's 50.
TEST(StringGrid, RowHeightsAndColumnWidthsFollowTheSize) {
  StringGrid grid;
  grid.setDefaultRowHeight(19);
  grid.setRowCount(3);
  grid.setRowHeight(1, 0);  // hidden
  grid.setRowHeight(2, 30);
  grid.setRowCount(5);
  EXPECT_EQ((std::vector<int>{grid.rowHeight(0), grid.rowHeight(1), grid.rowHeight(2), grid.rowHeight(3),
                              grid.rowHeight(4)}),
            (std::vector<int>{19, 0, 30, 19, 19}));
  grid.setRowCount(2);
  grid.setRowCount(3);
  EXPECT_EQ(grid.rowHeight(1), 0);
  EXPECT_EQ(grid.rowHeight(2), 19);  // the 30 went with its row
  grid.setRowHeight(7, 5);           // outside: ignored
  EXPECT_EQ(grid.rowHeight(7), 19);

  grid.setColCount(2);
  grid.setColWidth(1, 98);
  grid.setColCount(1);
  grid.setColCount(3);
  EXPECT_EQ((std::vector<int>{grid.colWidth(0), grid.colWidth(1), grid.colWidth(2)}),
            (std::vector<int>{50, 50, 50}));
}

// Records the handlers a grid runs.
struct GridLog {
  std::vector<std::string> events;
  // -1 matches no row, so nothing is refused.
  int refusedRow = -1;

  void attach(StringGrid& grid) {
    grid.onSelectCell = [this](Component*, int col, int row, bool& canSelect) {
      events.push_back("select " + label(col, row));
      if (row == refusedRow) canSelect = false;
    };
    grid.onClick = [this](Component*) { events.push_back("click"); };
    grid.onDblClick = [this](Component*) { events.push_back("dblclick"); };
  }
};

// A journal-like grid: 10 rows, the last one refused like the spare row.
struct StringGridJournal : ::testing::Test {
  StringGrid grid;
  GridLog log;

  void SetUp() override {
    grid.setColCount(4);
    grid.setRowCount(10);
    grid.setRowSelect(true);
    grid.setVisibleRowCount(3);
    log.refusedRow = 9;
  }
  // The row is set before the log is attached, so the starting position leaves no events.
  void start(int row) {
    grid.setRow(row);
    log.attach(grid);
  }
  void press(int key) {
    int k = key;
    EXPECT_TRUE(grid.controlKeyDown(k, 0));
  }
};

// A move to another cell asks onSelectCell, then reports onClick; a move onto the current cell
// only clicks. A refused row keeps the grid where it was but still reports the click, and a click
// outside the cells does nothing. Page Down moves 3 rows (2 to 5). When End or Page Down lands on
// refused row 9, the grid asks again for row 8 and settles there. Moves from code act like user
// moves, except that a refused row gives no click and an index outside the grid throws
// GridIndexError.
TEST_F(StringGridJournal, EveryWayOfMovingAsksFirstAndReportsAsAClick) {
  using Events = std::vector<std::string>;
  struct Case {
    const char* name;
    int startRow;
    std::function<void(StringGridJournal&)> act;
    int row, col;
    Events events;
  };
  const Case cases[] = {
      {"click on another row", 2, [](StringGridJournal& t) { t.grid.userClickCell(1, 5); }, 5, 1,
       {"select 1:5", "click"}},
      {"click on the current cell", 2, [](StringGridJournal& t) { t.grid.userClickCell(0, 2); }, 2, 0, {"click"}},
      {"click on a refused row", 2, [](StringGridJournal& t) { t.grid.userClickCell(3, 9); }, 2, 0,
       {"select 3:9", "click"}},
      {"click outside the cells", 2, [](StringGridJournal& t) { t.grid.userClickCell(0, 10); }, 2, 0, {}},
      {"down", 2, [](StringGridJournal& t) { t.press(vk::Down); }, 3, 0, {"select 0:3", "click"}},
      {"up", 2, [](StringGridJournal& t) { t.press(vk::Up); }, 1, 0, {"select 0:1", "click"}},
      {"down onto the refused row", 8, [](StringGridJournal& t) { t.press(vk::Down); }, 8, 0,
       {"select 0:9", "click"}},
      {"down on the last row", 9, [](StringGridJournal& t) { t.press(vk::Down); }, 9, 0, {"click"}},
      {"up on the first row", 0, [](StringGridJournal& t) { t.press(vk::Up); }, 0, 0, {"click"}},
      {"page down", 2, [](StringGridJournal& t) { t.press(vk::Next); }, 5, 0, {"select 0:5", "click"}},
      {"page up stops at the top", 2, [](StringGridJournal& t) { t.press(vk::Prior); }, 0, 0,
       {"select 0:0", "click"}},
      {"home", 4, [](StringGridJournal& t) { t.press(vk::Home); }, 0, 0, {"select 0:0", "click"}},
      {"end stops above the refused row", 4, [](StringGridJournal& t) { t.press(vk::End); }, 8, 0,
       {"select 0:9", "select 0:8", "click"}},
      {"page down stops above the refused row", 7, [](StringGridJournal& t) { t.press(vk::Next); }, 8, 0,
       {"select 0:9", "select 0:8", "click"}},
      {"end on the row above the refused one", 8, [](StringGridJournal& t) { t.press(vk::End); }, 8, 0,
       {"select 0:9", "click"}},
      {"code sets another row", 2, [](StringGridJournal& t) { t.grid.setRow(6); }, 6, 0, {"select 0:6", "click"}},
      {"code sets the current row", 2, [](StringGridJournal& t) { t.grid.setRow(2); }, 2, 0, {}},
      {"code sets a refused row", 2, [](StringGridJournal& t) { t.grid.setRow(9); }, 2, 0, {"select 0:9"}},
      {"code sets another column", 2, [](StringGridJournal& t) { t.grid.setCol(3); }, 2, 3, {"select 3:2", "click"}},
      {"code sets a row outside", 2,
       [](StringGridJournal& t) { EXPECT_THROW(t.grid.setRow(10), GridIndexError); }, 2, 0, {}},
      {"double click", 2,
       [](StringGridJournal& t) {
         t.grid.userClickCell(0, 4);
         t.grid.userDblClickCell(0, 4);
       },
       4, 0, {"select 0:4", "click", "dblclick"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The handlers are cleared before col and row are reset, so the reset leaves no events; start
    // attaches them again.
    grid.onSelectCell = nullptr;
    grid.onClick = nullptr;
    grid.setCol(0);
    log.events.clear();
    start(c.startRow);
    c.act(*this);
    EXPECT_EQ(grid.row(), c.row);
    EXPECT_EQ(grid.col(), c.col);
    EXPECT_EQ(log.events, c.events);
  }
}

// Left and Right in row-select mode, Delete, Return and letters are not handled, so controlKeyDown
// returns false and the keys go to other handlers.
TEST_F(StringGridJournal, KeysOtherThanRowMovesAreLeftToOthers) {
  start(2);
  for (int key : {vk::Left, vk::Right, vk::Delete, vk::Return, int{'A'}}) {
    int k = key;
    EXPECT_FALSE(grid.controlKeyDown(k, 0)) << key;
  }
  EXPECT_TRUE(log.events.empty());
  EXPECT_FALSE(grid.editorMode());
}

TEST_F(StringGridJournal, ADisabledGridIgnoresTheMouse) {
  start(2);
  grid.setEnabled(false);
  grid.userClickCell(0, 4);
  grid.userDblClickCell(0, 4);
  EXPECT_EQ(grid.row(), 2);
  EXPECT_TRUE(log.events.empty());
}

// Without a popup menu a right click does nothing. With one, the desktop records the menu together
// with the grid, onPopup sees the current row unchanged, and no select or click runs. A disabled
// grid opens nothing.
TEST(StringGrid, ARightClickOnlyOpensThePopupMenu) {
  testing::TestDesktop desktop;
  Application app(desktop);
  Form& form = app.createForm<Form>("main");
  form.show();
  StringGrid& grid = form.make<StringGrid>("prehled");
  grid.setRowCount(5);
  grid.setRow(2);
  GridLog log;
  log.attach(grid);

  grid.userRightClick();  // no menu: nothing at all
  EXPECT_TRUE(desktop.popups.empty());

  PopupMenu& menu = form.make<PopupMenu>("PopupMenu1");
  int rowWhenOpened = -1;
  menu.onPopup = [&](Component*) { rowWhenOpened = grid.row(); };
  grid.setPopupMenu(&menu);
  grid.userRightClick();
  ASSERT_EQ(desktop.popups.size(), 1u);
  EXPECT_EQ(desktop.popups[0].first, &menu);
  EXPECT_EQ(desktop.popups[0].second, &grid);
  EXPECT_EQ(rowWhenOpened, 2);
  EXPECT_EQ(grid.row(), 2);
  EXPECT_TRUE(log.events.empty());

  grid.setEnabled(false);
  grid.userRightClick();
  EXPECT_EQ(desktop.popups.size(), 1u);
}

// An exception from a handler run by user input is shown as an error report carrying its text, and
// the move to row 3 stays done.
TEST(StringGrid, AnErrorInAHandlerOfTheUserReachesTheErrorReport) {
  testing::TestDesktop desktop;
  Application app(desktop);
  Form& form = app.createForm<Form>("main");
  form.show();
  StringGrid& grid = form.make<StringGrid>("prehled");
  grid.onClick = [](Component*) { throw ConversionError("\"\" není platné celé číslo."); };
  grid.userClickCell(0, 3);
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "\"\" není platné celé číslo.");
  EXPECT_EQ(grid.row(), 3) << "the move happened before the handler failed";
}

TEST_F(StringGridJournal, SizeChangesAndRowHelpersMoveTheCurrentRowSilently) {
  struct Case {
    const char* name;
    int startRow;
    std::function<void(StringGrid&)> act;
    int row, rowCount;
  };
  // Shrinking below the current row moves it to the new last row (7 becomes 3 with 4 rows).
  // Deleting the current last row of 9 leaves row 7. Deleting a row above keeps the index 5, so
  // the row under it is now a different one.
  const Case cases[] = {
      {"shrink below the current row", 7, [](StringGrid& g) { g.setRowCount(4); }, 3, 4},
      {"shrink above the current row", 2, [](StringGrid& g) { g.setRowCount(4); }, 2, 4},
      {"grow", 7, [](StringGrid& g) { g.setRowCount(40); }, 7, 40},
      {"delete the current last row", 8, [](StringGrid& g) { g.setRowCount(9), g.deleteRow(8); }, 7, 8},
      {"delete a row above", 5, [](StringGrid& g) { g.deleteRow(1); }, 5, 9},
      {"clear, write, sort", 5,
       [](StringGrid& g) {
         g.clearRow(5);
         g.setRowTexts(5, {"x"});
         g.sortRows(0, 9, [](const auto& a, const auto& b) { return a[0].compare(b[0]); });
       },
       5, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid.onSelectCell = nullptr;
    grid.onClick = nullptr;
    // Earlier cases shrink or grow the grid, so each case starts again from 10 rows.
    grid.setRowCount(10);
    start(c.startRow);
    log.events.clear();
    c.act(grid);
    EXPECT_EQ(grid.row(), c.row);
    EXPECT_EQ(grid.rowCount(), c.rowCount);
    EXPECT_TRUE(log.events.empty());
  }
}

TEST_F(StringGridJournal, SettingTheRowScrollsItIntoView) {
  grid.setRowCount(100);
  grid.setVisibleRowCount(10);
  log.refusedRow = -1;
  // With 10 rows visible, setRow scrolls as little as it can: row 50 from the top gives top 41 (50
  // - 10 + 1), rows 45 and 41 are already in view, row 40 above the view becomes the top, and row
  // 15 below the view 5..14 gives top 6.
  const struct {
    int row, topRow;
  } steps[] = {{50, 41}, {45, 41}, {41, 41}, {40, 40}, {5, 5}, {14, 5}, {15, 6}};
  for (const auto& s : steps) {
    grid.setRow(s.row);
    EXPECT_EQ(grid.topRow(), s.topRow) << s.row;
  }
  grid.setTopRow(80);  // the user scrolled away
  // Setting the row that is already current still scrolls it back into view, with 15 at the top.
  grid.setRow(15);     // the current row again still brings it back
  EXPECT_EQ(grid.topRow(), 15);
  // Asked to show the current row, the grid scrolls to it and moves nothing.
  grid.setTopRow(80);
  log.events.clear();
  grid.showCurrentRow();
  EXPECT_EQ(grid.topRow(), 15);
  EXPECT_EQ(grid.row(), 15);
  EXPECT_TRUE(log.events.empty());
  grid.setRowCount(10);
  // Shrinking the grid pulls the top row back inside the remaining rows.
  EXPECT_LE(grid.topRow(), 9);
}

// rowTexts of a row outside the grid gives one "" per column. setRowTexts empties the cells it has
// no text for, drops texts beyond the last column and ignores rows outside the grid. deleteRow
// shifts later rows up, and a one-row grid keeps its single row but emptied.
TEST(StringGrid, WholeRowHelpers) {
  StringGrid grid;
  grid.setColCount(3);
  grid.setRowCount(4);
  fillAddresses(grid);

  EXPECT_EQ(grid.rowTexts(1), (StringGrid::RowTexts{"0:1", "1:1", "2:1"}));
  EXPECT_EQ(grid.rowTexts(9), (StringGrid::RowTexts{"", "", ""}));

  grid.setRowTexts(0, {"a"});  // the rest of the row is emptied
  grid.setRowTexts(2, {"p", "q", "r", "s"});  // the fourth text has no cell
  grid.setRowTexts(4, {"lost"});
  grid.clearRow(3);
  EXPECT_EQ(grid.rowTexts(0), (StringGrid::RowTexts{"a", "", ""}));
  EXPECT_EQ(grid.rowTexts(2), (StringGrid::RowTexts{"p", "q", "r"}));
  EXPECT_EQ(grid.rowTexts(3), (StringGrid::RowTexts{"", "", ""}));

  grid.deleteRow(0);
  EXPECT_EQ(grid.rowCount(), 3);
  EXPECT_EQ(grid.rowTexts(0), (StringGrid::RowTexts{"0:1", "1:1", "2:1"}));
  EXPECT_EQ(grid.rowTexts(1), (StringGrid::RowTexts{"p", "q", "r"}));
  // Regrowing adds an empty row; the texts of the deleted row are gone.
  grid.setRowCount(4);  // the row that went does not come back
  EXPECT_EQ(grid.rowTexts(3), (StringGrid::RowTexts{"", "", ""}));

  StringGrid single;
  single.setRowCount(1);
  single.setCell(0, 0, "x");
  single.deleteRow(0);
  EXPECT_EQ(single.rowCount(), 1);
  EXPECT_EQ(single.cell(0, 0), "");
}

// Heights stay with positions: the 0 of row 3 leaves with that position and does not move up to
// row 2.
TEST(StringGrid, DeletingARowKeepsTheHeightsInPlace) {
  StringGrid grid;
  grid.setDefaultRowHeight(19);
  grid.setRowCount(4);
  grid.setRowHeight(3, 0);
  grid.deleteRow(1);
  EXPECT_EQ((std::vector<int>{grid.rowHeight(0), grid.rowHeight(1), grid.rowHeight(2)}),
            (std::vector<int>{19, 19, 19}));
}

// Rows of two columns: a key and the row's original position.
void fillKeyed(StringGrid& grid, const std::vector<std::string>& keys) {
  grid.setColCount(2);
  grid.setRowCount(static_cast<int>(keys.size()));
  for (int r = 0; r < grid.rowCount(); ++r) {
    grid.setCell(0, r, keys[static_cast<std::size_t>(r)]);
    grid.setCell(1, r, std::to_string(r));
  }
}

std::vector<std::string> column(const StringGrid& grid, int col) {
  std::vector<std::string> out;
  for (int r = 0; r < grid.rowCount(); ++r) out.emplace_back(grid.cell(col, r));
  return out;
}

// Returns negative, zero or positive by the first cell, so equal keys compare as 0.
int byKey(const StringGrid::RowTexts& a, const StringGrid::RowTexts& b) { return a[0].compare(b[0]); }

TEST(StringGrid, SortsRowsStablyWithinTheRange) {
  struct Case {
    int first, last;
    std::vector<std::string> order;  // original positions after the sort
  };
  const std::vector<std::string> keys = {"c", "a", "b", "a", "c", "a"};
  // With keys c,a,b,a,c,a, a full sort keeps the three a's in their original order 1,3,5, then b
  // at 2, then the c's at 0 and 4. Sorting 2..4 orders b,a,c into a(3),b(2),c(4). Bounds outside
  // the grid are clamped, and first > last sorts nothing.
  const Case cases[] = {
      {0, 5, {"1", "3", "5", "2", "0", "4"}},
      {2, 4, {"0", "1", "3", "2", "4", "5"}},
      {-3, 99, {"1", "3", "5", "2", "0", "4"}},  // clamped to the grid
      {4, 2, {"0", "1", "2", "3", "4", "5"}},    // empty range
  };
  for (const Case& c : cases) {
    StringGrid grid;
    fillKeyed(grid, keys);
    grid.sortRows(c.first, c.last, byKey);
    EXPECT_EQ(column(grid, 1), c.order) << c.first << ".." << c.last;
  }
}

TEST(StringGrid, AThrowingComparatorLeavesEveryRowInPlace) {
  const std::vector<std::string> keys = {"d", "c", "b", "a", "e", "f", "g"};
  // Whether the comparator throws on its 1st, 3rd or 8th call, the rows keep their order and the
  // version does not move.
  for (int throwAt : {1, 3, 8}) {
    StringGrid grid;
    fillKeyed(grid, keys);
    const auto version = grid.version();
    int calls = 0;
    EXPECT_THROW(grid.sortRows(0, 6,
                               [&](const auto& a, const auto& b) {
                                 if (++calls == throwAt) throw std::runtime_error("bad amount");
                                 return byKey(a, b);
                               }),
                 std::runtime_error);
    EXPECT_EQ(column(grid, 0), keys) << throwAt;
    EXPECT_EQ(grid.version(), version);
  }
}

// Rows move to their new places with their cells; heights, the current row
// and every row outside the range stay.
TEST(StringGrid, PermutesRowsInPlace) {
  // order[i] names which row of the range, counted from first, moves to position first + i. With
  // first 1 and order 1,0,3,2, positions 1..4 receive rows 2,1,4,3. An order that runs past the
  // last row moves nothing. Row 1's height of 0 and the current row 3 stay where they were.
  const struct {
    int first;
    std::vector<std::size_t> order;
    std::vector<std::string> rows;  // original rows after the move
  } cases[] = {
      {0, {2, 0, 1, 3, 4, 5}, {"2", "0", "1", "3", "4", "5"}},
      {0, {5, 4, 3, 2, 1, 0}, {"5", "4", "3", "2", "1", "0"}},
      {1, {1, 0, 3, 2}, {"0", "2", "1", "4", "3", "5"}},  // two cycles
      {4, {0, 1, 2}, {"0", "1", "2", "3", "4", "5"}},     // does not fit: nothing moves
  };
  for (const auto& c : cases) {
    StringGrid grid;
    grid.setColCount(3);
    grid.setRowCount(6);
    fillAddresses(grid);
    grid.setRowHeight(1, 0);
    grid.setRow(3);
    grid.permuteRows(c.first, c.order);
    for (int r = 0; r < 6; ++r) {
      const int from = std::stoi(c.rows[static_cast<std::size_t>(r)]);
      EXPECT_EQ(grid.rowTexts(r), (StringGrid::RowTexts{label(0, from), label(1, from), label(2, from)})) << r;
    }
    EXPECT_EQ(grid.rowHeight(1), 0);
    EXPECT_EQ(grid.row(), 3);
  }
}

// Handing over all cells at once sizes the grid as setColCount and
// setRowCount would: texts that do not fill it are padded, surplus dropped.
TEST(StringGrid, TakesAllItsCellsAtOnce) {
  StringGrid grid;
  grid.setRowCount(3);
  grid.setRowHeight(1, 0);
  grid.setRow(2);
  // Texts fill row by row: a and b go to row 0, c and an empty cell to row 1.
  grid.assignCells(2, 2, {"a", "b", "c"});
  EXPECT_EQ(grid.colCount(), 2);
  ASSERT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(grid.rowTexts(0), (StringGrid::RowTexts{"a", "b"}));
  EXPECT_EQ(grid.rowTexts(1), (StringGrid::RowTexts{"c", ""}));
  EXPECT_EQ(grid.rowHeight(1), 0) << "an existing row keeps its height";
  EXPECT_EQ(grid.row(), 1) << "a current row beyond the grid becomes the last";

  // One column and three rows take x, y and z, and "surplus" finds no cell; new row 2 gets the
  // default height.
  grid.assignCells(1, 3, {"x", "y", "z", "surplus"});
  EXPECT_EQ(grid.rowTexts(2), (StringGrid::RowTexts{"z"}));
  EXPECT_EQ(grid.rowHeight(2), grid.defaultRowHeight());
  EXPECT_EQ(grid.cell(0, 3), "");
}

TEST(StringGrid, AnInconsistentComparatorStillKeepsEveryRow) {
  std::vector<std::string> keys;
  for (int i = 0; i < 200; ++i) keys.push_back(std::to_string(i % 7));
  StringGrid grid;
  fillKeyed(grid, keys);
  std::mt19937 random(7);
  // The seeded random comparator returns -1, 0 or 1 with no consistent order; both lists are
  // sorted as strings, so the check only asks that every original row is present exactly once.
  grid.sortRows(0, 199, [&](const auto&, const auto&) { return static_cast<int>(random() % 3) - 1; });
  auto positions = column(grid, 1);
  std::sort(positions.begin(), positions.end());
  std::vector<std::string> expected;
  for (int i = 0; i < 200; ++i) expected.push_back(std::to_string(i));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(positions, expected);
}

// An alignment or colour set on a column overrides the grid's own, other columns fall back to it,
// and nullopt removes the override.
TEST(StringGrid, ColumnsMayAlignAndColourOnTheirOwn) {
  StringGrid grid;
  grid.setAlignment(Alignment::Center);
  grid.setColor(clWhite);
  grid.setColumnAlignment(1, Alignment::Right);
  grid.setColumnColor(3, clRed);
  EXPECT_EQ(grid.columnAlignment(0), Alignment::Center);
  EXPECT_EQ(grid.columnAlignment(1), Alignment::Right);
  EXPECT_EQ(grid.columnColor(2), clWhite);
  EXPECT_EQ(grid.columnColor(3), clRed);
  grid.setColumnAlignment(1, std::nullopt);
  EXPECT_EQ(grid.columnAlignment(1), Alignment::Center);
}

TEST(StringGrid, EveryChangeOfWhatIsDrawnMovesTheVersion) {
  const std::vector<std::pair<const char*, std::function<void(StringGrid&)>>> changes = {
      {"cell", [](StringGrid& g) { g.setCell(1, 1, "x"); }},
      {"columns", [](StringGrid& g) { g.setColCount(9); }},
      {"rows", [](StringGrid& g) { g.setRowCount(9); }},
      {"row texts", [](StringGrid& g) { g.setRowTexts(0, {"a"}); }},
      {"clear row", [](StringGrid& g) { g.clearRow(0); }},
      {"delete row", [](StringGrid& g) { g.deleteRow(0); }},
      {"sort", [](StringGrid& g) { g.sortRows(0, 4, byKey); }},
      {"row height", [](StringGrid& g) { g.setRowHeight(0, 0); }},
      {"default row height", [](StringGrid& g) { g.setDefaultRowHeight(19); }},
      {"column width", [](StringGrid& g) { g.setColWidth(0, 90); }},
      {"alignment", [](StringGrid& g) { g.setAlignment(Alignment::Right); }},
      {"column colour", [](StringGrid& g) { g.setColumnColor(0, clRed); }},
  };
  StringGrid grid;
  // The changes run one after another on the same grid, and each must raise the version strictly.
  for (const auto& [name, change] : changes) {
    const auto before = grid.version();
    change(grid);
    EXPECT_GT(grid.version(), before) << name;
  }
}

TEST(StringGrid, AJournalOfAHundredThousandRowsKeepsItsCellsThroughResizing) {
  constexpr int kRows = 100'000;
  StringGrid grid;
  grid.setColCount(15);
  grid.setRowCount(kRows);
  // With 16 > 15 columns, r * 16 + c is distinct for every cell, for example column 2 of row 1
  // gives 18.
  auto text = [](int c, int r) { return std::to_string(r * 16 + c); };
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < 15; ++c) grid.setCell(c, r, text(c, r));

  // Every cell compared; a single expectation per check keeps the failure output short.
  auto mismatches = [&](int keptCols, int keptRows) {
    int bad = 0;
    for (int r = 0; r < grid.rowCount(); ++r)
      for (int c = 0; c < grid.colCount(); ++c)
        if (grid.cell(c, r) != ((c < keptCols && r < keptRows) ? text(c, r) : "")) ++bad;
    return bad;
  };
  grid.setColCount(9);
  EXPECT_EQ(mismatches(9, kRows), 0);
  grid.setColCount(15);
  EXPECT_EQ(mismatches(9, kRows), 0);
  // Halving the rows drops rows 50,000 and later, and growing to 100,001 brings them back empty,
  // so only the first 50,000 rows of columns 0..8 keep their texts.
  grid.setRowCount(kRows / 2);
  grid.setRowCount(kRows + 1);
  EXPECT_EQ(grid.rowCount(), kRows + 1);
  EXPECT_EQ(mismatches(9, kRows / 2), 0);
  grid.deleteRow(0);
  // After deleting row 0 every row has moved up by one, so row 0 now holds what was row 1.
  EXPECT_EQ(grid.cell(8, 0), text(8, 1));
  EXPECT_EQ(grid.rowCount(), kRows);
}

}  // namespace
}  // namespace kvelbor::platform
