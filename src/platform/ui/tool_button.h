#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kvelbor::platform {

class PopupMenu;

enum class ToolButtonStyle { Button, Check, DropDown, Separator };

// A button of a tool bar.
//
// Setting Down from code runs nothing. A user click on a check-style button
// toggles Down and runs OnClick; check buttons are independent, so any number
// may be down. A drop-down button's face runs OnClick and its arrow opens its
// menu. A separator takes no clicks.
class ToolButton : public Control {
 public:
  explicit ToolButton(std::string name = {});

  ToolButtonStyle style() const { return style_; }
  void setStyle(ToolButtonStyle s);
  bool down() const { return down_; }
  void setDown(bool d) { down_ = d; }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption) { caption_ = std::move(caption); }
  int imageIndex() const { return imageIndex_; }
  void setImageIndex(int i) { imageIndex_ = i; }
  // The picture from the tool bar's current image list, or "" for none.
  std::string picture() const;
  PopupMenu* dropdownMenu() const { return dropdownMenu_; }
  void setDropdownMenu(PopupMenu* menu) { dropdownMenu_ = menu; }

  // A hidden button leaves no gap: its tool bar arranges itself again.
  void setVisible(bool v) override;

  void userClick() override;
  // The user clicks the drop-down arrow: the menu opens below the button.
  void userDropDown();

 private:
  ToolButtonStyle style_ = ToolButtonStyle::Button;
  bool down_ = false;
  std::string caption_;
  int imageIndex_ = -1;
  PopupMenu* dropdownMenu_ = nullptr;
};

}  // namespace kvelbor::platform
