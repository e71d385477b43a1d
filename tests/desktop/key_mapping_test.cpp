#include "desktop/key_mapping.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace kvelbor::desktop {
namespace {

// The virtual key code of a key as the X keyboard sends it: letters by the
// layout's letter, keys without a letter by their place (the Czech "ě" key
// is the "2" key), a key of unknown place by the US key of its character,
// and no code for a letter of unknown place.
TEST(KeyMappingTest, KeysGetTheCodesOfThePlatform) {
  const struct {
    const char* key;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    quint32 place;
    const char* text;
    int code;
  } cases[] = {
      {"US #", Qt::Key_NumberSign, Qt::ShiftModifier, 12, "#", '3'},
      {"US [", Qt::Key_BracketLeft, {}, 34, "[", 0xDB},
      {"US \"", Qt::Key_QuoteDbl, Qt::ShiftModifier, 48, "\"", 0xDE},
      {"US ~", Qt::Key_AsciiTilde, Qt::ShiftModifier, 49, "~", 0xC0},
      {"US |", Qt::Key_Bar, Qt::ShiftModifier, 51, "|", 0xDC},
      {"US ?", Qt::Key_Question, Qt::ShiftModifier, 61, "?", 0xBF},
      {"Czech ě", 0x11A, {}, 11, "ě", '2'},
      {"Czech ů", 0x16E, {}, 47, "ů", 0xBA},
      {"Czech §", Qt::Key_section, {}, 48, "§", 0xDE},
      {"Czech ) beside ú", Qt::Key_ParenRight, {}, 35, ")", 0xDD},
      {"Czech \\ between Shift and Y", Qt::Key_Backslash, {}, 94, "\\", 0xE2},
      {"Czech z", Qt::Key_Z, {}, 29, "z", 'Z'},
      {"Czech AltGr+v @", Qt::Key_At, Qt::GroupSwitchModifier, 55, "@", '2'},
      {"@ of unknown place", Qt::Key_At, {}, 0, "@", '2'},
      {"; of unknown place", Qt::Key_Semicolon, {}, 0, ";", 0xBA},
      {"ó of unknown place", Qt::Key_Oacute, {}, 0, "ó", 0},
      {"keypad +", Qt::Key_Plus, Qt::KeypadModifier, 86, "+", 0x6B},
      {"keypad decimal comma", Qt::Key_Comma, Qt::KeypadModifier, 91, ",", 0x6E},
      {"keypad 7", Qt::Key_7, Qt::KeypadModifier, 79, "7", 0x67},
      {"keypad Delete", Qt::Key_Delete, Qt::KeypadModifier, 91, "", 46},
      {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, 110, "", 36},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.place, 0, 0, QString::fromUtf8(c.text));
    const KeyStroke stroke = keyStroke(event);
    EXPECT_EQ(stroke.key, c.code) << c.key;
    EXPECT_EQ(QString::fromUcs4(stroke.chars.data(), static_cast<qsizetype>(stroke.chars.size())),
              QString::fromUtf8(c.text))
        << c.key;
  }
}

}  // namespace
}  // namespace kvelbor::desktop
