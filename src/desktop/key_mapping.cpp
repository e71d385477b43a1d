#include "desktop/key_mapping.h"

#include <QKeyEvent>

#include "platform/ui/events.h"

namespace kvelbor::desktop {

namespace vk = platform::vk;

namespace {

struct KeyCode {
  int qt;
  int code;
};

constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, vk::Back},  {Qt::Key_Tab, vk::Tab},         {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Return, vk::Return},   {Qt::Key_Enter, vk::Return},    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Space, vk::Space},     {Qt::Key_PageUp, vk::Prior},    {Qt::Key_PageDown, vk::Next},
    {Qt::Key_End, vk::End},         {Qt::Key_Home, vk::Home},       {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},           {Qt::Key_Right, vk::Right},     {Qt::Key_Down, vk::Down},
    {Qt::Key_Insert, vk::Insert},   {Qt::Key_Delete, vk::Delete},   {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},          {Qt::Key_Alt, 18},              {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},         {Qt::Key_Meta, 91},             {Qt::Key_Menu, 93},
    {Qt::Key_Plus, 187},            {Qt::Key_Comma, 188},           {Qt::Key_Minus, 189},
    {Qt::Key_Period, 190},          {Qt::Key_Slash, 191},           {Qt::Key_Semicolon, 186},
};

int virtualKey(const QKeyEvent& event) {
  const int k = event.key();
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) {
    const int digit = k - Qt::Key_0;
    return (event.modifiers() & Qt::KeypadModifier) ? 96 + digit : '0' + digit;
  }
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vk::F1 + (k - Qt::Key_F1);
  for (const KeyCode& c : kKeyCodes)
    if (c.qt == k) return c.code;
  // Letters of national layouts and other keys: the key's own code when it is a character.
  const QString text = event.text();
  if (text.size() == 1 && text[0].isLetter()) return text[0].toUpper().unicode();
  return 0;
}

}  // namespace

int shiftState(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= platform::ssShift;
  if (modifiers & Qt::AltModifier) shift |= platform::ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= platform::ssCtrl;
  return shift;
}

std::vector<char32_t> characters(const QString& text) {
  std::vector<char32_t> out;
  for (char32_t ch : text.toUcs4()) out.push_back(ch);
  return out;
}

KeyStroke keyStroke(const QKeyEvent& event) {
  KeyStroke stroke;
  stroke.key = virtualKey(event);
  stroke.shift = shiftState(event.modifiers());
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: stroke.chars = {U'\r'}; return stroke;
    case Qt::Key_Escape: stroke.chars = {U'\x1b'}; return stroke;
    case Qt::Key_Backspace: stroke.chars = {U'\b'}; return stroke;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: stroke.chars = {U'\t'}; return stroke;
    case Qt::Key_Delete: return stroke;  // a key, not a character
    default: break;
  }
  for (char32_t ch : characters(event.text()))
    if (ch != 0x7f) stroke.chars.push_back(ch);
  return stroke;
}

}  // namespace kvelbor::desktop
