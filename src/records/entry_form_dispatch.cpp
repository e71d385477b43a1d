#include "records/entry_form_dispatch.h"

#include <array>
#include <optional>
#include <string>

#include "platform/errors.h"
#include "records/entry_form_nontax_nonpayer.h"
#include "records/entry_form_nontax_payer.h"
#include "records/preset_picker.h"
#include "records/text_presets.h"

namespace kvelbor {

namespace {

using platform::Component;
using platform::Form;

// The preset button of a non-tax form opens the picker over it, and its
// stored records feed the presets; a feed that fails is raised for the form
// to report once the record is stored.
EntryFormSetup presetSetup(TForm1& main) {
  return [&main](NonTaxEntryForm& form) {
    form.volba->onClick = [&main, &form](Component*) { OpenTextPresetPicker(form, main); };
    form.onFeedTextPreset = [&main](const std::string& text) {
      if (const std::optional<std::string> failure = FeedTextPreset(main, text))
        throw platform::PlatformError(textPresetFailureText(*failure));
    };
  };
}

template <typename F>
void openNewNonTax(TForm1& main, Form& chooser, ColumnSet, Side side) {
  F::openNewRecord(main, chooser, side, presetSetup(main));
}

template <typename F>
void openEditNonTax(TForm1& main, ColumnSet) {
  F::openEditRecord(main, presetSetup(main));
}

struct EntryFormOpeners {
  ColumnSet set;
  void (*openNew)(TForm1& main, platform::Form& chooser, ColumnSet set, Side side);
  void (*openEdit)(TForm1& main, ColumnSet set);
};

// Every column set with the openers of its entry form, in dispatch order.
// A set without openers opens nothing.
constexpr std::array<EntryFormOpeners, 9> kOpeners = {{
    {ColumnSet::NonPayerTaxBase3, nullptr, nullptr},
    {ColumnSet::NonPayerTaxBase4, nullptr, nullptr},
    {ColumnSet::NonPayerTaxBase5, nullptr, nullptr},
    {ColumnSet::NonPayerTaxBase6, nullptr, nullptr},
    {ColumnSet::NonPayerTaxBase7, nullptr, nullptr},
    {ColumnSet::NonPayerTaxBase8, nullptr, nullptr},
    {ColumnSet::NonPayerNonTax, openNewNonTax<Thlavnizaznamnd>, openEditNonTax<Thlavnizaznamnd>},
    {ColumnSet::PayerTaxBase, nullptr, nullptr},
    {ColumnSet::PayerNonTax, openNewNonTax<Thlavnizaznampn>, openEditNonTax<Thlavnizaznampn>},
}};

const EntryFormOpeners& openersOf(ColumnSet set) { return kOpeners.at(static_cast<std::size_t>(set)); }

}  // namespace

void OpenNewRecordForm(TForm1& main, platform::Form& chooser, ColumnSet set, Side side) {
  if (const auto open = openersOf(set).openNew) open(main, chooser, set, side);
}

void OpenEditRecordForm(TForm1& main, ColumnSet set) {
  if (const auto open = openersOf(set).openEdit) open(main, set);
}

}  // namespace kvelbor
