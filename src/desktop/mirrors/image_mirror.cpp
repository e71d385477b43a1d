/*
 * Shows an image component's picture in a click area and forwards clicks and double clicks to the
 * component through act. refreshContent reapplies the picture, stretching and centring only when
 * each differs from the last value applied, which the optional fields keep.
 */
#include <QPixmap>

#include "desktop/click_area.h"
#include "desktop/mirrors/mirrors.h"
#include "desktop/picture.h"
#include "platform/ui/image.h"

namespace kvelbor::desktop {

namespace {

// A picture from a resource path; clicks and double clicks go to the component.
class ImageMirror : public ControlMirror {
 public:
  ImageMirror(FormWindow& window, platform::Image& image) : ControlMirror(window, image), image_(image) {
    auto* area = new ClickArea;
    area->setFocusPolicy(Qt::NoFocus);
    area->onClick = [this] { act([this] { image_.userClick(); }); };
    area->onDblClick = [this] { act([this] { image_.userDblClick(); }); };
    area_ = area;
    setWidget(area);
  }

 protected:
  void refreshContent() override {
    // The pixmap is loaded again only when the picture path changes, not on every refresh.
    applyIfChanged(picture_, image_.picture(), [&](const std::string& p) { area_->setPixmap(picturePixmap(p)); });
    applyIfChanged(stretch_, image_.stretch(), [&](bool s) { area_->setScaledContents(s); });
    applyIfChanged(center_, image_.center(), [&](bool c) {
      // Not centred means pinned to the top-left corner.
      area_->setAlignment(c ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    });
  }

 private:
  platform::Image& image_;
  ClickArea* area_;
  std::optional<std::string> picture_;
  std::optional<bool> stretch_;
  std::optional<bool> center_;
};

}  // namespace

std::unique_ptr<ControlMirror> makeImageMirror(FormWindow& window, platform::Image& image) {
  return std::make_unique<ImageMirror>(window, image);
}

}  // namespace kvelbor::desktop
