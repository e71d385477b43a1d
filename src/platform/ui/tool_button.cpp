/*
 * A tool button starts at 23×22. User clicks and drop-downs run through dispatchUser, and showing
 * or hiding the button makes its parent ToolBar arrange again.
 */
#include "platform/ui/tool_button.h"

#include "platform/ui/image_list.h"
#include "platform/ui/menu.h"
#include "platform/ui/tool_bar.h"

namespace kvelbor::platform {

ToolButton::ToolButton(std::string name) : Control(std::move(name)) { setBounds(0, 0, 23, 22); }

void ToolButton::setStyle(ToolButtonStyle s) {
  style_ = s;
  // A separator is forced to width 8; switching to another style later keeps that width.
  if (s == ToolButtonStyle::Separator) setWidth(8);
}

std::string ToolButton::picture() const {
  auto* bar = dynamic_cast<ToolBar*>(parent());
  if (!bar || !bar->images()) return {};
  return bar->images()->picture(imageIndex_);
}

void ToolButton::setVisible(bool v) {
  // An unchanged visibility skips arranging the bar again.
  if (v == visible()) return;
  Control::setVisible(v);
  if (auto* bar = dynamic_cast<ToolBar*>(parent())) bar->arrange();
}

void ToolButton::userClick() {
  if (!effectivelyEnabled() || style_ == ToolButtonStyle::Separator) return;
  dispatchUser([this] {
    // Down is toggled before click(), so OnClick already sees the new state.
    if (style_ == ToolButtonStyle::Check) down_ = !down_;
    click();
  });
}

void ToolButton::userDropDown() {
  // Does nothing unless the button is enabled, has the DropDown style and has a menu set.
  if (!effectivelyEnabled() || style_ != ToolButtonStyle::DropDown || !dropdownMenu_) return;
  dispatchUser([this] { dropdownMenu_->popup(*this); });
}

}  // namespace kvelbor::platform
