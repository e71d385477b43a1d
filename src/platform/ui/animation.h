#pragma once

#include <string>
#include <vector>

#include "platform/ui/timer_driven_control.h"

namespace kvelbor::platform {

// An animated picture: a sequence of frames (resource paths) that its own
// timer steps through while active, starting over after the last. Cosmetic.
class Animation : public TimerDrivenControl {
 public:
  explicit Animation(std::string name = {});

  const std::vector<std::string>& frames() const { return frames_; }
  // Starts from the first frame.
  void setFrames(std::vector<std::string> frames);
  int frameIndex() const { return frameIndex_; }
  // The picture to draw now, or "" without frames.
  std::string currentFrame() const;
  bool drawnOnParent() const override { return true; }

  void advance() override;

 private:
  std::vector<std::string> frames_;
  int frameIndex_ = 0;
};

}  // namespace kvelbor::platform
