/*
 * Check box whose state changes run OnClick, from code or user clicks.
 */
#include "platform/ui/check_box.h"

namespace kvelbor::platform {

CheckBox::CheckBox(std::string name) : Control(std::move(name)) {
  setBounds(0, 0, 97, 17);
  setTabStop(true);
}

void CheckBox::setChecked(bool checked) {
  // Same state fires nothing, so setting Checked twice runs OnClick once.
  if (checked == checked_) return;
  checked_ = checked;
  fire(onClick, this);
}

void CheckBox::userClick() {
  if (!effectivelyEnabled()) return;
  dispatchUser([this] { setChecked(!checked_); });
}

}  // namespace kvelbor::platform
