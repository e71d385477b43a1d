#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kvelbor::platform {

// A progress bar. The position is kept within min..max.
class ProgressBar : public Control {
 public:
  explicit ProgressBar(std::string name = {});

  int min() const { return min_; }
  int max() const { return max_; }
  // Changing a bound pulls the position into the new range.
  void setMin(int m);
  void setMax(int m);
  int position() const { return position_; }
  void setPosition(int p);
  bool smooth() const { return smooth_; }
  void setSmooth(bool s) { smooth_ = s; }

 private:
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  bool smooth_ = false;
};

}  // namespace kvelbor::platform
