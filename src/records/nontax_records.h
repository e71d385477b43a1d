#pragma once

// Storing a new record in, and writing an edited record back into, the two
// journals outside the tax base: the non-payer's `prehlednd` (income
// categories in columns 4 and 5, expense categories in 6 and 7) and the
// payer's `prehledpln` (income 4..7, expense 8..14). A record carries its
// amount in the categories of one side; neither journal has a cash and bank
// split or a companion grid.
//
// Each operation checks the record whole first: that the date is a whole,
// possible date, the checks of its entry form in their fixed order, that
// every amount it writes is a number (digits and one comma, as typed), and
// that every column total and every cell it replaces is a number (an empty
// one counts as 0). Only then does it write the journal, so a refusal leaves the grid
// as it was. The new column totals come back as texts for the main window
// to store (every total of the journal, changed or not, as amount text);
// they are exact sums.
//
// The window reader answers the names of the main window's column titles
// (`labeln1`, `labelp13`, ...), column totals (`penizen1`, `penizeppn1`, ...)
// and empty-field warnings (`labelupozornenin1`, ...; an empty warning reads
// as the column's default one).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"
#include "platform/ui/string_grid.h"
#include "records/entry_checks.h"
#include "records/entry_fields.h"

namespace kvelbor {

// The amount columns of one side of a set, in column order.
std::vector<const AmountColumn*> sideAmountColumns(ColumnSet set, Side side);

// ------------------------------------------------------------ non-payer

// Which of its two fields a non-payer non-tax record leaves at "0": the
// field whose "Nevyplňovat" radio is checked.
enum class NotFilled { None, First, Second };

// The two amount fields of the non-payer non-tax entry form: the first and
// the second category of the record's side.
inline constexpr std::string_view kNonPayerNonTaxFields[] = {"Prijem", "ostatni"};

struct NonPayerNonTaxEntry {
  Side side = Side::Income;
  std::string date;  // the date field's text, DD.MM.YYYY
  std::string documentNumber;
  std::string text;
  std::string first;   // column 4 (income) or 6 (expense)
  std::string second;  // column 5 or 7
  NotFilled notFilled = NotFilled::None;
};

// The side of a record of `prehlednd`: income when its expense cells are
// both "0", else expense when its income cells are both "0"; none for a
// record with amounts on both sides.
std::optional<Side> nonPayerNonTaxSide(const platform::StringGrid& journal, int row);

// Checks in this order: the date, a radio is checked ("Vyberte jednu z
// možností"), the first field is not empty, the second is not empty (each the
// warning of its column, focusing the field), the amount is a number. The field marked "Nevyplňovat" is written as
// "0" whatever it holds; the other one as typed, "0" included.
//
// A new record goes into the spare row with "0" in the other side's columns;
// the journal grows by one row and is renumbered, the new spare row included.
EntryResult storeNonPayerNonTaxRecord(const NonPayerNonTaxEntry& entry, platform::StringGrid& journal,
                                       const FieldReader& window);
// An edited record replaces the cells of `row` (its number stays); each
// total loses the old cell and gains the new one. The other side's columns
// become "0" and their totals lose what they held.
EntryResult applyNonPayerNonTaxRecord(const NonPayerNonTaxEntry& entry, platform::StringGrid& journal, int row,
                                       const FieldReader& window);

// ------------------------------------------------------------ payer

// The amount fields of the payer non-tax entry form for a side, in column
// order: Prijem, Material, Spojisteni, Prezie for the income columns 4..7;
// Vydaje, Material, Spojisteni, Prezie, polozka1..polozka3 for the expense
// columns 8..14.
std::span<const std::string_view> payerNonTaxFields(Side side);

struct PayerNonTaxEntry {
  Side side = Side::Income;
  std::string date;
  std::string documentNumber;
  std::string text;
  std::vector<std::string> amounts;  // the side's fields, as payerNonTaxFields lists them
};

// The side of a record of `prehledpln`: expense when its income cells 4..7
// are all "0", else income.
Side payerNonTaxSide(const platform::StringGrid& journal, int row);

// Checks in this order: the date, no field of the side is empty (the first
// empty one is refused with its column's warning, focusing it), every field
// is a number, not every field is zero ("Záznam není správně vyplněn").
//
// A new record goes into the spare row with "0" in the other side's columns,
// as for the non-payer journal. An edited record replaces only its side's
// cells; the other side's cells and totals stay as they are.
EntryResult storePayerNonTaxRecord(const PayerNonTaxEntry& entry, platform::StringGrid& journal,
                                    const FieldReader& window);
EntryResult applyPayerNonTaxRecord(const PayerNonTaxEntry& entry, platform::StringGrid& journal, int row,
                                    const FieldReader& window);

}  // namespace kvelbor
