#include "main/colour_settings.h"

#include <array>

#include "journal/settings_table.h"

namespace kvelbor {

using namespace platform;

std::span<const ColourSetting> colourSettings() {
  using C = MainWindowCommands;
  // The buttons in the fixed order of displayColours(), which gives each its
  // key and its first colour.
  static constexpr ColorButton* C::*kButtons[] = {&C::barvaor, &C::barvasr, &C::barvapozadi, &C::barvat,
                                                  &C::barvans, &C::barvapi, &C::barvap,      &C::barvapt,
                                                  &C::barvapns, &C::barvappi};
  static const auto settings = [] {
    std::array<ColourSetting, std::size(kButtons)> made{};
    const auto colours = displayColours();
    for (std::size_t i = 0; i < made.size(); ++i) made[i] = {kButtons[i], colours[i].key.data(), colours[i].first};
    return made;
  }();
  return settings;
}

}  // namespace kvelbor
