/*
 * Moves the main window's settings fields to and from INI keys. writeField and readField act on
 * the field's runtime type: a spin edit is stored as an integer, a check box as a Boolean, and a
 * label, panel or edit as text, while any other field raises logic_error. readChoiceField,
 * readTaxBaseSwitch and the sort codes take a value read from the file only when it passes a
 * check, otherwise keeping the current one. writeColumnLayout and readColumnLayout walk the same
 * numbering of titles, widths, colours and sorts, so the two must stay matched key for key.
 */
#include "main/settings_fields.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "main/colour_settings.h"
#include "journal/column_sets.h"
#include "main/main_window.h"
#include "main/settings_values.h"
#include "journal/window_fields.h"
#include "platform/io/ini_file.h"
#include "platform/ui/color_button.h"
#include "platform/ui/combo_box.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kTitles = "Názvy";
constexpr const char* kWidths = "Šířka";
constexpr const char* kColours = "Barva";
constexpr const char* kSorts = "Seřazení";
constexpr const char* kWarningPrefix = "Není vyplněno pole - ";

// The 37 amount columns in the numbering both settings files use: the
// journals in the order prehled, prehlednd, prehledpl, prehledpln, each with
// all of its columns.
std::vector<const AmountColumn*> numberedColumns() {
  // The numbering follows allJournals() and each journal's widest column set, so changing either
  // renumbers the keys in files already written.
  std::vector<const AmountColumn*> columns;
  for (const JournalInfo& journal : allJournals())
    for (const AmountColumn& column : columnSetInfo(journal.widestSet).amountColumns) columns.push_back(&column);
  return columns;
}

// Key K of [Šířka]: ns1..ns40 for 1..40, then pn1..pn83 for 41..123.
std::vector<FieldKey> widthKeys() {
  std::vector<FieldKey> keys;
  // Key "41" maps to field pn1; keys 1 to 40 map to ns1 to ns40 with the same number.
  for (int k = 1; k <= 40; ++k) keys.push_back({kWidths, std::to_string(k), "ns" + std::to_string(k)});
  for (int k = 41; k <= 123; ++k) keys.push_back({kWidths, std::to_string(k), "pn" + std::to_string(k - 40)});
  return keys;
}

// [Seřazení] numbers the journals prehlednd, prehled, prehledpl, prehledpln.
constexpr Journal kSortOrder[] = {Journal::NonPayerNonTax, Journal::NonPayerTaxBase, Journal::PayerTaxBase,
                                  Journal::PayerNonTax};

// Index 0 with part 'a' gives "1a".
std::string sortKey(std::size_t index, char part) { return std::to_string(index + 1) + part; }

// The text a settings file keeps for a label, panel or edit (a combo box's
// choice is stored by its index, not its text).
std::optional<std::string> storedText(const Component& field) {
  // A combo box yields no text, so writeField and readField raise an error for it; the tax base
  // choice is read by readTaxBaseSwitch instead.
  if (dynamic_cast<const ComboBox*>(&field)) return std::nullopt;
  return fieldText(field);
}

}  // namespace

void writeField(const TForm1& form, IniFile& ini, const FieldKey& key) {
  Component& field = namedComponent<Component>(form, key.field);
  if (auto* spin = dynamic_cast<SpinEdit*>(&field))
    ini.writeInteger(key.section, key.key, spin->value());
  else if (auto* box = dynamic_cast<CheckBox*>(&field))
    ini.writeBool(key.section, key.key, box->checked());
  else if (const std::optional<std::string> text = storedText(field))
    ini.writeString(key.section, key.key, *text);
  else
    throw std::logic_error("The settings field " + key.field + " has no stored value");
}

void readField(TForm1& form, const IniFile& ini, const FieldKey& key) {
  Component& field = namedComponent<Component>(form, key.field);
  // The field's current value is the default, so an absent key or a value that is not a number
  // leaves it unchanged.
  if (auto* spin = dynamic_cast<SpinEdit*>(&field))
    spin->setValue(ini.readInteger(key.section, key.key, spin->value()));
  else if (auto* box = dynamic_cast<CheckBox*>(&field))
    box->setChecked(ini.readBool(key.section, key.key, true));
  else if (const std::optional<std::string> current = storedText(field))
    setFieldText(field, ini.readString(key.section, key.key, *current));
  else
    throw std::logic_error("The settings field " + key.field + " has no stored value");
}

void readChoiceField(TForm1& form, const IniFile& ini, const FieldKey& key, bool (*valid)(std::string_view)) {
  auto& label = namedComponent<Label>(form, key.field);
  // The current caption is the default, and a value that fails valid is dropped, so the label
  // keeps a caption it already had.
  std::string read = ini.readString(key.section, key.key, label.caption());
  if (valid(read)) label.setCaption(std::move(read));
}

void readTaxBaseSwitch(TForm1& form, const IniFile& ini, std::string_view section, std::string_view key) {
  ComboBox& dan = *form.commands.dan;
  // The current index is the default; an index that isTaxBaseItem rejects leaves the choice as it
  // is.
  const int read = ini.readInteger(section, key, dan.itemIndex());
  if (isTaxBaseItem(read)) dan.setItemIndex(read);
}

void writeColumnLayout(const TForm1& form, IniFile& ini) {
  const auto columns = numberedColumns();
  for (std::size_t i = 0; i < columns.size(); ++i)
    writeField(form, ini, {kTitles, std::to_string(i + 1), std::string(columns[i]->titleField)});
  for (const FieldKey& key : widthKeys()) writeField(form, ini, key);
  for (const ColourSetting& colour : colourSettings())
    ini.writeInteger(kColours, colour.key, (form.commands.*colour.button)->activeColor());
  for (std::size_t i = 0; i < std::size(kSortOrder); ++i) {
    const JournalInfo& journal = journalInfo(kSortOrder[i]);
    writeField(form, ini, {kSorts, sortKey(i, 'a'), std::string(journal.sortCodeField)});
    writeField(form, ini, {kSorts, sortKey(i, 'b'), std::string(journal.dateDirectionField)});
  }
}

void readColumnLayout(TForm1& form, const IniFile& ini) {
  const auto columns = numberedColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const FieldKey title{kTitles, std::to_string(i + 1), std::string(columns[i]->titleField)};
    readField(form, ini, title);
    // Each column's warning label is rebuilt from the title just read, as the prefix followed by
    // the title panel's caption.
    namedComponent<Label>(form, columns[i]->warningField)
        .setCaption(kWarningPrefix + namedComponent<Panel>(form, title.field).caption());
  }
  for (const FieldKey& key : widthKeys()) readField(form, ini, key);
  for (const ColourSetting& colour : colourSettings()) {
    ColorButton* button = form.commands.*colour.button;
    button->setActiveColor(ini.readInteger(kColours, colour.key, button->activeColor()));
  }
  for (std::size_t i = 0; i < std::size(kSortOrder); ++i) {
    const JournalInfo& journal = journalInfo(kSortOrder[i]);
    auto& code = namedComponent<Label>(form, journal.sortCodeField);
    std::string read = ini.readString(kSorts, sortKey(i, 'a'), code.caption());
    // The sort code is checked against its own journal, while the date direction beside it is read
    // with no check.
    if (isSortCode(journal.journal, read)) code.setCaption(std::move(read));
    readField(form, ini, {kSorts, sortKey(i, 'b'), std::string(journal.dateDirectionField)});
  }
}

}  // namespace kvelbor
