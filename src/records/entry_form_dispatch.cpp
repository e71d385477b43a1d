#include "records/entry_form_dispatch.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/errors.h"
#include "records/entry_form.h"
#include "records/entry_form_nontax_nonpayer.h"
#include "records/entry_form_nontax_payer.h"
#include "records/preset_picker.h"
#include "records/text_presets.h"

namespace kvelbor {

namespace {

using platform::Component;
using platform::Form;

// The preset button of an entry form opens the picker over it, and its
// stored records feed the presets; a feed that fails is raised for the form
// to report once the record is stored.
template <typename F>
std::function<void(F&)> presetSetup(MainWindowPort& main) {
  return [&main](F& form) {
    form.volba->onClick = [&main, &form](Component*) { OpenTextPresetPicker(form, main); };
    form.onFeedTextPreset = [&main](const std::string& text) {
      if (const std::optional<std::string> failure = FeedTextPreset(main, text))
        throw platform::PlatformError(textPresetFailureText(*failure));
    };
  };
}

void openNewTaxBase(MainWindowPort& main, Form& chooser, ColumnSet set, Side side) {
  setupNewRecordForm(main, chooser, set, side, presetSetup<TaxBaseEntryForm>(main));
}

void openEditTaxBase(MainWindowPort& main, ColumnSet set) { openEditRecordForm(main, set, presetSetup<TaxBaseEntryForm>(main)); }

template <typename F>
void openNewNonTax(MainWindowPort& main, Form& chooser, ColumnSet, Side side) {
  F::openNewRecord(main, chooser, side, presetSetup<NonTaxEntryForm>(main));
}

template <typename F>
void openEditNonTax(MainWindowPort& main, ColumnSet) {
  F::openEditRecord(main, presetSetup<NonTaxEntryForm>(main));
}

struct EntryFormOpeners {
  ColumnSet set;
  void (*openNew)(MainWindowPort& main, platform::Form& chooser, ColumnSet set, Side side);
  void (*openEdit)(MainWindowPort& main, ColumnSet set);
};

// Every column set with the openers of its entry form, in dispatch order.
constexpr std::array<EntryFormOpeners, 9> kOpeners = {{
    {ColumnSet::NonPayerTaxBase3, openNewTaxBase, openEditTaxBase},
    {ColumnSet::NonPayerTaxBase4, openNewTaxBase, openEditTaxBase},
    {ColumnSet::NonPayerTaxBase5, openNewTaxBase, openEditTaxBase},
    {ColumnSet::NonPayerTaxBase6, openNewTaxBase, openEditTaxBase},
    {ColumnSet::NonPayerTaxBase7, openNewTaxBase, openEditTaxBase},
    {ColumnSet::NonPayerTaxBase8, openNewTaxBase, openEditTaxBase},
    {ColumnSet::NonPayerNonTax, openNewNonTax<Thlavnizaznamnd>, openEditNonTax<Thlavnizaznamnd>},
    {ColumnSet::PayerTaxBase, openNewTaxBase, openEditTaxBase},
    {ColumnSet::PayerNonTax, openNewNonTax<Thlavnizaznampn>, openEditNonTax<Thlavnizaznampn>},
}};

constexpr bool inDispatchOrder() {
  for (std::size_t i = 0; i < kOpeners.size(); ++i)
    if (static_cast<std::size_t>(kOpeners[i].set) != i) return false;
  return true;
}
static_assert(inDispatchOrder(), "the table is indexed by the column set");

const EntryFormOpeners& openersOf(ColumnSet set) { return kOpeners.at(static_cast<std::size_t>(set)); }

}  // namespace

void OpenNewRecordForm(MainWindowPort& main, platform::Form& chooser, ColumnSet set, Side side) {
  openersOf(set).openNew(main, chooser, set, side);
}

void OpenEditRecordForm(MainWindowPort& main, ColumnSet set) {
  openersOf(set).openEdit(main, set);
}

}  // namespace kvelbor
