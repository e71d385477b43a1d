#include "keyboard.h"

#include <gtest/gtest.h>

#include "platform/text/cp1250.h"

namespace kvelbor::desktop::testing {

namespace {

// A dead key in a layout: the accent it puts on the next letter.
constexpr char32_t kDead = 0x100000;
constexpr char32_t dead(char32_t accent) { return kDead | accent; }

// What a dead key followed by a letter (or the space) composes.
struct Composition {
  char32_t accent;
  std::u32string_view letters;
  std::u32string_view results;
};

constexpr Composition kCompositions[] = {
    {U'´', U"aAeEiIoOuUyY ", U"áÁéÉíÍóÓúÚýÝ´"},
    {U'ˇ', U"cCdDeEnNrRsStTzZ ", U"čČďĎěĚňŇřŘšŠťŤžŽˇ"},
    {U'°', U"uU ", U"ůŮ°"},
    {U'¨', U"aAeEoOuU ", U"äÄëËöÖüÜ¨"},
};

Qt::Key deadKeyOf(char32_t accent) {
  switch (accent) {
    case U'´': return Qt::Key_Dead_Acute;
    case U'ˇ': return Qt::Key_Dead_Caron;
    case U'°': return Qt::Key_Dead_Abovering;
    default: return Qt::Key_Dead_Diaeresis;
  }
}

// Qt's key for a typed character, as the X keyboard gives it.
Qt::Key qtKeyOf(char32_t ch) {
  if (ch >= U'a' && ch <= U'z') return static_cast<Qt::Key>(Qt::Key_A + (ch - U'a'));
  return static_cast<Qt::Key>(QChar(static_cast<char16_t>(ch)).toUpper().unicode());
}

// Places of the main block: the digit row from the key left of "1", the
// three letter rows, the key between left Shift and "Z", the space bar.
constexpr quint32 kDigitRow[] = {49, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
constexpr quint32 kTopRow[] = {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
constexpr quint32 kHomeRow[] = {38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 51};
constexpr quint32 kBottomRow[] = {94, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};
constexpr quint32 kSpace = 65;

// A row of keys from what they type alone, with Shift and with AltGr.
template <std::size_t N>
void addRow(std::vector<Keyboard::Key>& keys, const quint32 (&places)[N], std::u32string_view alone,
            std::u32string_view shifted, std::u32string_view altGr) {
  for (std::size_t i = 0; i < N; ++i) {
    auto at = [i](std::u32string_view s) { return i < s.size() && s[i] != U'·' ? s[i] : 0; };
    keys.push_back({places[i], {at(alone), at(shifted), at(altGr)}});
  }
}

}  // namespace

const Keyboard& Keyboard::us() {
  static const Keyboard keyboard = [] {
    std::vector<Key> keys;
    addRow(keys, kDigitRow, U"`1234567890-=", U"~!@#$%^&*()_+", U"");
    addRow(keys, kTopRow, U"qwertyuiop[]", U"QWERTYUIOP{}", U"");
    addRow(keys, kHomeRow, U"asdfghjkl;'\\", U"ASDFGHJKL:\"|", U"");
    addRow(keys, kBottomRow, U"·zxcvbnm,./", U"·ZXCVBNM<>?", U"");
    keys.push_back({kSpace, {U' ', U' ', 0}});
    return Keyboard(std::move(keys));
  }();
  return keyboard;
}

const Keyboard& Keyboard::czech() {
  // The Czech QWERTZ layout; "·" marks a place with nothing on that level.
  static const Keyboard keyboard = [] {
    std::vector<Key> keys;
    std::u32string alone = U";+ěščřžýáíé=´";
    std::u32string shifted = U"°1234567890%ˇ";
    alone[12] = dead(U'´');
    shifted[0] = dead(U'°');
    shifted[12] = dead(U'ˇ');
    addRow(keys, kDigitRow, alone, shifted, U"`!@#$%^&*{}");
    addRow(keys, kTopRow, U"qwertzuiopú)", U"QWERTZUIOP/(", U"\\|········[]");
    std::u32string homeAlone = U"asdfghjklů§¨";
    homeAlone[11] = dead(U'¨');
    addRow(keys, kHomeRow, homeAlone, U"ASDFGHJKL\"!'", U"~··[]·'··$'\\");
    addRow(keys, kBottomRow, U"\\yxcvbnm,.-", U"|YXCVBNM?:_", U"/°#&@{}^<>*");
    keys.push_back({kSpace, {U' ', U' ', U' '}});
    return Keyboard(std::move(keys));
  }();
  return keyboard;
}

std::optional<Keyboard::Found> Keyboard::find(char32_t ch) const {
  for (int level = 0; level < 3; ++level)
    for (const Key& key : keys_)
      if (key.level[level] == ch) return Found{&key, level};
  return std::nullopt;
}

void Keyboard::pressKey(QWidget& target, const Found& found) const {
  const char32_t ch = found.key->level[found.level];
  Qt::KeyboardModifiers modifiers;
  if (found.level == 1) modifiers = Qt::ShiftModifier;
  if (found.level == 2) modifiers = Qt::GroupSwitchModifier;  // AltGr
  if (ch & kDead) {
    press(target, deadKeyOf(ch & ~kDead), modifiers, {}, found.key->place);
    return;
  }
  const Qt::Key key = ch == U' ' ? Qt::Key_Space : qtKeyOf(ch);
  press(target, key, modifiers, QString::fromUcs4(&ch, 1), found.key->place);
}

void Keyboard::type(QWidget& target, std::u32string_view text) const {
  for (char32_t ch : text) {
    if (const auto found = find(ch)) {
      pressKey(target, *found);
      continue;
    }
    bool typed = false;
    for (const Composition& c : kCompositions) {
      const std::size_t at = c.results.find(ch);
      const auto deadKey = find(dead(c.accent));
      const auto letter = at == std::u32string_view::npos ? std::nullopt : find(c.letters[at]);
      if (!deadKey || !letter) continue;
      // The input method takes the dead key's letter and commits the composed one.
      pressKey(target, *deadKey);
      commit(target, QString::fromUcs4(&ch, 1));
      typed = true;
      break;
    }
    if (!typed) ADD_FAILURE() << "The layout cannot type U+" << std::hex << static_cast<unsigned>(ch);
  }
}

void Keyboard::press(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text,
                     quint32 place) {
  // As Qt delivers a key: first as a possible shortcut, then as a key press.
  QKeyEvent shortcut(QEvent::ShortcutOverride, key, modifiers, place, 0, 0, text);
  shortcut.ignore();
  QApplication::sendEvent(&target, &shortcut);
  QKeyEvent down(QEvent::KeyPress, key, modifiers, place, 0, 0, text);
  QApplication::sendEvent(&target, &down);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers, place, 0, 0, text);
  QApplication::sendEvent(&target, &up);
}

void Keyboard::commit(QWidget& target, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(&target, &event);
}

std::string utf8(std::u32string_view text) {
  std::string out;
  for (char32_t ch : text) platform::appendUtf8(out, ch);
  return out;
}

}  // namespace kvelbor::desktop::testing
