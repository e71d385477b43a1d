#include "desktop/mirror_factory.h"

#include <QWidget>

#include "desktop/mirrors/mirrors.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/color_button.h"
#include "platform/ui/image.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/string_grid.h"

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

// Tries one kind: the mirror when control is of kind K.
template <typename K>
std::unique_ptr<ControlMirror> tryKind(FormWindow& window, platform::Control& control,
                                       std::unique_ptr<ControlMirror> (*make)(FormWindow&, K&)) {
  if (auto* k = dynamic_cast<K*>(&control)) return make(window, *k);
  return nullptr;
}

}  // namespace

std::unique_ptr<ControlMirror> createMirror(FormWindow& window, platform::Control& control) {
  std::unique_ptr<ControlMirror> m;
  if ((m = tryKind(window, control, makeGridMirror))) return m;
  if ((m = tryKind(window, control, makeButtonMirror))) return m;
  if ((m = tryKind(window, control, makeCheckBoxMirror))) return m;
  if ((m = tryKind(window, control, makeSpeedButtonMirror))) return m;
  if ((m = tryKind(window, control, makeColorButtonMirror))) return m;
  if ((m = tryKind(window, control, makeImageMirror))) return m;
  return std::make_unique<PlainMirror>(window, control);
}

}  // namespace kvelbor::desktop
