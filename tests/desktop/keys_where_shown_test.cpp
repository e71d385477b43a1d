// The keyboard is where the window shows it: where the main window puts the
// keys as it starts, who has them after a cancelled open dialog, how a drop-
// down list shows that it has them, and what a bare Enter answers in the
// question before the item columns' amounts go.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "journal/column_sets.h"
#include "main_window_desktop.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/label.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/string_grid.h"
#include "settings/settings_dialog.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;
using testing::Keyboard;

constexpr int kActiveWithinMs = 5000;

class KeysWhereShownTest : public testing::MainWindowDesktopTest {
 protected:
  // Whether the form's window is (or within a bound becomes) the active one.
  bool becomesActive(Form& form) {
    QWidget* window = windowOf(form);
    return window && runUntil([window] { return QApplication::activeWindow() == window; }, kActiveWithinMs);
  }

  void pressDown(TForm1& main) {
    Keyboard::press(keyTarget(main), Qt::Key_Down, {}, {}, 116);
    settle();
  }
};

// Started without a document, the keys are on the journal shown, as after
// an open: Down leaves the tax base switch, and the journal with it, as they
// are; so after a record booked there, whose form gives the keys back.
TEST_F(KeysWhereShownTest, AStartWithoutADocumentPutsTheKeysOnTheJournal) {
  TForm1& main = startMainWindow();
  ASSERT_TRUE(becomesActive(main));
  StringGrid& journal = shownJournal(main);
  EXPECT_EQ(main.focusedControl(), &journal);
  EXPECT_EQ(QApplication::focusWidget(), focusWidgetOf(journal));
  pressDown(main);
  ASSERT_EQ(main.commands.dan->itemIndex(), 0) << "Down switched the journal";
  ASSERT_EQ(&shownJournal(main), &journal);

  EXPECT_TRUE(inNewIncome(main, false, [&](EntryForm& entry) { storeIncome(entry, U"100"); }));
  ASSERT_TRUE(becomesActive(main));
  EXPECT_EQ(journal.rowCount(), 2) << "the record was not booked";
  EXPECT_EQ(main.focusedControl(), &journal);
  pressDown(main);
  EXPECT_EQ(main.commands.dan->itemIndex(), 0);
  EXPECT_EQ(&shownJournal(main), &journal);
}

// The open dialog cancelled with Esc, with "Storno" or with its close box
// once it has the keyboard, where no window manager hands the keyboard on:
// the main window has it back, on the record clicked before, and Tab shows
// where it goes.
TEST_F(KeysWhereShownTest, ACancelledOpenDialogGivesTheKeysBackAndTabShowsTheNextStop) {
  TForm1& main = startMainWindow();
  StringGrid& journal = fillJournal(main, 5);
  // As after an open: nothing to save first.
  main.SnapshotRowCounts();
  enum class Way { Escape, Cancel, CloseBox };
  for (const Way way : {Way::Escape, Way::Cancel, Way::CloseBox}) {
    SCOPED_TRACE(way == Way::Escape ? "Esc" : way == Way::Cancel ? "Storno" : "the close box");
    activate(main);
    clickRecord(journal, 2);
    settle();
    ASSERT_EQ(main.focusedControl(), &journal);
    bool shown = false;
    later([&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->escapeButton()->click();
        return;
      }
      shown = true;
      // The user answers once the dialog has the keyboard.
      if (!runUntil([dialog] { return QApplication::activeWindow() == dialog; }, kActiveWithinMs)) {
        ADD_FAILURE() << "the dialog did not get the keyboard";
        dialog->reject();
        return;
      }
      switch (way) {
        case Way::Escape: {
          QWidget* focus = QApplication::focusWidget();
          Keyboard::press(focus ? *focus : *dialog, Qt::Key_Escape, {}, "\x1b", 9);
          break;
        }
        case Way::Cancel:
          for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "Storno") QTest::mouseClick(button, Qt::LeftButton);
          break;
        case Way::CloseBox: dialog->close(); break;
      }
      // A way that did not close it fails below; the dialog goes all the same.
      if (dialog->isVisible()) dialog->reject();
    });
    Keyboard::press(keyTarget(main), Qt::Key_O, Qt::ControlModifier, "\x0f", 32);
    settle();
    ASSERT_TRUE(shown) << "Ctrl+O opened no file dialog";
    EXPECT_TRUE(becomesActive(main)) << "the main window did not get the keyboard back";
    EXPECT_EQ(main.focusedControl(), &journal);
    Keyboard::press(keyTarget(main), Qt::Key_Tab, {}, "\t", 23);
    settle();
    EXPECT_EQ(main.focusedControl(), main.commands.dan);
    QWidget* sw = widgetOf(*main.commands.dan);
    ASSERT_NE(sw, nullptr);
    EXPECT_TRUE(sw->hasFocus()) << "the switch has the keys but not the focus that shows it";
    EXPECT_TRUE(windowOf(main)->testAttribute(Qt::WA_KeyboardFocusChange)) << "Tab drew no focus frame";
  }
}

