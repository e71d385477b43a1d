#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "desktop/calendar_popup.h"
#include "desktop_fixture.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/edit.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;

using DateEditMirrorTest = testing::DesktopTest;

// The field shows the component's text, typed digits go through the
// component, and the calendar opens on the date with Czech hints and hands
// the picked day to the component.
TEST_F(DateEditMirrorTest, TypingAndCalendarGoThroughTheComponent) {
  Form& form = app.createForm<Form>("Form1");
  form.setClientWidth(300);
  form.setClientHeight(200);
  auto& date = form.make<DateEdit>("datum");
  date.setBounds(10, 10, 110, 21);
  date.setDate({2025, 1, 15});
  int changes = 0;
  date.onChange = [&](Component*) { ++changes; };
  form.show();
  date.setFocus();
  auto* field = focusWidgetOf<QLineEdit>(date);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "15.01.2025");

  QTest::keyClicks(field, "2a");  // a digit place takes the digit; a letter is dropped
  EXPECT_EQ(date.text(), "25.01.2025");
  EXPECT_EQ(field->text(), "25.01.2025");
  EXPECT_EQ(changes, 1);

  QStringList hints;
  QDate opened;
  later([&] {
    auto* popup = dynamic_cast<CalendarPopup*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    opened = popup->calendar().selectedDate();
    for (auto* button : popup->findChildren<QToolButton*>())
      if (!button->toolTip().isEmpty()) hints << button->toolTip();
    emit popup->calendar().clicked(QDate(2025, 2, 3));
  });
  QTest::mouseClick(widgetOf(date)->findChild<QToolButton*>(), Qt::LeftButton);
  settle();
  EXPECT_EQ(opened, QDate(2025, 1, 25));
  hints.sort();
  EXPECT_EQ(hints, QStringList({QString::fromUtf8("Další měsíc"), QString::fromUtf8("Další rok"),
                                QString::fromUtf8("Předchozí měsíc"), QString::fromUtf8("Předchozí rok")}));
  EXPECT_EQ(date.text(), "03.02.2025");
  EXPECT_EQ(field->text(), "03.02.2025");
  EXPECT_EQ(changes, 2);
}

// As in the record forms: a key filter that turns the dot into a comma and
// drops other non-digits, the field first in the tab order, and the keys
// pressed wherever Qt has its focus. A typed date lands whole (the dots the
// field skips by itself), and the arrow keys move the caret over it.
TEST_F(DateEditMirrorTest, ATypedDateAndArrowKeysReachTheComponent) {
  Form& form = app.createForm<Form>("Form1");
  form.setClientWidth(300);
  form.setClientHeight(200);
  auto& date = form.make<DateEdit>("datum");
  date.setBounds(10, 10, 110, 21);
  date.setDate({2025, 1, 15});
  date.onKeyPress = [](Component*, char32_t& key) {
    if (key == U'.') key = U',';
    if (key != U'\b' && key != U',' && (key < U'0' || key > U'9')) key = 0;
  };
  form.make<Edit>("Text").setBounds(10, 40, 110, 21);
  form.show();
  settle();
  ASSERT_EQ(form.activeControl(), &date);
  auto* field = focusWidgetOf<QLineEdit>(date);
  ASSERT_NE(field, nullptr);
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : windowOf(form);

  QTest::keyClick(target, Qt::Key_Home);
  QTest::keyClicks(target, "13.12.2026");
  EXPECT_EQ(date.text(), "13.12.2026");
  EXPECT_EQ(date.date(), (Date{2026, 12, 13}));
  EXPECT_EQ(field->text(), "13.12.2026");

  QTest::keyClick(target, Qt::Key_Left);
  QTest::keyClick(target, Qt::Key_Left);
  QTest::keyClicks(target, "3");
  EXPECT_EQ(date.date(), (Date{2036, 12, 13}));
  QTest::keyClick(target, Qt::Key_Home);
  QTest::keyClick(target, Qt::Key_Right);
  QTest::keyClicks(target, "7");
  EXPECT_EQ(date.text(), "17.12.2036");
  EXPECT_EQ(field->text(), "17.12.2036");
}

}  // namespace
}  // namespace kvelbor::desktop
