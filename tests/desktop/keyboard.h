#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvelbor::desktop::testing {

// A keyboard under the X server, as Qt hands its keys to a widget: a key
// press carries Qt's key, the key's place (the X key code), the modifiers and
// the text typed; a dead key types nothing itself, and the input method then
// commits the composed letter in place of the next key.
class Keyboard {
 public:
  // A key of a layout: its place and what it types alone, with Shift and
  // with AltGr (0: nothing). Dead keys are written as their spacing accents.
  struct Key {
    quint32 place;
    char32_t level[3];
  };

  static const Keyboard& us();
  static const Keyboard& czech();

  // Sends the key presses (and input-method commits) that type text with
  // this layout to the widget. Fails the test for a character the layout
  // cannot type.
  void type(QWidget& target, std::u32string_view text) const;
  // One key with Qt's key and modifiers and no text of its own beyond the
  // given one (function keys, shortcuts, dialog keys).
  static void press(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {},
                    quint32 place = 0);
  static void commit(QWidget& target, const QString& text);

 private:
  explicit Keyboard(std::vector<Key> keys) : keys_(std::move(keys)) {}
  struct Found {
    const Key* key;
    int level;
  };
  std::optional<Found> find(char32_t ch) const;
  void pressKey(QWidget& target, const Found& found) const;

  std::vector<Key> keys_;
};

// The text a keyboard typed, as the program keeps it (UTF-8).
std::string utf8(std::u32string_view text);

}  // namespace kvelbor::desktop::testing
