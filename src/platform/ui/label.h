#pragma once

#include <string>

#include "platform/ui/alignment.h"
#include "platform/ui/control.h"

namespace kvelbor::platform {

// A static text. Many labels are hidden and hold the program's state as
// texts compared literally, so the caption is kept exactly (blanks, "&") and
// setting it runs nothing.
class Label : public Control {
 public:
  explicit Label(std::string name = {});

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption) { caption_ = std::move(caption); }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a) { alignment_ = a; }
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool a) { autoSize_ = a; }
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool w) { wordWrap_ = w; }
  bool transparent() const { return transparent_; }
  void setTransparent(bool t) { transparent_ = t; }
  bool drawnOnParent() const override { return true; }

 private:
  std::string caption_;
  Alignment alignment_ = Alignment::Left;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool transparent_ = false;
};

}  // namespace kvelbor::platform
