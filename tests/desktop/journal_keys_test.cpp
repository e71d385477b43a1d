#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "desktop_fixture.h"
#include "journal/column_sets.h"
#include "journal/journal_rows.h"
#include "keyboard.h"
#include "main_window_start.h"
#include "platform/ui/string_grid.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;
using testing::Keyboard;

class JournalKeysTest : public testing::DesktopTest {
 protected:
  platform::testing::TempFolder folder;
};

// Every movement key moves the journal's current record and the view with
// it, the jumps to either end included; none lands on the spare row.
TEST_F(JournalKeysTest, MovementKeysMoveTheCurrentRecordWithTheView) {
  TForm1& main = testing::startMainWindow(app, folder);
  const ColumnSetInfo& info = columnSetInfo(*main.activeColumnSet());
  auto& journal = *dynamic_cast<StringGrid*>(main.findComponent(std::string(info.grid)));
  constexpr int kRecords = 60;
  journal.setRowCount(kRecords + 1);
  for (int row = 0; row < kRecords; ++row) {
    journal.setCell(3, row, "Záznam " + std::to_string(row + 1));
    journal.setRowHeight(row, journal.defaultRowHeight());
  }
  journal.setRowHeight(kRecords, 0);  // the spare row
  renumberJournal(journal);
  if (!info.companionGrid.empty())
    dynamic_cast<StringGrid*>(main.findComponent(std::string(info.companionGrid)))->setRowCount(kRecords + 1);
  desktop.refresh();
  settle();
  auto* view = widgetOf<QTableView>(journal);
  ASSERT_NE(view, nullptr);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(2, 3)).center());
  ASSERT_EQ(journal.row(), 2);

  const struct {
    const char* keys;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int row;
  } cases[] = {
      {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, kRecords - 1},
      {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, 0},
      {"Page Down", Qt::Key_PageDown, {}, journal.visibleRowCount()},
      {"End", Qt::Key_End, {}, kRecords - 1},
      {"Page Up", Qt::Key_PageUp, {}, kRecords - 1 - journal.visibleRowCount()},
      {"Page Down past the last record", Qt::Key_PageDown, {}, kRecords - 1},
      {"Down on the last record", Qt::Key_Down, {}, kRecords - 1},
      {"Home", Qt::Key_Home, {}, 0},
  };
  for (const auto& c : cases) {
    Keyboard::press(*view, c.key, c.modifiers);
    settle();
    EXPECT_EQ(journal.row(), c.row) << c.keys;
    EXPECT_EQ(view->currentIndex().row(), c.row) << c.keys;
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(view->model()->index(c.row, 3))))
        << c.keys << ": the current record is out of view";
    EXPECT_EQ(main.aktual->caption(), "Aktuální záznam: " + std::to_string(c.row + 1)) << c.keys;
  }
}

}  // namespace
}  // namespace kvelbor::desktop
