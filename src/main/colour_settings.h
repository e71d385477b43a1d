#pragma once

#include <span>

#include "main/main_window_commands.h"
#include "platform/ui/color.h"

namespace kvelbor {

// One of the ten display colours: the colour button of the Format tool bar
// that holds it, the key it is stored under in section "Barva" of the
// settings files, and its colour at the first start.
struct ColourSetting {
  platform::ColorButton* MainWindowCommands::*button;
  const char* key;
  platform::Color initial;
};

// The ten colours in their fixed order (tool bar, menu, settings files).
std::span<const ColourSetting> colourSettings();

}  // namespace kvelbor
