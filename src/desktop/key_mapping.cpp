#include "desktop/key_mapping.h"

#include <QKeyEvent>

#include "platform/ui/events.h"

namespace kvelbor::desktop {

namespace vk = platform::vk;

namespace {

// A key (Qt's key, or the key's place) and its virtual key code.
struct KeyCode {
  int from;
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
};

// The operator keys of the numeric keypad.
constexpr KeyCode kKeypadCodes[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},  {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},   {Qt::Key_Comma, 0x6E}, {Qt::Key_Slash, 0x6F},
};

// The keys of the main block that carry no letter, by the X key code of
// their place on the keyboard, which no layout changes: the digit row and
// the punctuation keys, coded as the US layout names them. A key keeps its
// code whatever its layout types on it (the Czech "ě" key is the "2" key).
constexpr KeyCode kPlaceCodes[] = {
    {10, '1'},  {11, '2'},  {12, '3'},  {13, '4'},  {14, '5'},  {15, '6'},  {16, '7'},
    {17, '8'},  {18, '9'},  {19, '0'},  {20, 0xBD}, {21, 0xBB}, {34, 0xDB}, {35, 0xDD},
    {47, 0xBA}, {48, 0xDE}, {49, 0xC0}, {51, 0xDC}, {59, 0xBC}, {60, 0xBE}, {61, 0xBF},
    {94, 0xE2},
};

// The ASCII characters that are neither letters nor digits, by the key that
// types them on the US layout: for a key whose place is not known.
constexpr KeyCode kCharacterCodes[] = {
    {'!', '1'},  {'@', '2'},  {'#', '3'},  {'$', '4'},  {'%', '5'},  {'^', '6'},  {'&', '7'},  {'*', '8'},
    {'(', '9'},  {')', '0'},  {'-', 0xBD}, {'_', 0xBD}, {'=', 0xBB}, {'+', 0xBB}, {'[', 0xDB}, {'{', 0xDB},
    {']', 0xDD}, {'}', 0xDD}, {';', 0xBA}, {':', 0xBA}, {'\'', 0xDE}, {'"', 0xDE}, {'`', 0xC0}, {'~', 0xC0},
    {'\\', 0xDC}, {'|', 0xDC}, {',', 0xBC}, {'<', 0xBC}, {'.', 0xBE}, {'>', 0xBE}, {'/', 0xBF}, {'?', 0xBF},
};

template <std::size_t N>
int lookUp(const KeyCode (&table)[N], int key) {
  for (const KeyCode& c : table)
    if (c.from == key) return c.code;
  return 0;
}

int virtualKey(const QKeyEvent& event) {
  const int k = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? 0x60 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vk::F1 + (k - Qt::Key_F1);
  if (const int code = lookUp(kKeyCodes, k)) return code;
  if (keypad) return lookUp(kKeypadCodes, k);
  if (const int code = lookUp(kPlaceCodes, static_cast<int>(event.nativeScanCode()))) return code;
  // Letters of national layouts and keys of unknown place: an ASCII
  // character's US key, or no code at all (the character still comes).
  return lookUp(kCharacterCodes, k);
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
  // Alt without Ctrl makes a key a command key, which types nothing. AltGr
  // still types: Qt reports it as a modifier of its own, or as Ctrl+Alt.
  if ((stroke.shift & platform::ssAlt) && !(stroke.shift & platform::ssCtrl)) return stroke;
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
