/*
 * Implements grouped speed buttons. setDown keeps one member down per parent and group index, and
 * userClick presses the button and then clicks it.
 */
#include "platform/ui/speed_button.h"

namespace kvelbor::platform {

SpeedButton::SpeedButton(std::string name) : Control(std::move(name)) { setBounds(0, 0, 23, 22); }

void SpeedButton::setDown(bool down) {
  if (groupIndex_ == 0) down = false;
  if (down == down_) return;
  if (!down) return;  // the group always keeps one member down
  if (Control* p = parent()) {
    for (Control* sibling : p->children()) {
      auto* other = dynamic_cast<SpeedButton*>(sibling);
      // Siblings have down_ cleared directly, because setDown would ignore a release.
      if (other && other != this && other->groupIndex_ == groupIndex_) other->down_ = false;
    }
  }
  down_ = true;
}

void SpeedButton::userClick() {
  if (!effectivelyEnabled()) return;
  dispatchUser([this] {
    setDown(true);
    click();
  });
}

}  // namespace kvelbor::platform
