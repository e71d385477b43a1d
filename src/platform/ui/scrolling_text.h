#pragma once

#include <string>

#include "platform/ui/timer_driven_control.h"

namespace kvelbor::platform {

// A panel whose text scrolls: while active, its own timer moves the text on
// by one character per tick, starting over after the last one. Cosmetic.
class ScrollingText : public TimerDrivenControl {
 public:
  explicit ScrollingText(std::string name = {});

  const std::string& text() const { return text_; }
  // Starts the text from the beginning.
  void setText(std::string text);
  int offset() const { return offset_; }  // characters scrolled out of view

  void advance() override;

 private:
  std::string text_;
  int offset_ = 0;
};

}  // namespace kvelbor::platform
