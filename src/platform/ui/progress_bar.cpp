/*
 * Keeps the bounds ordered and the position between them.
 */
#include "platform/ui/progress_bar.h"

#include <algorithm>

namespace kvelbor::platform {

ProgressBar::ProgressBar(std::string name) : Control(std::move(name)) { setBounds(0, 0, 150, 16); }

void ProgressBar::setMin(int m) {
  min_ = m;
  // A new minimum above the maximum drags the maximum along: min 150 with max 100 gives 150..150
  // and position 150.
  if (max_ < min_) max_ = min_;
  setPosition(position_);
}

void ProgressBar::setMax(int m) {
  max_ = m;
  if (min_ > max_) min_ = max_;
  setPosition(position_);
}

void ProgressBar::setPosition(int p) { position_ = std::clamp(p, min_, max_); }

}  // namespace kvelbor::platform
