#include <QGroupBox>

#include "desktop/mirrors/mirrors.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio_button.h"

namespace kvelbor::desktop {

namespace {

// A frame with a caption around other controls: a group box, or the frame of
// a radio group, whose radios are its children.
template <typename Component>
class FrameMirror : public ControlMirror {
 public:
  FrameMirror(FormWindow& window, Component& component) : ControlMirror(window, component), component_(component) {
    frame_ = new QGroupBox;
    frame_->setFocusPolicy(Qt::NoFocus);
    setWidget(frame_);
  }

 protected:
  void refreshContent() override {
    applyIfChanged(caption_, qtCaption(component_.caption()), [&](const QString& c) { frame_->setTitle(c); });
  }

 private:
  Component& component_;
  QGroupBox* frame_;
  std::optional<QString> caption_;
};

}  // namespace

std::unique_ptr<ControlMirror> makeGroupBoxMirror(FormWindow& window, platform::GroupBox& box) {
  return std::make_unique<FrameMirror<platform::GroupBox>>(window, box);
}

std::unique_ptr<ControlMirror> makeRadioGroupMirror(FormWindow& window, platform::RadioGroup& group) {
  return std::make_unique<FrameMirror<platform::RadioGroup>>(window, group);
}

}  // namespace kvelbor::desktop
