#pragma once

#include <memory>

#include "desktop/control_mirror.h"

namespace kvelbor::platform {
class Button;
class CheckBox;
class ColorButton;
class Image;
class SpeedButton;
class StringGrid;
}  // namespace kvelbor::platform

namespace kvelbor::desktop {

class FormWindow;

// One mirror per kind of control; mirror_factory.cpp picks among them.
std::unique_ptr<ControlMirror> makeButtonMirror(FormWindow& window, platform::Button& button);
std::unique_ptr<ControlMirror> makeCheckBoxMirror(FormWindow& window, platform::CheckBox& box);
std::unique_ptr<ControlMirror> makeColorButtonMirror(FormWindow& window, platform::ColorButton& button);
std::unique_ptr<ControlMirror> makeImageMirror(FormWindow& window, platform::Image& image);
std::unique_ptr<ControlMirror> makeSpeedButtonMirror(FormWindow& window, platform::SpeedButton& button);
std::unique_ptr<ControlMirror> makeGridMirror(FormWindow& window, platform::StringGrid& grid);

}  // namespace kvelbor::desktop
