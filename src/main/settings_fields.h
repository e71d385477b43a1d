#pragma once

#include <string>
#include <string_view>

namespace kvelbor::platform {
class IniFile;
}

namespace kvelbor {

class TForm1;

// A key of a settings file bound to a state field of the main window, which
// the writer takes the value from and the reader puts it into.
struct FieldKey {
  std::string section;
  std::string key;
  std::string field;  // the component's name, e.g. "esclabel", "ns19"
};

// The value goes by the kind of the field: a spin edit's value as an integer,
// a check box's tick as a Boolean, the caption of a label or panel and the
// text of an edit as a string.
void writeField(const TForm1& form, platform::IniFile& ini, const FieldKey& key);

// An absent key, or an integer or Boolean that is not a number, keeps the
// field as it is, except that an absent Boolean ticks its check box. A spin
// edit keeps a value within its range.
void readField(TForm1& form, const platform::IniFile& ini, const FieldKey& key);

// Reads a label that chooses a variant (`ndph`, `pocetp`): a value that
// `valid` refuses, like an absent one, keeps the label's caption.
void readChoiceField(TForm1& form, const platform::IniFile& ini, const FieldKey& key,
                     bool (*valid)(std::string_view));

// Reads the item index of the tax base switch `dan`; only 0 and 1 are taken.
// Setting the index runs no handler.
void readTaxBaseSwitch(TForm1& form, const platform::IniFile& ini, std::string_view section,
                       std::string_view key);

// The column titles [Názvy], column and status panel widths [Šířka], the ten
// display colours [Barva] and the stored sorts of the four journals
// [Seřazení]: the groups that live in the program settings file or, per
// document, in the companion INI of a data file.
void writeColumnLayout(const TForm1& form, platform::IniFile& ini);

// Reads the four groups back. Each title also renames its column's entry
// warning; a colour that is absent keeps the button's colour (applying it is
// the caller's step); a sort code that does not belong to its journal keeps
// the stored sort.
void readColumnLayout(TForm1& form, const platform::IniFile& ini);

}  // namespace kvelbor
