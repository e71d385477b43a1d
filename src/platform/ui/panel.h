#pragma once

#include <string>

#include "platform/ui/alignment.h"
#include "platform/ui/control.h"

namespace kvelbor::platform {

enum class Bevel { None, Lowered, Raised };

// A rectangular area with an optional caption and bevels. It holds other
// controls, covers areas (Align Client) and serves as a clickable header.
// OnClick runs for the user only while it is enabled.
class Panel : public Control {
 public:
  explicit Panel(std::string name = {});

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption) { caption_ = std::move(caption); }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a) { alignment_ = a; }
  Bevel bevelInner() const { return bevelInner_; }
  void setBevelInner(Bevel b) { bevelInner_ = b; }
  Bevel bevelOuter() const { return bevelOuter_; }
  void setBevelOuter(Bevel b) { bevelOuter_ = b; }
  int bevelWidth() const { return bevelWidth_; }
  void setBevelWidth(int w) { bevelWidth_ = w; }
  // A panel that holds controls is passed through to them by Tab: it is no
  // stop of its own, whatever its flag says, as it shows no focus.
  bool isTabStop() const override { return tabStop() && children().empty(); }

 private:
  std::string caption_;
  Alignment alignment_ = Alignment::Center;
  Bevel bevelInner_ = Bevel::None;
  Bevel bevelOuter_ = Bevel::Raised;
  int bevelWidth_ = 1;
};

// A frame with a caption around other controls.
class GroupBox : public Control {
 public:
  explicit GroupBox(std::string name = {});

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption) { caption_ = std::move(caption); }

 private:
  std::string caption_;
};

}  // namespace kvelbor::platform
