#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kvelbor::platform {

// A flat button that never takes the focus. Speed buttons with the same
// parent and the same non-zero group index form a group in which exactly one
// is down: pressing one releases the others, and the pressed one cannot be
// released except by pressing another (a hidden member may hold the pressed
// state so that no visible one looks down). Group index 0 means a plain button
// that never stays down.
class SpeedButton : public Control {
 public:
  explicit SpeedButton(std::string name = {});

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption) { caption_ = std::move(caption); }
  int groupIndex() const { return groupIndex_; }
  void setGroupIndex(int g) { groupIndex_ = g; }
  bool flat() const { return flat_; }
  void setFlat(bool f) { flat_ = f; }

  bool down() const { return down_; }
  // From code; runs nothing. Pressing releases the rest of the group;
  // releasing the pressed member of a group is ignored.
  void setDown(bool down);

  // The user presses the button: it goes down within its group, then OnClick
  // runs, also when it was down already.
  void userClick() override;

 private:
  std::string caption_;
  int groupIndex_ = 0;
  bool flat_ = false;
  bool down_ = false;
};

}  // namespace kvelbor::platform
