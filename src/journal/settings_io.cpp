/*
 * Moves one settings row between an INI file and the main-window component that the row names.
 * settingComponent finds the component among the owner's components and, recursively, their
 * children, skipping other forms. settingValue and setSettingValue convert between the component's
 * state and a text form: plain text, decimal integers, or "1"/"0" flags. writeSetting stores that
 * text. readSetting first builds a fallback from the row's absent value or the component's current
 * text, then reads the key with the INI type that storageOf picks, checks the result, and only
 * then applies it.
 */
#include "journal/settings_io.h"

#include <stdexcept>

#include "journal/window_fields.h"
#include "platform/io/ini_file.h"
#include "platform/text/integer_text.h"
#include "platform/ui/check_box.h"
#include "platform/ui/color_button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kWarningPrefix = "Není vyplněno pole - ";

enum class Storage { String, Integer, Boolean };

// Picks the INI type for each kind: spin values, item indexes and colours as integers; ticks,
// visibility and button states as Booleans; texts, captions and font names as strings. The return
// after the switch covers a value outside the enumerators.
Storage storageOf(SettingKind kind) {
  switch (kind) {
    case SettingKind::SpinEdit:
    case SettingKind::ItemIndex:
    case SettingKind::Colour:
      return Storage::Integer;
    case SettingKind::CheckBox:
    case SettingKind::MenuTick:
    case SettingKind::Shown:
    case SettingKind::ButtonDown:
      return Storage::Boolean;
    case SettingKind::Label:
    case SettingKind::Edit:
    case SettingKind::Title:
    case SettingKind::MenuCaption:
    case SettingKind::FontName:
      return Storage::String;
  }
  return Storage::String;
}

// Menu items belong to their menus; other forms the window owns are no part
// of it.
Component* findOwned(const Component& owner, const std::string& name) {
  // Tries a direct match first and then searches depth first. A child that is a Form is skipped
  // together with everything it owns, so a name on another window is never found.
  if (Component* found = owner.findComponent(name)) return found;
  for (const auto& child : owner.components()) {
    if (dynamic_cast<const Form*>(child.get())) continue;
    if (Component* found = findOwned(*child, name)) return found;
  }
  return nullptr;
}

template <typename T>
T& as(Component& component, const Setting& setting) {
  // A component whose type does not fit its row's kind is a construction fault, reported as
  // std::logic_error naming the field.
  T* typed = dynamic_cast<T*>(&component);
  if (!typed) throw std::logic_error("The setting field " + setting.field + " is not of its kind");
  return *typed;
}

std::string flag(bool on) { return on ? "1" : "0"; }

}  // namespace

Component& settingComponent(const Component& owner, std::string_view name) {
  Component* found = findOwned(owner, std::string(name));
  if (!found) throw std::logic_error("The window has no setting field " + std::string(name));
  return *found;
}

std::string settingValue(const Component& owner, const Setting& setting) {
  Component& c = settingComponent(owner, setting.field);
  switch (setting.kind) {
    case SettingKind::Label:
    case SettingKind::Edit:
    case SettingKind::Title:
      // Text kinds go through fieldText; a component that holds no text breaks out of the switch
      // to the logic_error below.
      if (std::optional<std::string> text = fieldText(c)) return *text;
      break;
    case SettingKind::SpinEdit:
      return std::to_string(as<SpinEdit>(c, setting).value());
    case SettingKind::CheckBox:
      return flag(as<CheckBox>(c, setting).checked());
    case SettingKind::MenuTick:
      return flag(as<MenuItem>(c, setting).checked());
    case SettingKind::MenuCaption:
      return as<MenuItem>(c, setting).caption();
    case SettingKind::Shown:
      // A Shown row may name either a menu item or a control, and the menu item cast is tried
      // first.
      if (auto* item = dynamic_cast<MenuItem*>(&c)) return flag(item->visible());
      return flag(as<Control>(c, setting).visible());
    case SettingKind::ItemIndex:
      return std::to_string(as<ComboBox>(c, setting).itemIndex());
    case SettingKind::Colour:
      return std::to_string(as<ColorButton>(c, setting).activeColor());
    case SettingKind::ButtonDown:
      return flag(as<ToolButton>(c, setting).down());
    case SettingKind::FontName:
      return as<Control>(c, setting).font().name();
  }
  throw std::logic_error("The setting field " + setting.field + " has no stored value");
}

void setSettingValue(Component& owner, const Setting& setting, const std::string& value) {
  Component& c = settingComponent(owner, setting.field);
  switch (setting.kind) {
    case SettingKind::Label:
    case SettingKind::Edit:
    case SettingKind::Title:
      // A text kind on a component that takes no text is raised as a logic_error rather than
      // skipped.
      if (!setFieldText(c, value)) throw std::logic_error("The setting field " + setting.field + " holds no text");
      break;
    case SettingKind::SpinEdit:
      as<SpinEdit>(c, setting).setValue(parseInteger(value));
      break;
    case SettingKind::CheckBox:
      // Flags count only "1" as true; any other text, "true" included, sets them false.
      as<CheckBox>(c, setting).setChecked(value == "1");
      break;
    case SettingKind::MenuTick:
      as<MenuItem>(c, setting).setChecked(value == "1");
      break;
    case SettingKind::MenuCaption:
      as<MenuItem>(c, setting).setCaption(value);
      break;
    case SettingKind::Shown:
      if (auto* item = dynamic_cast<MenuItem*>(&c))
        item->setVisible(value == "1");
      else
        as<Control>(c, setting).setVisible(value == "1");
      break;
    case SettingKind::ItemIndex:
      as<ComboBox>(c, setting).setItemIndex(parseInteger(value));
      break;
    case SettingKind::Colour:
      as<ColorButton>(c, setting).setActiveColor(parseInteger(value));
      break;
    case SettingKind::ButtonDown:
      as<ToolButton>(c, setting).setDown(value == "1");
      break;
    case SettingKind::FontName:
      as<Control>(c, setting).font().setName(value);
      break;
  }
}

void writeSetting(const Component& owner, IniFile& ini, const Setting& setting) {
  ini.writeString(setting.section, setting.key, settingValue(owner, setting));
}

void readSetting(Component& owner, const IniFile& ini, const Setting& setting) {
  // value_or evaluates its argument, so the component is looked up and read even when the row has
  // an absent value. A recent-file caption row has the absent value "", so a missing key gives it
  // an empty caption.
  const std::string fallback = setting.absent.value_or(settingValue(owner, setting));
  std::string value;
  switch (storageOf(setting.kind)) {
    case Storage::String:
      value = ini.readString(setting.section, setting.key, fallback);
      break;
    case Storage::Integer:
      // The fallback text is parsed back to serve as readInteger's default, and the result is
      // formatted again. setSettingValue therefore always receives a decimal that this function
      // produced.
      value = std::to_string(ini.readInteger(setting.section, setting.key, parseInteger(fallback)));
      break;
    case Storage::Boolean:
      // The Boolean fallback is true only when it is "1".
      value = flag(ini.readBool(setting.section, setting.key, fallback == "1"));
      break;
  }
  // A value the row's check refuses leaves both the component and its warning label unchanged.
  if (setting.valid && !setting.valid(value)) return;
  setSettingValue(owner, setting, value);
  // Only rows with a warning field, the column titles, rename their label, and they use the value
  // just applied.
  if (!setting.warning.empty())
    namedComponent<Label>(owner, setting.warning).setCaption(kWarningPrefix + value);
}

}  // namespace kvelbor
