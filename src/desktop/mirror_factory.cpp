#include "desktop/mirror_factory.h"

#include <QWidget>

namespace kvelbor::desktop {

namespace {

// A control of a kind the desktop does not draw: an empty area that still
// carries its children.
class PlainMirror : public ControlMirror {
 public:
  PlainMirror(FormWindow& window, platform::Control& control) : ControlMirror(window, control) {
    setWidget(new QWidget);
    widget()->setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void refreshContent() override {}
};

}  // namespace

std::unique_ptr<ControlMirror> createMirror(FormWindow& window, platform::Control& control) {
  return std::make_unique<PlainMirror>(window, control);
}

}  // namespace kvelbor::desktop
