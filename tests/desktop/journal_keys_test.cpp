#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <functional>
#include <string>

#include "desktop_fixture.h"
#include "journal/column_sets.h"
#include "keyboard.h"
#include "main_window_desktop.h"
#include "platform/ui/string_grid.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;
using testing::Keyboard;

class JournalKeysTest : public testing::MainWindowDesktopTest {
 protected:
  // A click on a record of the main window after a window above it closed:
  // the window system makes the main window active with that click (click
  // to focus), so Qt sees the click before the window is active.
  void clickRecordToActivate(TForm1& main, StringGrid& journal, int row) {
    clickRecord(journal, row);
    activate(main);
  }

  // The tax base switch of the Format tool bar, picked by the mouse: the
  // other journal and back.
  void switchJournalsByMouse(TForm1& main) {
    pickByMouse(*main.commands.dan, 1);
    pickByMouse(*main.commands.dan, 0);
  }

  // The control whose widget has Qt's focus is the one the form's keys go to.
  void expectOneFocus(TForm1& main, const std::string& when) {
    FormWindow* window = desktop.windowOf(main);
    ASSERT_NE(window, nullptr);
    QWidget* focus = QApplication::focusWidget();
    ControlMirror* shown = focus ? window->mirrorAt(focus) : nullptr;
    EXPECT_EQ(shown ? &shown->control() : nullptr, main.focusedControl()) << when;
  }

  // A click on record 2 and Down: record 3 is current, and the key went to
  // the journal, not to the tax base switch.
  void expectDownAfterClickingRecord2(TForm1& main, StringGrid& journal) {
    clickRecordToActivate(main, journal, 1);
    ASSERT_EQ(journal.row(), 1);
    expectOneFocus(main, "after the click");
    Keyboard::press(keyTarget(main), Qt::Key_Down, {}, {}, 116);
    settle();
    EXPECT_EQ(journal.row(), 2);
    EXPECT_EQ(main.aktual->caption(), "Aktuální záznam: 3");
    EXPECT_EQ(main.commands.dan->itemIndex(), 0) << "the key changed the journal";
  }

  // Answers the next message box or dialog of Qt's own with its Esc button.
  void dismissNextDialog(bool* shown) {
    later([shown] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        *shown = true;
        box->escapeButton()->click();
      } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        *shown = true;
        dialog->reject();
      }
    });
  }
};

