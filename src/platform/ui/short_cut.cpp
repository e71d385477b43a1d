/*
 * Builds the shortcut text a menu shows. keyName turns the virtual key into a name, and
 * shortCutText puts the held modifiers in front of it in the fixed order Ctrl, Shift, Alt.
 */
#include "platform/ui/short_cut.h"

namespace kvelbor::platform {

namespace {

std::string keyName(int key) {
  // Covers F1 through F24: vk::F1 + 1 is named F2.
  if (key >= vk::F1 && key < vk::F1 + 24) return "F" + std::to_string(key - vk::F1 + 1);
  // Letters and digits name themselves, so a letter key is expected in upper case, which is how
  // ctrlKey gives it.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
  switch (key) {
    case vk::Back: return "Backspace";
    case vk::Tab: return "Tab";
    case vk::Return: return "Enter";
    case vk::Escape: return "Esc";
    case vk::Space: return "Space";
    case vk::Prior: return "PgUp";
    case vk::Next: return "PgDn";
    case vk::End: return "End";
    case vk::Home: return "Home";
    case vk::Left: return "Left";
    case vk::Up: return "Up";
    case vk::Right: return "Right";
    case vk::Down: return "Down";
    case vk::Insert: return "Ins";
    case vk::Delete: return "Del";
    default: return {};
  }
}

}  // namespace

std::string shortCutText(ShortCut shortCut) {
  std::string name = keyName(shortCut.key);
  // A key without a name gives no text at all, and its modifiers are dropped as well.
  if (name.empty()) return {};
  std::string text;
  if (shortCut.shift & ssCtrl) text += "Ctrl+";
  if (shortCut.shift & ssShift) text += "Shift+";
  if (shortCut.shift & ssAlt) text += "Alt+";
  return text + name;
}

}  // namespace kvelbor::platform
