/*
 * Drives check box, combo box, edit, list box and radio button components through their real Qt
 * widgets with simulated mouse and key input. It checks that the component's state, the widget's
 * state and the handler counts agree. Each test adds components to the shared form, sets their
 * bounds and handlers, and calls desktop.refresh() before looking up widgets with widgetOf or
 * focusWidgetOf. Changes made from code are followed by another refresh before the widget is read.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "desktop_fixture.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/radio_button.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;

class UserInputTest : public testing::DesktopTest {
 protected:
  // Every test starts from the same shown form with a 300 by 200 client area, before any component
  // is added.
  UserInputTest() {
    form.setClientWidth(300);
    form.setClientHeight(200);
    form.show();
  }

  // In-class initialisers run before the constructor body, so the form already exists when the
  // constructor sizes and shows it.
  Form& form = app.createForm<Form>("Form1");
};

TEST_F(UserInputTest, UserClickOnCheckBoxRunsItsHandlerOnce) {
  auto& box = form.make<CheckBox>("CheckBox1");
  box.setBounds(10, 10, 120, 17);
  box.setCaption("&Zaokrouhlit");
  int clicks = 0;
  box.onClick = [&](Component*) { ++clicks; };
  desktop.refresh();
  auto* widget = widgetOf<QCheckBox>(box);
  ASSERT_NE(widget, nullptr);

  const QPoint mark(7, 8);  // on the box itself
  // The first click checks the box and the second unchecks it; each runs onClick once, so the
  // count reads 1 and then 2.
  QTest::mouseClick(widget, Qt::LeftButton, {}, mark);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(box.checked());
  EXPECT_TRUE(widget->isChecked());

  QTest::mouseClick(widget, Qt::LeftButton, {}, mark);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(box.checked());
  EXPECT_FALSE(widget->isChecked());

  // Space on the focused box is a click too.
  box.setFocus();
  // This is the third onClick, and it checks the box again after the second click cleared it.
  QTest::keyClick(widget, Qt::Key_Space);
  EXPECT_EQ(clicks, 3);
  EXPECT_TRUE(widget->isChecked());
}

// A change from code shows on the widget; only the kinds whose rules say so run a handler.
TEST_F(UserInputTest, ChangesFromCodeShowAndRunHandlersByTheRules) {
  auto& box = form.make<CheckBox>("CheckBox1");
  box.setBounds(10, 10, 120, 17);
  auto& combo = form.make<ComboBox>("ComboBox1");
  combo.setBounds(10, 40, 120, 21);
  combo.items().assign({"Leden", "Únor", "Březen"});
  int boxClicks = 0, comboEvents = 0;
  box.onClick = [&](Component*) { ++boxClicks; };
  combo.onClick = [&](Component*) { ++comboEvents; };
  combo.onChange = [&](Component*) { ++comboEvents; };
  desktop.refresh();

  // The counts in each row are running totals after that step, not per step. "check box the same"
  // keeps boxClicks at 1, so setting an unchanged value runs no handler. Both combo rows keep
  // comboEvents at 0, so setItemIndex from code runs neither onClick nor onChange.
  const struct {
    const char* change;
    std::function<void()> apply;
    std::function<bool()> widgetShowsIt;
    int boxClicks;
    int comboEvents;
  } cases[] = {
      {"check box checked", [&] { box.setChecked(true); }, [&] { return widgetOf<QCheckBox>(box)->isChecked(); }, 1, 0},
      {"check box the same", [&] { box.setChecked(true); }, [&] { return widgetOf<QCheckBox>(box)->isChecked(); }, 1, 0},
      {"check box unchecked", [&] { box.setChecked(false); }, [&] { return !widgetOf<QCheckBox>(box)->isChecked(); }, 2, 0},
      {"combo index", [&] { combo.setItemIndex(1); },
       [&] { return widgetOf<QComboBox>(combo)->currentText() == QString::fromUtf8("Únor"); }, 2, 0},
      {"combo none", [&] { combo.setItemIndex(-1); },
       [&] { return widgetOf<QComboBox>(combo)->currentText().isEmpty(); }, 2, 0},
  };
  for (const auto& c : cases) {
    c.apply();
    // A refresh follows every change so the widget reflects it before widgetShowsIt reads it.
    desktop.refresh();
    EXPECT_TRUE(c.widgetShowsIt()) << c.change;
    EXPECT_EQ(boxClicks, c.boxClicks) << c.change;
    EXPECT_EQ(comboEvents, c.comboEvents) << c.change;
  }
}

// Typed characters go through the form and the edit: key filters, the
// length limit for typing, and text from code kept whole.
TEST_F(UserInputTest, TypingGoesThroughTheEdit) {
  auto& edit = form.make<Edit>("Edit1");
  edit.setBounds(10, 10, 150, 21);
  edit.setMaxLength(4);
  int changes = 0;
  edit.onChange = [&](Component*) { ++changes; };
  edit.onKeyPress = [](Component*, char32_t& ch) {
    // Backspace (8) and digits pass; any other character is set to 0, and the edit then drops it.
    if (ch != 8 && (ch < '0' || ch > '9')) ch = 0;
  };
  desktop.refresh();
  edit.setFocus();
  auto* field = focusWidgetOf<QLineEdit>(edit);
  ASSERT_NE(field, nullptr);

  // Tracing "1a23456": 1 is kept and a is zeroed. Then 2, 3 and 4 fill the four-character limit,
  // so 5 and 6 are refused. That gives four onChange calls.
  QTest::keyClicks(field, "1a23456");
  EXPECT_EQ(edit.text(), "1234");
  EXPECT_EQ(field->text(), "1234");
  EXPECT_EQ(changes, 4);

  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), "123");
  EXPECT_EQ(field->text(), "123");

  // Pasting takes the first line, past the key filter but within the limit.
  QApplication::clipboard()->setText("9x8\n7");
  // After the backspace, "123" leaves room for one character, so only the 9 of "9x8" is inserted.
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "1239");

  // setMaxLength bounds only what the user enters; all nine characters set from code reach the
  // widget after the refresh.
  edit.setText("123456789");
  desktop.refresh();
  EXPECT_EQ(field->text(), "123456789");
}

// A click in the list below the last item selects none and still reports the click.
TEST_F(UserInputTest, ListClickBelowTheItemsSelectsNone) {
  auto& list = form.make<ListBox>("ListBox1");
  list.setBounds(10, 10, 150, 120);
  list.items().assign({"Tržba", "Nájem"});
  int clicks = 0;
  list.onClick = [&](Component*) { ++clicks; };
  desktop.refresh();
  auto* view = widgetOf<QListWidget>(list);
  ASSERT_NE(view, nullptr);

  // The point is the centre of the second row's rectangle in viewport coordinates, so row 1
  // becomes current.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(1)).center());
  EXPECT_EQ(list.itemIndex(), 1);
  EXPECT_EQ(view->currentRow(), 1);
  // In a 120-pixel-high list with two rows, y = 100 falls below both rows.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(20, 100));
  EXPECT_EQ(list.itemIndex(), -1);
  EXPECT_TRUE(view->selectedItems().isEmpty());
  EXPECT_EQ(clicks, 2);
}

// Radios are not exclusive on Qt's side: the group may be left with none checked.
TEST_F(UserInputTest, RadioGroupIsTheComponents) {
  auto& first = form.make<RadioButton>("RadioButton1");
  first.setBounds(10, 10, 120, 17);
  first.setCaption("Příjmy");
  auto& second = form.make<RadioButton>("RadioButton2");
  second.setBounds(10, 30, 120, 17);
  second.setCaption("Výdaje");
  int clicks = 0;
  // The chained assignment gives both radios the same counting handler.
  first.onClick = second.onClick = [&](Component*) { ++clicks; };
  desktop.refresh();
  auto* firstWidget = widgetOf<QRadioButton>(first);
  auto* secondWidget = widgetOf<QRadioButton>(second);

  // Clicks on the round mark.
  const QPoint mark(7, 8);
  QTest::mouseClick(firstWidget, Qt::LeftButton, {}, mark);
  QTest::mouseClick(firstWidget, Qt::LeftButton, {}, mark);  // the checked one: nothing
  EXPECT_EQ(clicks, 1);
  // The second click is the first's handler-free repeat, so this is the second counted click.
  // Checking the second radio clears the first.
  QTest::mouseClick(secondWidget, Qt::LeftButton, {}, mark);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(firstWidget->isChecked());
  EXPECT_TRUE(secondWidget->isChecked());

  // Unchecking from code leaves the group with none checked and runs no handler, so clicks stays
  // 2.
  second.setChecked(false);
  desktop.refresh();
  EXPECT_FALSE(firstWidget->isChecked());
  EXPECT_FALSE(secondWidget->isChecked());
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace kvelbor::desktop