// Every movement key moves the journal's current record and the view with
// it, the jumps to either end included; none lands on the spare row.
TEST_F(JournalKeysTest, MovementKeysMoveTheCurrentRecordWithTheView) {
  TForm1& main = startMainWindow();
  constexpr int kRecords = 60;
  StringGrid& journal = fillJournal(main, kRecords);
  auto* view = widgetOf<QTableView>(journal);
  ASSERT_NE(view, nullptr);
  clickRecord(journal, 2);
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

// After the journal was switched with the mouse on the tax base switch and
// a modal window came and went, a click on a record and Down move to the
// next record: keys go to the control that shows the focus.
TEST_F(JournalKeysTest, KeysReachTheClickedJournalAfterAJournalSwitchAndAModalWindow) {
  TForm1& main = startMainWindow();
  StringGrid& journal = fillJournal(main, 5);
  switchJournalsByMouse(main);
  ASSERT_EQ(&shownJournal(main), &journal);
  expectOneFocus(main, "after the switch");

  EXPECT_TRUE(inSearch(main, 3, [](SearchWindow&) {}));
  expectDownAfterClickingRecord2(main, journal);
}

// A click beside the controls (on a label) leaves the focus on the journal,
// where it shows.
TEST_F(JournalKeysTest, AClickBesideTheControlsKeepsTheFocus) {
  TForm1& main = startMainWindow();
  StringGrid& journal = fillJournal(main, 5);
  clickRecord(journal, 1);
  ASSERT_EQ(journal.row(), 1);
  QWidget* label = widgetOf(*main.aktual);
  ASSERT_NE(label, nullptr);
  ASSERT_TRUE(label->isVisible());
  QTest::mouseClick(label, Qt::LeftButton);
  settle();
  expectOneFocus(main, "after the click beside");
  EXPECT_EQ(main.focusedControl(), &journal);
  Keyboard::press(keyTarget(main), Qt::Key_Down);
  settle();
  EXPECT_EQ(journal.row(), 2);
}

// The same after every kind of modal window the main window opens, and
// after Tab: whatever moved the focus, the form and Qt agree on it.
TEST_F(JournalKeysTest, KeysReachTheClickedJournalAfterEveryKindOfModalWindowAndTab) {
  TForm1& main = startMainWindow();
  // Dated, so that a stored record sorts in among them.
  StringGrid& journal = fillJournal(main, 5, [](StringGrid& grid, int row) { grid.setCell(1, row, "01.02.2026"); });
  auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text, quint32 place) {
    Keyboard::press(keyTarget(main), key, modifiers, text, place);
    settle();
  };
  auto escapeIn = [&](Form* modal) {
    ASSERT_NE(modal, nullptr);
    Keyboard::press(*windowOf(*modal), Qt::Key_Escape, {}, "\x1b", 9);
  };
  const struct {
    const char* what;
    std::function<bool()> act;  // true when it did what it says
  } cases[] = {
      {"search window, Ctrl+F and Esc", [&] { return inSearch(main, 3, [](SearchWindow&) {}); }},
      {"record chooser, F3 and Esc",
       [&] {
         bool opened = false;
         later([&] {
           ClosesOnExit chooser(topModal<Form>());
           opened = chooser.form != nullptr;
           escapeIn(chooser.form);
         });
         press(Qt::Key_F3, {}, {}, 69);
         return opened && app.modalForms().empty();
       }},
      {"entry form, cancelled",
       [&] { return inNewIncome(main, false, [&](EntryForm& entry) { escapeIn(&entry); }); }},
      {"message box, F6 and Esc",
       [&] {
         bool shown = false;
         dismissNextDialog(&shown);
         press(Qt::Key_F6, {}, {}, 72);
         return shown && journal.rowCount() == 6;
       }},
      {"file dialog, Ctrl+O and Esc",
       [&] {
         bool shown = false;
         dismissNextDialog(&shown);
         press(Qt::Key_O, Qt::ControlModifier, "\x0f", 32);
         return shown;
       }},
      {"Tab",
       [&] {
         press(Qt::Key_Tab, {}, "\t", 23);
         return true;
       }},
      {"entry form, a record stored",
       [&] { return inNewIncome(main, false, [&](EntryForm& entry) { storeIncome(entry, U"100"); }); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    switchJournalsByMouse(main);
    ASSERT_EQ(&shownJournal(main), &journal);
    EXPECT_TRUE(c.act());
    expectDownAfterClickingRecord2(main, journal);
  }
}

// Tab from the journal moves the focus to the tax base switch, and the switch
// shows it: a key that would change the journal goes where the user sees the
// focus. A click takes the keyboard's focus frame away again.
TEST_F(JournalKeysTest, TheFocusMovedByTabShowsWhereItIs) {
  TForm1& main = startMainWindow();
  StringGrid& journal = fillJournal(main, 5);
  clickRecordToActivate(main, journal, 1);
  settle();
  ASSERT_EQ(main.focusedControl(), &journal);
  QWidget* combo = widgetOf(*main.commands.dan);
  ASSERT_NE(combo, nullptr);
  const QImage unfocused = combo->grab().toImage();

  Keyboard::press(keyTarget(main), Qt::Key_Tab, {}, "\t", 23);
  settle();
  ASSERT_EQ(main.focusedControl(), main.commands.dan);
  expectOneFocus(main, "after Tab");
  EXPECT_FALSE(combo->grab().toImage() == unfocused) << "the switch has the focus but does not show it";

  clickRecord(journal, 2);
  settle();
  EXPECT_EQ(main.focusedControl(), &journal);
  EXPECT_FALSE(windowOf(main)->testAttribute(Qt::WA_KeyboardFocusChange));
}

}  // namespace
}  // namespace kvelbor::desktop
