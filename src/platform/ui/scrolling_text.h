#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kvelbor::platform {

class Timer;

// A panel whose text scrolls: while active, its own timer moves the text on
// by one character per tick, starting over after the last one. Cosmetic.
class ScrollingText : public Control {
 public:
  explicit ScrollingText(std::string name = {});

  const std::string& text() const { return text_; }
  // Starts the text from the beginning.
  void setText(std::string text);
  int offset() const { return offset_; }  // characters scrolled out of view
  bool active() const;
  void setActive(bool a);
  int interval() const;
  void setInterval(int ms);

  // One step (the timer's tick).
  void advance();

 private:
  std::string text_;
  int offset_ = 0;
  Timer* timer_;
};

}  // namespace kvelbor::platform
