#pragma once

#include <string>

#include "platform/ui/component.h"
#include "platform/ui/events.h"

namespace kvelbor::platform {

class Desktop;

// A timer. It schedules nothing itself: every change of Interval or Enabled
// is reported to the desktop, which runs tick() when the time has come (only
// while an event loop runs, modal loops and message boxes included).
class Timer : public Component {
 public:
  // Intervals below this are stretched to it: the platform's real resolution,
  // which the program's fast polling and progress timers were timed against.
  static constexpr int minimumInterval = 15;

  explicit Timer(std::string name = {}) : Component(std::move(name)) {}
  ~Timer() override;

  int interval() const { return interval_; }  // milliseconds
  void setInterval(int ms);
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Whether the timer runs: enabled with a positive interval.
  bool active() const { return enabled_ && interval_ > 0; }
  // The interval the desktop waits: Interval, but at least minimumInterval.
  int effectiveInterval() const;

  NotifyEvent onTimer;

  // The desktop's tick: runs OnTimer inside the error report while the timer is active.
  void tick();

 protected:
  void ownerChanged() override;

 private:
  friend void reportTimers(Component& root);
  void notifyDesktop();

  int interval_ = 1000;
  bool enabled_ = true;
  Desktop* desktop_ = nullptr;  // the desktop told about this timer, told again when it goes
};

// Reports every timer at or below root to the desktop. A timer made while its
// owner did not yet belong to the application (in a form's constructor) has
// told no desktop about itself; the desktop calls this when it shows a form.
void reportTimers(Component& root);

}  // namespace kvelbor::platform
