/*
 * Keeps a scrolling text and its offset; each advance moves the offset one character on and wraps
 * to the start.
 */
#include "platform/ui/scrolling_text.h"

#include "platform/text/cp1250.h"

namespace kvelbor::platform {

ScrollingText::ScrollingText(std::string name) : TimerDrivenControl(std::move(name), 50) {
  setBounds(0, 0, 200, 20);
}

void ScrollingText::setText(std::string text) {
  text_ = std::move(text);
  offset_ = 0;
}

void ScrollingText::advance() {
  const int length = static_cast<int>(cp1250Length(text_));
  // An empty text keeps the offset at 0 instead of taking a modulo by zero; a 4-character text
  // steps 0, 1, 2, 3, 0.
  offset_ = length == 0 ? 0 : (offset_ + 1) % length;
}

}  // namespace kvelbor::platform
