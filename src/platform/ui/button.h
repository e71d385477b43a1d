#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kvelbor::platform {

// A push button. Its caption may carry an "&" access key. A default button
// is pressed by Enter and a cancel button by Esc (the form decides when).
class Button : public Control {
 public:
  explicit Button(std::string name = {});

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption) { caption_ = std::move(caption); }
  bool isDefault() const { return default_; }
  void setDefault(bool d) { default_ = d; }
  bool isCancel() const { return cancel_; }
  void setCancel(bool c) { cancel_ = c; }
  int modalResult() const { return modalResult_; }
  void setModalResult(int r) { modalResult_ = r; }

  // Runs OnClick; then a non-zero modal result becomes the modal result of
  // the button's form, which ends the form's modal loop. Code and user alike.
  void click() override;

 private:
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
  int modalResult_ = 0;
};

}  // namespace kvelbor::platform
