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
