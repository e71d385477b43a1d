#pragma once

// The program's settings as the program settings dialog edits them: one
// value, read from the main window when the dialog opens and handed back to
// it by "Ok".
//
// Most settings are the texts of the main window's hidden fields (option
// labels, counters, entry defaults, column titles, widths, firm data); which
// ones, their defaults and their ranges come from the settings table
// (journal/settings_table.h), so a field added there is carried here too.
// The colours and the journal font are read from the components that show
// them.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"
#include "journal/settings_table.h"
#include "platform/ui/alignment.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"

namespace kvelbor {

inline constexpr int kDisplayColourCount = 10;

struct ProgramSettings {
  // Field name -> the field's value as settingValue() spells it.
  std::map<std::string, std::string, std::less<>> fields;
  std::array<platform::Color, kDisplayColourCount> colours{};
  std::string fontName = "MS Sans Serif";
  int fontStyle = 0;  // FontStyle bits: bold, italic, underline
  platform::Alignment alignment = platform::Alignment::Center;

  // The value of a carried field; a field that is not carried is a fault
  // (std::out_of_range).
  const std::string& text(std::string_view field) const;
  void set(std::string_view field, std::string value);
  int number(std::string_view field) const;
  bool on(std::string_view field) const;  // a label/box pair reads "Aktivováno", a check box "1"

  bool operator==(const ProgramSettings&) const = default;
};

// The rows of the settings table that the dialog carries, in table order.
const std::vector<const Setting*>& carriedSettings();

// Every setting at its default: what "Výchozí nastavení" puts into the dialog.
ProgramSettings defaultProgramSettings();

// A column title's number 1..37 in the settings files' order, with the
// journal it belongs to and its place in that journal's widest set.
struct TitleRow {
  int number;
  Journal journal;
  const AmountColumn* column;
};
const std::vector<TitleRow>& titleRows();

// "Není vyplněno pole - " + title: the entry warning a title gives.
std::string entryWarning(std::string_view title);

}  // namespace kvelbor
