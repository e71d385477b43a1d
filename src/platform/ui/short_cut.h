#pragma once

#include <string>

#include "platform/ui/events.h"

namespace kvelbor::platform {

// A menu command's key: a virtual key code and a shift state (ShiftState bits).
struct ShortCut {
  int key = 0;
  int shift = 0;

  bool empty() const { return key == 0; }
  friend bool operator==(const ShortCut&, const ShortCut&) = default;
};

// F1..F12 by number: functionKey(2) is F2.
constexpr ShortCut functionKey(int number) { return {vk::F1 + number - 1, 0}; }
// Ctrl with a letter, either case: ctrlKey('s') is Ctrl+S.
constexpr ShortCut ctrlKey(char letter) {
  const int upper = (letter >= 'a' && letter <= 'z') ? letter - 'a' + 'A' : letter;
  return {upper, ssCtrl};
}

// The text a menu shows beside the caption: "F2", "Ctrl+S", "Ctrl+Shift+Del".
std::string shortCutText(ShortCut shortCut);

}  // namespace kvelbor::platform
