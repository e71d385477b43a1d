#pragma once

#include <QString>
#include <vector>

class QKeyEvent;

namespace kvelbor::desktop {

// A key as the components see it: the virtual key code (0 for a key the
// platform has no code for, such as a national letter whose place is not
// known), the shift state and the characters it types (none for navigation
// keys, Delete and modifiers, nor for any key pressed with Alt alone).
struct KeyStroke {
  int key = 0;
  int shift = 0;
  std::vector<char32_t> chars;
};

KeyStroke keyStroke(const QKeyEvent& event);
// The shift state of Qt's keyboard modifiers.
int shiftState(Qt::KeyboardModifiers modifiers);
// The characters of a committed text.
std::vector<char32_t> characters(const QString& text);

}  // namespace kvelbor::desktop
