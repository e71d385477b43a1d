/*
 * Derives the settings value that the program settings dialog edits from the settings table.
 * carried() picks the rows the dialog handles, carriedSettings() keeps them in table order, and
 * defaultProgramSettings() turns each one into a field holding the row's first value, then adds
 * the display colours' defaults. text() and set() accept only fields already in the map, so a
 * ProgramSettings must start from defaultProgramSettings() before any field is read or written.
 * The file also numbers the column titles across journals and spells the entry warning.
 */
#include "settings/program_settings.h"

#include <algorithm>
#include <stdexcept>

#include "journal/column_sets.h"
#include "journal/state_texts.h"
#include "platform/text/integer_text.h"

namespace kvelbor {

namespace {

// Sections of the settings table whose rows the dialog carries whole.
constexpr std::string_view kCarriedSections[] = {"Nastavení", "Nevyplňovat", "Názvy", "Šířka", "Nastavení informací"};
// Rows of section "Zobrazení" that the dialog carries.
constexpr std::string_view kCarriedViewFields[] = {"np1",     "np2",         "np3",      "np4",
                                                   "logotext", "ikonkylabel", "cjslabel", "tndphlabel"};

// A row is carried when its whole section is listed, or when it sits in "Zobrazení" and its field
// is one of the listed ones; other rows of "Zobrazení" are left out.
bool carried(const Setting& row) {
  if (std::find(std::begin(kCarriedSections), std::end(kCarriedSections), row.section) != std::end(kCarriedSections))
    return true;
  return row.section == "Zobrazení" &&
         std::find(std::begin(kCarriedViewFields), std::end(kCarriedViewFields), row.field) !=
             std::end(kCarriedViewFields);
}

}  // namespace

const std::string& ProgramSettings::text(std::string_view field) const {
  const auto found = fields.find(field);
  if (found == fields.end()) throw std::out_of_range("not a carried setting: " + std::string(field));
  return found->second;
}

// Like text(), this refuses a field the map does not hold, so set() never adds a field.
void ProgramSettings::set(std::string_view field, std::string value) {
  const auto found = fields.find(field);
  if (found == fields.end()) throw std::out_of_range("not a carried setting: " + std::string(field));
  found->second = std::move(value);
}

int ProgramSettings::number(std::string_view field) const {
  std::int32_t value = 0;
  platform::tryParseInteger(text(field), value);
  return value;
}

bool ProgramSettings::on(std::string_view field) const {
  const std::string& value = text(field);
  return value == state::kOn || value == "1";
}

const std::vector<const Setting*>& carriedSettings() {
  // Filled once, on the first call; later calls return the same vector.
  static const std::vector<const Setting*> rows = [] {
    std::vector<const Setting*> made;
    for (const Setting& row : programSettings())
      if (carried(row)) made.push_back(&row);
    return made;
  }();
  return rows;
}

ProgramSettings defaultProgramSettings() {
  ProgramSettings settings;
  for (const Setting* row : carriedSettings()) settings.fields.emplace(row->field, row->first);
  const auto colours = displayColours();
  // Each colour's default is the first member of the matching entry of displayColours(), in the
  // same order.
  for (std::size_t n = 0; n < settings.colours.size(); ++n) settings.colours[n] = colours[n].first;
  return settings;
}

const std::vector<TitleRow>& titleRows() {
  static const std::vector<TitleRow> rows = [] {
    std::vector<TitleRow> made;
    // Numbers run on across journals rather than restarting: the first journal's columns take 1,
    // 2, and so on, and each later journal continues from the last number of the one before it.
    int number = 0;
    for (const JournalInfo& journal : allJournals())
      for (const AmountColumn& column : columnSetInfo(journal.widestSet).amountColumns)
        made.push_back({++number, journal.journal, &column});
    return made;
  }();
  return rows;
}

std::string entryWarning(std::string_view title) { return "Není vyplněno pole - " + std::string(title); }

}  // namespace kvelbor
