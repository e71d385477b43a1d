#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kvelbor::platform {

// A slider over min..max. A value from code is clamped into the range and
// otherwise kept as it is; the user moves in steps of Increment from min (a
// range 1..3 with increment 2 lets the user reach only 1 and 3). OnChange runs
// on every change of the value, from code or by the user, and not when the
// same value is set.
class Slider : public Control {
 public:
  explicit Slider(std::string name = {});

  int minValue() const { return min_; }
  int maxValue() const { return max_; }
  // Changing a bound pulls the value into the new range (a change like any other).
  void setMinValue(int m);
  void setMaxValue(int m);
  int increment() const { return increment_; }
  void setIncrement(int i) { increment_ = i < 1 ? 1 : i; }
  int value() const { return value_; }
  void setValue(int v);

  NotifyEvent onChange;

  // The user drags the thumb to v: it settles on the nearest reachable
  // position (halfway goes up).
  void userSetValue(int v);
  // The user moves by a number of steps (arrow keys, clicks beside the thumb).
  void userStep(int steps);
  // Left/Down and Right/Up move one step, Home and End to the ends.
  bool controlKeyDown(int& key, int shift) override;

 private:
  int snap(long long v) const;

  int min_ = 0;
  int max_ = 10;
  int increment_ = 1;
  int value_ = 0;
};

}  // namespace kvelbor::platform
