/*
 * Maps a tax-base column set and a side to the named edits of its entry form. It walks the set's
 * amount columns in order and keeps those of the side. The main column's field goes to the front,
 * and the category names are handed out one by one in column order.
 */
#include "records/entry_fields.h"

#include <stdexcept>

namespace kvelbor {

namespace {

// The n-th category column of a side gets the n-th name here.
constexpr std::string_view kCategoryFields[] = {"Material", "Spojisteni", "Prezie",   "polozka1",
                                                "polozka2", "polozka3",   "polozka4", "polozka5"};

}  // namespace

bool isTaxBaseSet(ColumnSet set) {
  const Journal journal = columnSetInfo(set).journal;
  return journal == Journal::NonPayerTaxBase || journal == Journal::PayerTaxBase;
}

std::vector<EntryField> entryFields(ColumnSet set, Side side) {
  // Checked first, so a non-tax set throws before any column is read.
  if (!isTaxBaseSet(set)) throw std::invalid_argument("entry fields of a non-tax journal");
  std::vector<EntryField> fields;
  std::size_t category = 0;
  for (const AmountColumn& column : columnSetInfo(set).amountColumns) {
    // Columns of the other side take no name, so an expense in the payer journal starts again at
    // "Material" after the income categories.
    if (column.side != side) continue;
    // The main field is put at the front wherever its column stands; a side without a main column
    // gets a list of category fields only.
    if (column.role == ColumnRole::Main)
      fields.insert(fields.begin(), {side == Side::Income ? "Prijem" : "Vydaje", &column});
    else
      fields.push_back({kCategoryFields[category++], &column});
  }
  return fields;
}

}  // namespace kvelbor
