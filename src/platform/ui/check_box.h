#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kvelbor::platform {

// A check box. Setting Checked from code runs OnClick exactly when the state
// changes; a user click toggles it and so runs OnClick once.
class CheckBox : public Control {
 public:
  explicit CheckBox(std::string name = {});

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption) { caption_ = std::move(caption); }
  bool checked() const { return checked_; }
  void setChecked(bool checked);

  void userClick() override;

 private:
  std::string caption_;
  bool checked_ = false;
};

}  // namespace kvelbor::platform
