#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace kvelbor::platform {

// A radio button. Its group is every radio button with the same parent.
//
// Checking an unchecked radio (from code or by a user click) unchecks its
// siblings, which run nothing, then runs its OnClick. Checking a checked one
// runs nothing. Unchecking from code runs nothing and really leaves it
// unchecked, even when no radio of the group remains checked.
//
// A radio's own tab stop flag (set by default) says whether Tab may stop on
// it at all: a radio whose flag is cleared is never a stop. Checking a radio
// sets its flag (code may clear it again); unchecking leaves it. Of a group,
// Tab stops on the checked radio, or, where none is checked, on every radio
// whose flag allows it, so that the keyboard reaches the group; Space on the
// focused one checks it.
class RadioButton : public Control {
 public:
  explicit RadioButton(std::string name = {});

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption) { caption_ = std::move(caption); }
  bool checked() const { return checked_; }
  void setChecked(bool checked);

  void userClick() override;
  bool isTabStop() const override;

 private:
  // Whether a radio of the group (this one included) is checked.
  bool groupChecked() const;

  std::string caption_;
  bool checked_ = false;
};

// A frame with a caption around a group of radio buttons (its children).
// ItemIndex is the position of the checked one among them, -1 for none.
class RadioGroup : public Control {
 public:
  explicit RadioGroup(std::string name = {});

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption) { caption_ = std::move(caption); }
  int itemIndex() const;
  // Checks the radio at the position as code would (its OnClick runs when it
  // was unchecked); -1 or a position outside unchecks them all, running nothing.
  void setItemIndex(int index);

 private:
  std::vector<RadioButton*> radios() const;

  std::string caption_;
};

}  // namespace kvelbor::platform
