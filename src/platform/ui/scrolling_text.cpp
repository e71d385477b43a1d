#include "platform/ui/scrolling_text.h"

#include "platform/text/cp1250.h"
#include "platform/ui/timer.h"

namespace kvelbor::platform {

ScrollingText::ScrollingText(std::string name) : Control(std::move(name)), timer_(&make<Timer>()) {
  setBounds(0, 0, 200, 20);
  timer_->setEnabled(false);
  timer_->setInterval(50);
  timer_->onTimer = [this](Component*) { advance(); };
}

void ScrollingText::setText(std::string text) {
  text_ = std::move(text);
  offset_ = 0;
}

bool ScrollingText::active() const { return timer_->enabled(); }
void ScrollingText::setActive(bool a) { timer_->setEnabled(a); }
int ScrollingText::interval() const { return timer_->interval(); }
void ScrollingText::setInterval(int ms) { timer_->setInterval(ms); }

void ScrollingText::advance() {
  const int length = static_cast<int>(cp1250Length(text_));
  offset_ = length == 0 ? 0 : (offset_ + 1) % length;
}

}  // namespace kvelbor::platform
