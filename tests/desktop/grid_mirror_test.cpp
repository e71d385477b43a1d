#include <QApplication>
#include <QMenu>
#include <QTableView>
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

// Row heights come from the grid: 0 hides a row.
TEST_F(GridMirrorTest, RowHeightsAndWidthsFollowTheGrid) {
  grid.setRowCount(4);
  grid.setRowHeight(1, 0);
  grid.setRowHeight(2, 30);
  grid.setColWidth(0, 77);
  form.show();
  QTableView& v = *view();
  EXPECT_FALSE(v.isRowHidden(0));
  EXPECT_TRUE(v.isRowHidden(1));
  EXPECT_EQ(v.rowHeight(0), 19);
  EXPECT_EQ(v.rowHeight(2), 30);
  EXPECT_EQ(v.columnWidth(0), 77);

  grid.setRowHeight(1, 19);
  desktop.refresh();
  EXPECT_FALSE(v.isRowHidden(1));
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

}  // namespace
}  // namespace kvelbor::desktop
