#include "desktop/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "desktop_fixture.h"

namespace kvelbor::desktop {
namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;

struct BoxCase {
  MessageButtons buttons;
  QStringList captions;          // in the order shown
  MessageResult escape;          // what Esc and the close box answer
};

class MessageBoxTest : public testing::DesktopTest, public ::testing::WithParamInterface<BoxCase> {};

// Czech captions, the first button as default, and Esc giving the safe answer.
TEST_P(MessageBoxTest, CzechButtonsAndEscape) {
  const BoxCase& c = GetParam();
  const platform::MessageBoxRequest request{"Kvelbor", "Uložit změny?", MessageIcon::Question, c.buttons, nullptr};
  MessageBox box(request, nullptr);
  QStringList captions;
  for (QAbstractButton* b : box.box().buttons()) captions << b->text();
  captions.sort();
  QStringList expected = c.captions;
  expected.sort();
  EXPECT_EQ(captions, expected);
  EXPECT_EQ(box.box().defaultButton()->text(), c.captions.first());
  EXPECT_EQ(box.box().windowTitle(), "Kvelbor");
  EXPECT_EQ(box.box().icon(), QMessageBox::Question);

  later([&] { QTest::keyClick(&box.box(), Qt::Key_Escape); });
  EXPECT_EQ(box.exec(), c.escape);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageBoxTest,
    ::testing::Values(BoxCase{MessageButtons::Ok, {"OK"}, MessageResult::Ok},
                      BoxCase{MessageButtons::OkCancel, {"OK", "Storno"}, MessageResult::Cancel},
                      BoxCase{MessageButtons::YesNo, {"&Ano", "&Ne"}, MessageResult::No},
                      BoxCase{MessageButtons::YesNoCancel, {"&Ano", "&Ne", "Storno"}, MessageResult::Cancel}));

TEST(MessageTextTest, CarriageReturnsBreakLines) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"Soubor\rneexistuje", "Soubor\nneexistuje"},
      {"Soubor\r\nneexistuje", "Soubor\nneexistuje"},
      {"První\r\rDruhý", "První\n\nDruhý"},
      {"Bez zalomení", "Bez zalomení"},
  };
  for (const auto& c : cases) EXPECT_EQ(messageText(c.text), QString::fromUtf8(c.shown)) << c.text;
}

using MessageBoxAnswerTest = testing::DesktopTest;

TEST_F(MessageBoxAnswerTest, ClickedButtonGivesItsAnswer) {
  const platform::MessageBoxRequest request{"Kvelbor", "Smazat?", MessageIcon::Warning, MessageButtons::YesNoCancel,
                                            nullptr};
  MessageBox box(request, nullptr);
  later([&] {
    for (QAbstractButton* b : box.box().buttons())
      if (b->text() == "&Ano") b->click();
  });
  EXPECT_EQ(box.exec(), MessageResult::Yes);
}

// The keyboard answers as the buttons show: Enter presses the button that
// has the focus (the first until Tab moves it), and the underlined letters
// of Ano and Ne answer at once.
TEST_F(MessageBoxAnswerTest, EnterPressesTheFocusedButtonAndLettersAnswer) {
  const struct {
    MessageButtons buttons;
    std::vector<Qt::Key> keys;
    MessageResult answer;
  } cases[] = {
      {MessageButtons::YesNo, {Qt::Key_Return}, MessageResult::Yes},
      {MessageButtons::YesNo, {Qt::Key_Tab, Qt::Key_Return}, MessageResult::No},
      {MessageButtons::YesNo, {Qt::Key_Tab, Qt::Key_Enter}, MessageResult::No},
      {MessageButtons::YesNoCancel, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, MessageResult::Cancel},
      {MessageButtons::OkCancel, {Qt::Key_Tab, Qt::Key_Return}, MessageResult::Cancel},
      {MessageButtons::YesNo, {Qt::Key_N}, MessageResult::No},
      {MessageButtons::YesNoCancel, {Qt::Key_Tab, Qt::Key_A}, MessageResult::Yes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "buttons " << static_cast<int>(c.buttons) << ", keys " << c.keys.size());
    const platform::MessageBoxRequest request{"Kvelbor", "Smazat?", MessageIcon::Question, c.buttons, nullptr};
    MessageBox box(request, nullptr);
    later([&] {
      // Sent to the box's window, as the window system sends them.
      for (const Qt::Key key : c.keys) QTest::keyClick(&box.box(), key);
      // Keys that answered nothing leave the box to the test's own end (a
      // letter's press shows for a moment before it answers).
      QTimer::singleShot(2000, &box.box(), [&] { box.box().done(-1); });
    });
    EXPECT_EQ(box.exec(), c.answer);
  }
}

}  // namespace
}  // namespace kvelbor::desktop

