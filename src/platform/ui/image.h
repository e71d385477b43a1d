#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kvelbor::platform {

// A picture, often clickable (arrows, links). The picture is a resource path
// the desktop draws. A disabled picture ignores clicks.
class Image : public Control {
 public:
  explicit Image(std::string name = {}) : Control(std::move(name)) {}

  const std::string& picture() const { return picture_; }
  void setPicture(std::string picture) { picture_ = std::move(picture); }
  bool stretch() const { return stretch_; }
  void setStretch(bool s) { stretch_ = s; }
  bool center() const { return center_; }
  void setCenter(bool c) { center_ = c; }
  bool transparent() const { return transparent_; }
  void setTransparent(bool t) { transparent_ = t; }
  bool drawnOnParent() const override { return true; }

 private:
  std::string picture_;
  bool stretch_ = false;
  bool center_ = false;
  bool transparent_ = false;
};

}  // namespace kvelbor::platform
