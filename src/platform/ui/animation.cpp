/*
 * Cycles an animation through its frames, one step per advance call from its timer.
 */
#include "platform/ui/animation.h"

namespace kvelbor::platform {

Animation::Animation(std::string name) : TimerDrivenControl(std::move(name), 100) { setBounds(0, 0, 32, 32); }

void Animation::setFrames(std::vector<std::string> frames) {
  frames_ = std::move(frames);
  frameIndex_ = 0;
}

std::string Animation::currentFrame() const {
  return frames_.empty() ? std::string() : frames_[static_cast<std::size_t>(frameIndex_)];
}

void Animation::advance() {
  const int count = static_cast<int>(frames_.size());
  // Index 2 of 3 frames wraps to 0; with no frames it stays 0, avoiding modulo by zero.
  frameIndex_ = count == 0 ? 0 : (frameIndex_ + 1) % count;
}

}  // namespace kvelbor::platform
