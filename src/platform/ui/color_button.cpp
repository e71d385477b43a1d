/*
 * Colour drop-down whose every palette or dialog choice goes through choose, which sets both
 * colours and then runs the click path.
 */
#include "platform/ui/color_button.h"

#include "platform/ui/application.h"

namespace kvelbor::platform {

ColorButton::ColorButton(std::string name) : Control(std::move(name)) { setBounds(0, 0, 34, 22); }

const std::vector<Color>& ColorButton::paletteColors() {
  static const std::vector<Color> colors = {
      clBlack, clMaroon, clGreen,  clOlive, clNavy, clPurple, clTeal, clGray,
      clSilver, clRed,   clLime,   clYellow, clBlue, clFuchsia, clAqua, clWhite,
  };
  return colors;
}

void ColorButton::choose(Color c) {
  activeColor_ = c;
  targetColor_ = c;
  click();
}

void ColorButton::userPickColor(Color c) {
  if (!effectivelyEnabled()) return;
  dispatchUser([this, c] { choose(c); });
}

// Automatic is just a pick of the button's own default colour.
void ColorButton::userPickAutomatic() { userPickColor(automaticColor_); }

void ColorButton::userPickOtherColor() {
  if (!effectivelyEnabled()) return;
  Application* app = application();
  if (!app) return;
  // The dialog starts at the current colour; only a true result (OK) chooses its colour.
  dispatchUser([this, app] {
    ColorDialogRequest request{activeColor_};
    if (app->desktop().colorDialog(request)) choose(request.color);
  });
}

}  // namespace kvelbor::platform
