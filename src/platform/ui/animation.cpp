#include "platform/ui/animation.h"

#include "platform/ui/timer.h"

namespace kvelbor::platform {

Animation::Animation(std::string name) : Control(std::move(name)), timer_(&make<Timer>()) {
  setBounds(0, 0, 32, 32);
  timer_->setEnabled(false);
  timer_->setInterval(100);
  timer_->onTimer = [this](Component*) { advance(); };
}

void Animation::setFrames(std::vector<std::string> frames) {
  frames_ = std::move(frames);
  frameIndex_ = 0;
}

std::string Animation::currentFrame() const {
  return frames_.empty() ? std::string() : frames_[static_cast<std::size_t>(frameIndex_)];
}

bool Animation::active() const { return timer_->enabled(); }
void Animation::setActive(bool a) { timer_->setEnabled(a); }
int Animation::interval() const { return timer_->interval(); }
void Animation::setInterval(int ms) { timer_->setInterval(ms); }

void Animation::advance() {
  const int count = static_cast<int>(frames_.size());
  frameIndex_ = count == 0 ? 0 : (frameIndex_ + 1) % count;
}

}  // namespace kvelbor::platform
