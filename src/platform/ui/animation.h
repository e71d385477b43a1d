#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace kvelbor::platform {

class Timer;

// An animated picture: a sequence of frames (resource paths) that its own
// timer steps through while active, starting over after the last. Cosmetic.
class Animation : public Control {
 public:
  explicit Animation(std::string name = {});

  const std::vector<std::string>& frames() const { return frames_; }
  // Starts from the first frame.
  void setFrames(std::vector<std::string> frames);
  int frameIndex() const { return frameIndex_; }
  // The picture to draw now, or "" without frames.
  std::string currentFrame() const;
  bool active() const;
  void setActive(bool a);
  int interval() const;
  void setInterval(int ms);

  // One step (the timer's tick).
  void advance();

 private:
  std::vector<std::string> frames_;
  int frameIndex_ = 0;
  Timer* timer_;
};

}  // namespace kvelbor::platform
