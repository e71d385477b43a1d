#pragma once

#include <memory>

#include "desktop/control_mirror.h"

namespace kvelbor::desktop {

class FormWindow;

// The mirror for a control of any kind; a kind without a mirror of its own
// gets a plain area of its size.
std::unique_ptr<ControlMirror> createMirror(FormWindow& window, platform::Control& control);

}  // namespace kvelbor::desktop
