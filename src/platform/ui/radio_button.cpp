/*
 * Implements radio buttons grouped by their shared parent, and a radio group that indexes its
 * radio children. Checking one radio clears its siblings' flags directly, so only the newly
 * checked radio runs onClick. Each radio's tab stop depends on whether any radio of its group is
 * checked.
 */
#include "platform/ui/radio_button.h"

namespace kvelbor::platform {

RadioButton::RadioButton(std::string name) : Control(std::move(name)) {
  setBounds(0, 0, 113, 17);
  setTabStop(true);
}

void RadioButton::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  if (!checked) return;
  // Checking sets the tab stop flag again, so the checked radio can be reached by Tab.
  setTabStop(true);
  if (Control* p = parent()) {
    for (Control* sibling : p->children()) {
      auto* other = dynamic_cast<RadioButton*>(sibling);
      if (other && other != this) other->checked_ = false;
    }
  }
  fire(onClick, this);
}

bool RadioButton::groupChecked() const {
  if (checked_) return true;
  if (Control* p = parent())
    for (Control* sibling : p->children())
      if (auto* other = dynamic_cast<RadioButton*>(sibling); other && other->checked_) return true;
  return false;
}

bool RadioButton::isTabStop() const { return tabStop() && (checked_ || !groupChecked()); }

void RadioButton::userClick() {
  // A checked radio ignores the click, so repeated clicks run onClick once.
  if (!effectivelyEnabled() || checked_) return;
  dispatchUser([this] { setChecked(true); });
}

RadioGroup::RadioGroup(std::string name) : Control(std::move(name)) { setBounds(0, 0, 185, 105); }

std::vector<RadioButton*> RadioGroup::radios() const {
  std::vector<RadioButton*> out;
  for (Control* child : children())
    if (auto* radio = dynamic_cast<RadioButton*>(child)) out.push_back(radio);
  return out;
}

int RadioGroup::itemIndex() const {
  const auto all = radios();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i]->checked()) return static_cast<int>(i);
  return -1;
}

void RadioGroup::setItemIndex(int index) {
  const auto all = radios();
  if (index >= 0 && index < static_cast<int>(all.size())) {
    all[static_cast<std::size_t>(index)]->setChecked(true);
    return;
  }
  // Unchecking each one runs nothing, because setChecked(false) returns before onClick.
  for (RadioButton* radio : all) radio->setChecked(false);
}

}  // namespace kvelbor::platform
