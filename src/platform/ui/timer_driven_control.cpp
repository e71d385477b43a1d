/*
 * Owns a Timer made by make<Timer>() whose ticks call advance(). active and interval simply read
 * and write that timer.
 */
#include "platform/ui/timer_driven_control.h"

#include "platform/ui/timer.h"

namespace kvelbor::platform {

TimerDrivenControl::TimerDrivenControl(std::string name, int interval)
    : Control(std::move(name)), timer_(&make<Timer>()) {
  // Timer defaults to enabled, so the control must be disabled here to start still.
  timer_->setEnabled(false);
  timer_->setInterval(interval);
  timer_->onTimer = [this](Component*) { advance(); };
}

bool TimerDrivenControl::active() const { return timer_->enabled(); }
void TimerDrivenControl::setActive(bool a) { timer_->setEnabled(a); }
int TimerDrivenControl::interval() const { return timer_->interval(); }
void TimerDrivenControl::setInterval(int ms) { timer_->setInterval(ms); }

}  // namespace kvelbor::platform
