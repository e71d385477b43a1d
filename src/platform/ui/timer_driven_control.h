#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kvelbor::platform {

class Timer;

// A control that its own timer moves on by one step per tick while it is
// active (cosmetic animations).
class TimerDrivenControl : public Control {
 public:
  bool active() const;
  void setActive(bool a);
  int interval() const;
  void setInterval(int ms);

  // One step (the timer's tick).
  virtual void advance() = 0;

 protected:
  TimerDrivenControl(std::string name, int interval);

 private:
  Timer* timer_;
};

}  // namespace kvelbor::platform
