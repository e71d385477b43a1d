#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QScrollBar>
#include <QTest>

#include "desktop_fixture.h"
#include "platform/ui/menu.h"
#include "platform/ui/string_grid.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;

class GridMirrorTest : public testing::DesktopTest {
 protected:
  GridMirrorTest() {
    form.setClientWidth(400);
    form.setClientHeight(300);
    grid.setBounds(0, 0, 400, 300);
    grid.setColCount(3);
    grid.setDefaultRowHeight(19);
    grid.setRowSelect(true);
  }

  QTableView* view() { return widgetOf<QTableView>(grid); }

  Form& form = app.createForm<Form>("Form1");
  StringGrid& grid = form.make<StringGrid>("Grid1");
};

// A large journal: the view reads cells on demand, scrolls with the current
// row and holds no widget per cell.
TEST_F(GridMirrorTest, HundredThousandRowsScrollWithoutWidgetsPerCell) {
  constexpr int rows = 100000;
  grid.setRowCount(rows);
  for (int r = 0; r < rows; ++r) grid.setCell(1, r, std::to_string(r));
  form.show();
  ASSERT_NE(view(), nullptr);

  grid.setRow(rows - 1);
  desktop.refresh();
  settle();
  QTableView& v = *view();
  EXPECT_EQ(v.rowAt(v.viewport()->height() - 1), rows - 1);
  EXPECT_EQ(v.model()->data(v.model()->index(rows - 1, 1)).toString(), QString::number(rows - 1));
  EXPECT_EQ(v.currentIndex().row(), rows - 1);
  EXPECT_LT(v.findChildren<QWidget*>().size(), 30);
}

// Setting the current row scrolls it into view also when it already is the
// current row and the user has scrolled it away, at the size the grid has
// just taken; a change of cells alone leaves the user's scrolling alone.
TEST_F(GridMirrorTest, SettingTheCurrentRowAgainShowsItAtTheGridsNewSize) {
  grid.setRowCount(100);
  form.show();
  QTableView& v = *view();
  auto rowShown = [&](int row) { return v.viewport()->rect().contains(v.visualRect(v.model()->index(row, 1))); };
  grid.setRow(80);
  desktop.refresh();
  settle();
  ASSERT_TRUE(rowShown(80));

  v.verticalScrollBar()->setValue(0);  // the user scrolls to the top
  settle();
  grid.setCell(1, 80, "změna");
  desktop.refresh();
  settle();
  EXPECT_FALSE(rowShown(80));

  grid.setHeight(150);
  grid.setRow(80);
  desktop.refresh();
  settle();
  EXPECT_EQ(v.height(), 150);
  EXPECT_TRUE(rowShown(80));
}

// Row heights and column widths come from the grid, each with the one-pixel
// grid line after it while the grid draws its lines: 0 hides a row.
TEST_F(GridMirrorTest, RowHeightsAndWidthsFollowTheGrid) {
  grid.setRowCount(4);
  grid.setRowHeight(1, 0);
  grid.setRowHeight(2, 30);
  grid.setColWidth(0, 77);
  form.show();
  QTableView& v = *view();
  EXPECT_FALSE(v.isRowHidden(0));
  EXPECT_TRUE(v.isRowHidden(1));
  EXPECT_EQ(v.rowHeight(0), 20);
  EXPECT_EQ(v.rowHeight(2), 31);
  EXPECT_EQ(v.columnWidth(0), 78);
  EXPECT_EQ(v.columnViewportPosition(1), 78);

  grid.setRowHeight(1, 19);
  desktop.refresh();
  EXPECT_FALSE(v.isRowHidden(1));

  grid.setGridLines(false);
  desktop.refresh();
  EXPECT_EQ(v.rowHeight(0), 19);
  EXPECT_EQ(v.columnWidth(0), 77);
}

