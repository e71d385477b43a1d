/*
 * Pushes every Interval or Enabled change to the desktop of the owning application, and remembers
 * that desktop in desktop_ so the destructor can tell it the timer is gone. The desktop later
 * calls tick(), which runs onTimer through runUserEvent.
 */
#include "platform/ui/timer.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/user_event.h"

namespace kvelbor::platform {

Timer::~Timer() {
  // The owner chain may already be half gone; the desktop told before is still there.
  if (desktop_) desktop_->timerDestroyed(*this);
}

void Timer::setInterval(int ms) {
  // An unchanged value does not bother the desktop.
  if (ms == interval_) return;
  interval_ = ms;
  notifyDesktop();
}

void Timer::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  notifyDesktop();
}

// An interval of 5 ms gives 15; an interval of 40 ms stays 40.
int Timer::effectiveInterval() const { return std::max(interval_, minimumInterval); }

void Timer::tick() {
  if (!active()) return;
  runUserEvent(*this, [this] { fire(onTimer, this); });
}

void Timer::ownerChanged() { notifyDesktop(); }

void Timer::notifyDesktop() {
  // Without an application nothing is reported and desktop_ keeps its old value; reportTimers
  // catches such timers up later.
  if (Application* app = application()) {
    desktop_ = &app->desktop();
    desktop_->timerChanged(*this);
  }
}

void reportTimers(Component& root) {
  if (auto* timer = dynamic_cast<Timer*>(&root)) timer->notifyDesktop();
  // The walk recurses through owned components, so timers at any depth are reached.
  for (const auto& owned : root.components()) reportTimers(*owned);
}

}  // namespace kvelbor::platform