namespace kvelbor::desktop {
namespace {

// Only the button that Enter presses looks like it: after each Tab or
// Shift+Tab the focused button is the one default button of the box, as it
// is when the box opens, whether on its first button or on the one the
// request names.
TEST_F(MessageBoxAnswerTest, TheDefaultLookMovesWithTheFocus) {
  const struct {
    MessageButtons buttons;
    std::optional<MessageResult> focused;
    std::vector<QKeyCombination> keys;
    std::string expected;  // the button with the focus and the default look at the end
  } cases[] = {
      {MessageButtons::YesNo, std::nullopt, {}, "&Ano"},
      {MessageButtons::YesNo, std::nullopt, {Qt::Key_Tab}, "&Ne"},
      {MessageButtons::YesNo, std::nullopt, {Qt::Key_Tab, Qt::Key_Tab}, "&Ano"},
      {MessageButtons::YesNo, std::nullopt, {Qt::ShiftModifier | Qt::Key_Backtab}, "&Ne"},
      {MessageButtons::YesNoCancel, std::nullopt, {Qt::Key_Tab, Qt::Key_Tab}, "Storno"},
      {MessageButtons::OkCancel, std::nullopt, {Qt::Key_Tab}, "Storno"},
      {MessageButtons::YesNo, MessageResult::No, {}, "&Ne"},
      {MessageButtons::YesNo, MessageResult::No, {Qt::Key_Tab}, "&Ano"},
      {MessageButtons::YesNoCancel, MessageResult::No, {Qt::Key_Tab}, "Storno"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "buttons " << static_cast<int>(c.buttons) << ", keys " << c.keys.size()
                                      << ", ends on " << c.expected);
    platform::MessageBoxRequest request{"Kvelbor", "Smazat?", MessageIcon::Question, c.buttons, nullptr};
    request.focused = c.focused;
    MessageBox box(request, nullptr);
    std::vector<std::string> looks;
    later([&] {
      QMessageBox& shown = box.box();
      if (!runUntil([&] { return QApplication::activeWindow() == &shown; }, 5000)) {
        ADD_FAILURE() << "the box did not become active";
        shown.done(-1);
        return;
      }
      for (const QKeyCombination key : c.keys) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &shown, key.key(), key.keyboardModifiers());
      }
      for (QAbstractButton* b : shown.buttons()) {
        const auto* button = qobject_cast<QPushButton*>(b);
        if (button->isDefault()) looks.push_back("default " + button->text().toStdString());
        if (button->hasFocus()) looks.push_back("focus " + button->text().toStdString());
      }
      shown.done(-1);
    });
    box.exec();
    std::sort(looks.begin(), looks.end());
    EXPECT_EQ(looks, std::vector<std::string>({"default " + c.expected, "focus " + c.expected}));
  }
}

// A box that asks to open on Ne answers Ne to a bare Enter.
TEST_F(MessageBoxAnswerTest, EnterAnswersTheButtonTheBoxOpensWith) {
  platform::MessageBoxRequest request{"Upozornění", "Přesto?", MessageIcon::Warning, MessageButtons::YesNo, nullptr};
  request.focused = MessageResult::No;
  MessageBox box(request, nullptr);
  later([&] {
    QTest::keyClick(&box.box(), Qt::Key_Return);
    QTimer::singleShot(2000, &box.box(), [&] { box.box().done(-1); });
  });
  EXPECT_EQ(box.exec(), MessageResult::No);
}

}  // namespace
}  // namespace kvelbor::desktop
