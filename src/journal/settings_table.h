#pragma once

// The settings the program keeps from one run to the next, in one table.
//
// Every setting is a component of the main window (a hidden label, edit,
// spin edit or check box, a column title, a menu item, the tax base switch,
// a colour button) stored under one key of an INI file. The table says, once
// for each, which component holds it, how, its value when the window is
// created, where it is stored and what an absent key reads as. The main
// window creates its hidden setting fields from it, the program settings
// file "Nastavení.ini" is written and read in its order, the companion INI of
// a document takes the column layout rows from it, and a settings dialog
// finds every setting's default in it.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/color.h"

namespace kvelbor {

// How a component holds a setting, and so how the INI file stores it.
enum class SettingKind {
  // Hidden fields of the main window, which it creates from this table:
  Label,     // its caption; a string
  Edit,      // its text; a string
  SpinEdit,  // its value, kept within the range; an integer
  CheckBox,  // its tick; a Boolean
  // Components the main window builds with its other parts:
  Title,        // a column title panel's caption; a string
  MenuTick,     // a menu item's tick; a Boolean
  MenuCaption,  // a menu item's caption; a string
  Shown,        // whether a menu item or a control is shown; a Boolean
  ItemIndex,    // a combo box's item index; an integer
  Colour,       // a colour button's current colour; an integer
  ButtonDown,   // whether a tool button is down; a Boolean
  FontName,     // the font name of a control; a string
};

// When a setting is read back.
enum class SettingRead {
  Always,
  ProgramWideOnly,   // only while the settings are program-wide (`uns` "0")
  FromExistingFile,  // only from a file that exists: a missing file keeps the value
  Never,             // written, never read back
};

struct Setting {
  std::string field;  // the component's name
  SettingKind kind = SettingKind::Label;
  // The value at the window's creation, as text: a caption, a number, "1"
  // ticked or shown, "0" not. Empty for rows of other files.
  std::string first;
  int minimum = 0;  // a spin edit's range
  int maximum = 0;
  std::string section;
  std::string key;
  // What an absent key (or a number that is no number) reads as; none keeps
  // the component's value.
  std::optional<std::string> absent;
  SettingRead read = SettingRead::Always;
  // Written and read only while the settings are program-wide (`uns` "0").
  bool programWide = false;
  // A setting that chooses a variant takes only the values this accepts
  // (the value as text: an integer in decimal); none takes every value.
  std::function<bool(std::string_view)> valid;
  // A column title also renames its column's entry warning label.
  std::string warning;
};

// The settings of "Nastavení.ini" in the order they are written, the window's
// placement ([Program]) aside. The column layout rows (columnLayoutSettings)
// are among them.
const std::vector<Setting>& programSettings();

// The column titles [Názvy], the widths of the columns and of the status line
// panels [Šířka] (keys 1..40 the columns `ns1`..`ns40`, 41..123 the panels
// `pn1`..`pn83`, 124 and 125 the columns `ns41` and `ns42`), the ten display
// colours [Barva] and the stored sorts of the four journals [Seřazení], in
// the order they are written: the rows that live
// in "Nastavení.ini" while the settings are program-wide (`uns` "0") and in
// each document's companion INI while they are per document.
std::span<const Setting> columnLayoutSettings();

// The row of a field of programSettings(), or null.
const Setting* findProgramSetting(std::string_view field);

// The field that says whether the settings are per document ("1") or
// program-wide ("0").
inline constexpr std::string_view kPerDocumentField = "uns";

// One of the ten display colours in its fixed order (tool bar, Format menu,
// settings files): the colour button that holds it, its key in section
// "Barva" and its colour at the first start.
struct DisplayColour {
  std::string_view button;
  std::string_view key;
  platform::Color first;
};
std::span<const DisplayColour> displayColours();

}  // namespace kvelbor
