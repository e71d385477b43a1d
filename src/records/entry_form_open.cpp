// Opening the entry form of any column set: for a new record from the record
// chooser, for an edit from the main window's current record.
#include <array>

#include "journal/journal_rows.h"
#include "journal/main_window_port.h"
#include "platform/ui/modal_run.h"
#include "records/entry_form.h"
#include "records/entry_form_nontax_nonpayer.h"
#include "records/entry_form_nontax_payer.h"
#include "records/entry_form_tax_base.h"

namespace kvelbor {

using namespace platform;

namespace {

template <typename F>
EntryForm& make(Component& owner, MainWindowPort& main) {
  return owner.make<F>(main);
}

struct EntryFormClass {
  ColumnSet set;
  EntryForm& (*create)(Component& owner, MainWindowPort& main);
};

// Every column set with the class of its entry form, in column set order.
constexpr std::array<EntryFormClass, 9> kClasses = {{
    {ColumnSet::NonPayerTaxBase3, make<Thlavnizaznam>},
    {ColumnSet::NonPayerTaxBase4, make<Thlavnizaznamp1>},
    {ColumnSet::NonPayerTaxBase5, make<Thlavnizaznamp2>},
    {ColumnSet::NonPayerTaxBase6, make<Thlavnizaznamp3>},
    {ColumnSet::NonPayerTaxBase7, make<Thlavnizaznamp4>},
    {ColumnSet::NonPayerTaxBase8, make<Thlavnizaznamp5>},
    {ColumnSet::NonPayerNonTax, make<Thlavnizaznamnd>},
    {ColumnSet::PayerTaxBase, make<Thlavnizaznampo>},
    {ColumnSet::PayerNonTax, make<Thlavnizaznampn>},
}};

constexpr bool inColumnSetOrder() {
  for (std::size_t i = 0; i < kClasses.size(); ++i)
    if (static_cast<std::size_t>(kClasses[i].set) != i) return false;
  return true;
}
static_assert(inColumnSetOrder(), "the table is indexed by the column set");

}  // namespace

EntryForm& createEntryForm(Component& owner, MainWindowPort& main, ColumnSet set) {
  return kClasses.at(static_cast<std::size_t>(set)).create(owner, main);
}

void setupNewRecordForm(MainWindowPort& main, Form& chooser, ColumnSet set, Side side, const EntryFormSetup& setup) {
  EntryForm& form = createEntryForm(chooser, main, set);
  runThenFree(form, [&] {
    if (setup) setup(form);
    form.prepareNewRecord(side, chooser);
    form.showModal();
  });
}

void openEditRecordForm(MainWindowPort& main, ColumnSet set, const EntryFormSetup& setup) {
  // Only a record can be edited; the spare row of an empty journal is none.
  const auto& grid = main.component<StringGrid>(columnSetInfo(set).grid);
  if (grid.row() >= recordCount(grid)) return;
  EntryForm& form = createEntryForm(main.form(), main, set);
  runThenFree(form, [&] {
    if (setup) setup(form);
    form.prepareEdit();
    form.showModal();
  });
}

}  // namespace kvelbor
