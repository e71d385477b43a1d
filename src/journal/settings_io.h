#pragma once

// A settings row read from and written to an INI file, over the components
// of their owner (the main window), which are found by name.

#include <span>
#include <string>
#include <string_view>

#include "journal/settings_table.h"
#include "platform/ui/component.h"

namespace kvelbor::platform {
class IniFile;
}

namespace kvelbor {

// The component named `name` that `owner` owns, directly or as an item of
// one of its menus. A missing one is a fault of the window's construction
// (std::logic_error).
platform::Component& settingComponent(const platform::Component& owner, std::string_view name);

// The setting's value as its component holds it, as text: a caption or
// text, a number in decimal, "1" or "0" for a tick, a shown item or a
// button down.
std::string settingValue(const platform::Component& owner, const Setting& setting);
// Gives the component the value (as settingValue() spells it); a spin edit
// keeps it within its range. Runs what the component runs when set from
// code (a check box its click handler).
void setSettingValue(platform::Component& owner, const Setting& setting, const std::string& value);

// Writes the setting under its key: a string, a decimal integer or "1"/"0".
void writeSetting(const platform::Component& owner, platform::IniFile& ini, const Setting& setting);

// Reads the setting from its key into its component. An absent key, or an
// integer or Boolean that is no number, gives the row's `absent` value, else
// keeps the component's value; a value the row's check refuses keeps the
// component's value too. A column title also renames its entry warning to
// "Není vyplněno pole - " and the new title.
void readSetting(platform::Component& owner, const platform::IniFile& ini, const Setting& setting);

}  // namespace kvelbor
