#pragma once

// The amount fields of the entry forms of the two tax-base journals and the
// journal columns they fill.
//
// A record of a tax-base journal is an income or an expense. Its form has one
// amount field for the side ("Prijem" for an income, "Vydaje" for an expense)
// and one category field for each category column of that side, in column
// order: "Material", "Spojisteni", "Prezie", then "polozka1".."polozka5".
// In the non-payer journal only an expense has categories (columns 6 onward,
// as many as its item count gives); in the payer journal the same fields
// serve the three income categories (columns 6..8) of an income and the seven
// expense categories (columns 9..15) of an expense.

#include <string_view>
#include <vector>

#include "journal/column_sets.h"

namespace kvelbor {

struct EntryField {
  std::string_view name;         // the form's edit: "Prijem", "Material", ...
  const AmountColumn* column;    // the column it fills, with its total and warning fields
};

// The sets of the two tax-base journals, whose entry forms these are.
bool isTaxBaseSet(ColumnSet set);

// The amount field of a record of `side`, then its category fields, in column
// order. Throws std::invalid_argument for a set of a non-tax journal.
std::vector<EntryField> entryFields(ColumnSet set, Side side);

// The form's other fields that a refused record may put the focus into.
inline constexpr std::string_view kNewRecordDateField = "datum";
inline constexpr std::string_view kEditedRecordDateField = "datumtext";
inline constexpr std::string_view kCashField = "hotovost";
inline constexpr std::string_view kBankField = "banka";

}  // namespace kvelbor