// A left click selects through the grid's rules; a right press opens the
// pop-up menu and leaves the current row alone.
TEST_F(GridMirrorTest, ClicksGoToTheGridAndRightPressOnlyOpensThePopUp) {
  grid.setRowCount(5);
  auto& popup = form.make<PopupMenu>("PopupMenu1");
  MenuItem& remove = popup.items().add("Smazat1", "&Smazat");
  popup.items().add("Upravit1", "&Upravit");
  grid.setPopupMenu(&popup);
  int gridClicks = 0, removals = 0;
  grid.onClick = [&](Component*) { ++gridClicks; };
  remove.onClick = [&](Component*) { ++removals; };
  form.show();
  QTableView& v = *view();

  QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(v.model()->index(2, 0)).center());
  EXPECT_EQ(grid.row(), 2);
  EXPECT_EQ(gridClicks, 1);

  QStringList shown;
  later([&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions()) shown << a->text();
    menu->actions().first()->trigger();
    menu->close();
  });
  QTest::mousePress(v.viewport(), Qt::RightButton, {}, v.visualRect(v.model()->index(4, 0)).center());
  QTest::mouseRelease(v.viewport(), Qt::RightButton, {}, v.visualRect(v.model()->index(4, 0)).center());
  EXPECT_EQ(shown, QStringList({"&Smazat", "&Upravit"}));
  EXPECT_EQ(removals, 1);
  EXPECT_EQ(grid.row(), 2);
  EXPECT_EQ(gridClicks, 1);
  EXPECT_EQ(v.currentIndex().row(), 2);
}

// The view follows the current row whichever way it moved, so the row that
// Edit and Delete act on is always the one shown selected.
struct FollowCase {
  const char* name;
  // Keys pressed in the grid, each with a repeat count.
  std::vector<std::pair<Qt::Key, int>> keys;
  // Rows set from code, each followed by a refresh.
  std::vector<int> rows;
  int rowCountBeforeMoving;
  // Every row's height, where it is not the default one.
  int rowHeight;
  // -1: two pages and thirty rows down.
  int expectedRow;
};

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class GridFollowTest : public GridMirrorTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(GridFollowTest, ViewShowsTheCurrentRow) {
  const FollowCase& c = GetParam();
  grid.setRowCount(1000);
  form.show();
  QTableView& v = *view();
  v.setFocus();
  settle();
  grid.setRowCount(c.rowCountBeforeMoving);
  if (c.rowHeight > 0)
    for (int r = 0; r < grid.rowCount(); ++r) grid.setRowHeight(r, c.rowHeight);
  for (const auto& [key, times] : c.keys)
    for (int i = 0; i < times; ++i) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
      QApplication::sendEvent(&v, &press);
      QApplication::sendEvent(&v, &release);
    }
  for (int r : c.rows) {
    grid.setRow(r);
    desktop.refresh();
  }
  settle();

  const int expected = c.expectedRow >= 0 ? c.expectedRow : 2 * grid.visibleRowCount() + 30;
  EXPECT_EQ(grid.row(), expected);
  EXPECT_EQ(v.currentIndex().row(), expected);
  EXPECT_LE(v.rowAt(0), expected);
  EXPECT_GE(v.rowAt(v.viewport()->height() - 1), expected);
}

INSTANTIATE_TEST_SUITE_P(
    KeysAndCode, GridFollowTest,
    ::testing::Values(FollowCase{"PageDownTwiceDown30Times", {{Qt::Key_PageDown, 2}, {Qt::Key_Down, 30}}, {}, 1000, 0, -1},
                      FollowCase{"EndThenUp", {{Qt::Key_End, 1}, {Qt::Key_Up, 1}}, {}, 1000, 0, 998},
                      FollowCase{"EndThenHome", {{Qt::Key_End, 1}, {Qt::Key_Home, 1}}, {}, 1000, 0, 0},
                      FollowCase{"CodeFarDown", {}, {500}, 1000, 0, 500},
                      FollowCase{"CodeDownThenBackUp", {}, {900, 3}, 1000, 0, 3},
                      FollowCase{"CodeRightAfterTheGridGrew", {}, {1999}, 2000, 0, 1999},
                      FollowCase{"CodeOverRowsTallerThanTheDefault", {}, {100}, 1000, 38, 100}),
    [](const ::testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvelbor::desktop
