#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kvelbor::platform {

class ImageList;

// A row of tool buttons and other controls (its children). Arranging puts
// the visible children side by side from the left in creation order, so a
// hidden one leaves no gap.
class ToolBar : public Control {
 public:
  explicit ToolBar(std::string name = {});

  bool showCaptions() const { return showCaptions_; }
  void setShowCaptions(bool s) { showCaptions_ = s; }
  bool flat() const { return flat_; }
  void setFlat(bool f) { flat_ = f; }
  ImageList* images() const { return images_; }
  // Switches the pictures; buttons keep their indices. Null or an empty list shows none.
  void setImages(ImageList* images) { images_ = images; }

  // Gives each visible child its place: left edge after the previous visible one, top 0.
  void arrange();

 private:
  bool showCaptions_ = false;
  bool flat_ = false;
  ImageList* images_ = nullptr;
};

}  // namespace kvelbor::platform