// A drop-down list that has the keyboard shows its item highlighted also
// where the program put the focus there and no key has been pressed; once
// the focus leaves it, the highlight goes.
TEST_F(KeysWhereShownTest, AComboBoxFocusedByTheProgramShowsItsItemHighlighted) {
  for (const bool ownerDrawn : {false, true}) {
    SCOPED_TRACE(ownerDrawn ? "owner-drawn" : "plain");
    Form& form = app.createForm<Form>(ownerDrawn ? "OwnerDrawn" : "Plain");
    form.setClientWidth(300);
    form.setClientHeight(100);
    ComboBox& combo = form.make<ComboBox>("Combo");
    combo.setBounds(10, 10, 180, 21);
    combo.items().add("Ovlivňující základ daně");
    combo.items().add("Neovlivňující základ daně");
    combo.setItemIndex(0);
    combo.setOwnerDraw(ownerDrawn);
    Button& button = form.make<Button>("Other");
    button.setBounds(10, 50, 75, 25);
    form.setActiveControl(&combo);
    form.show();
    ASSERT_TRUE(becomesActive(form));
    settle();
    auto* box = widgetOf<QComboBox>(combo);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->hasFocus());
    ASSERT_FALSE(windowOf(form)->testAttribute(Qt::WA_KeyboardFocusChange)) << "a key was pressed";
    const QRgb highlight = box->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const auto highlighted = [&] {
      const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
      int count = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == highlight;
      return count;
    };
    // At least a strip the height of the text along the item's text.
    EXPECT_GT(highlighted(), 10 * 100) << "the focused list does not show its item highlighted";
    desktop.userAction([&] { button.setFocus(); });
    settle();
    EXPECT_EQ(highlighted(), 0) << "the list shows the focus it no longer has";
    form.hide();
    settle();
  }
}

// The question before a lower item count whose item columns hold amounts
// opens on "Ne": a bare Enter keeps the settings open and the amounts,
// their columns and totals where they are.
TEST_F(KeysWhereShownTest, EnterOnTheLowerItemCountQuestionKeepsTheAmounts) {
  TForm1& main = startMainWindow();
  ASSERT_TRUE(becomesActive(main));
  // Runs steps in the settings opened with F9, which end them.
  const auto inSettings = [&](const std::function<void(Tnastav&)>& steps) {
    bool opened = false;
    later([&] {
      ClosesOnExit dialog(topModal<Tnastav>());
      if (!dialog.form) return;
      opened = true;
      steps(static_cast<Tnastav&>(*dialog.form));
    });
    Keyboard::press(keyTarget(main), Qt::Key_F9, {}, {}, 75);
    settle();
    return opened;
  };
  const auto clickOk = [&](Tnastav& dialog) {
    desktop.refresh();
    QTest::mouseClick(widgetOf(*dialog.Button17), Qt::LeftButton);
  };
  ASSERT_TRUE(inSettings([&](Tnastav& dialog) {
    dialog.SpinEdit3->setValue(8);
    clickOk(dialog);
  }));
  ASSERT_EQ(main.pocetp->caption(), "8");
  StringGrid& journal = fillJournal(main, 1, [](StringGrid& grid, int row) {
    for (int column = 4; column < grid.colCount(); ++column) grid.setCell(column, row, "0");
    grid.setCell(13, row, "150,5");
  });
  ASSERT_EQ(journal.colCount(), 14);

  std::string asked;
  bool stayed = false;
  ASSERT_TRUE(inSettings([&](Tnastav& dialog) {
    dialog.SpinEdit3->setValue(7);
    later([&] {
      if (!runUntil([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                    kActiveWithinMs))
        return;
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      asked = box->text().toStdString();
      // The user answers once the box has the keyboard.
      EXPECT_TRUE(runUntil([box] { return QApplication::activeWindow() == box; }, kActiveWithinMs));
      QWidget* focus = QApplication::focusWidget();
      EXPECT_EQ(focus ? qobject_cast<QPushButton*>(focus) : nullptr, box->defaultButton());
      Keyboard::press(focus ? *focus : *box, Qt::Key_Return, {}, "\r", 36);
      // Enter that answered nothing leaves the box to the test's end.
      if (box->isVisible()) box->escapeButton()->click();
    });
    clickOk(dialog);
    stayed = dialog.showing();
    if (stayed) dialog.close();
  }));
  EXPECT_NE(asked.find("Položka 5"), std::string::npos) << "no question came: " << asked;
  EXPECT_TRUE(stayed) << "Enter gave the item columns up";
  EXPECT_EQ(main.pocetp->caption(), "8");
  EXPECT_EQ(journal.colCount(), 14);
  EXPECT_EQ(journal.cell(13, 0), "150,5");
}

}  // namespace
}  // namespace kvelbor::desktop
