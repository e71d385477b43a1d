/*
 * Keeps a slider's value inside min..max and fires onChange only when the stored value really
 * changes. Values from code are only clamped. User input (drags, steps and keys) goes through
 * snap, which puts it on min + k*increment or on max.
 */
#include "platform/ui/slider.h"

#include <algorithm>

namespace kvelbor::platform {

Slider::Slider(std::string name) : Control(std::move(name)) {
  setBounds(0, 0, 150, 40);
  setTabStop(true);
}

void Slider::setMinValue(int m) {
  min_ = m;
  // A minimum above the maximum drags the maximum with it, so min <= max holds before the value is
  // clamped again.
  if (max_ < min_) max_ = min_;
  // Applying the current value again pulls it into the new range and fires onChange if that moves
  // it.
  setValue(value_);
}

void Slider::setMaxValue(int m) {
  max_ = m;
  if (min_ > max_) min_ = max_;
  setValue(value_);
}

void Slider::setValue(int v) {
  v = std::clamp(v, min_, max_);
  if (v == value_) return;
  value_ = v;
  fire(onChange, this);
}

int Slider::snap(long long v) const {
  v = std::clamp<long long>(v, min_, max_);
  // Rounds to the nearest step. With min 0, increment 4 and v 6, (6 + 2) / 4 gives 2 steps, so 8.
  const long long steps = (v - min_ + increment_ / 2) / increment_;  // halfway goes up
  long long snapped = min_ + steps * increment_;
  // Rounding up can pass max: for 0..10 with increment 4, v 10 gives 12, which is cut back to 10.
  if (snapped > max_) snapped = max_;
  // The far end is reachable even when the range is not a whole number of steps.
  if (max_ - v < v - snapped || (max_ - v == v - snapped && max_ > snapped)) snapped = max_;
  return static_cast<int>(snapped);
}

void Slider::userSetValue(int v) {
  if (!effectivelyEnabled()) return;
  dispatchUser([this, v] { setValue(snap(v)); });
}

void Slider::userStep(int steps) {
  if (!effectivelyEnabled()) return;
  dispatchUser([this, steps] {
    // The sum is formed in long long, so a large step count cannot overflow int before snap clamps
    // it.
    setValue(snap(static_cast<long long>(value_) + static_cast<long long>(steps) * increment_));
  });
}

bool Slider::controlKeyDown(int& key, int) {
  switch (key) {
    case vk::Left:
    case vk::Down: setValue(snap(static_cast<long long>(value_) - increment_)); return true;
    case vk::Right:
    case vk::Up: setValue(snap(static_cast<long long>(value_) + increment_)); return true;
    // Home and End set the bounds directly, without snapping.
    case vk::Home: setValue(min_); return true;
    case vk::End: setValue(max_); return true;
    default: return false;
  }
}

}  // namespace kvelbor::platform
