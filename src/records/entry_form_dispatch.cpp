#include "records/entry_form_dispatch.h"

#include <array>

namespace kvelbor {

namespace {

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
    {ColumnSet::NonPayerNonTax, nullptr, nullptr},
    {ColumnSet::PayerTaxBase, nullptr, nullptr},
    {ColumnSet::PayerNonTax, nullptr, nullptr},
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
