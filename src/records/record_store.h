#pragma once

// Storing a new record and applying an edited record in a tax-base journal.
//
// The entry form fills a RecordEntry from its controls and hands it to
// saveRecord together with the journal, its companion grid and a reader of the
// main window's named texts (column totals, cash and bank totals, the empty
// field warnings and the category breakdown switch "rzaznamylabel").
//
// saveRecord converts and checks every field, and every cell and total it is
// going to change, before it writes anything. The checks run in the order the
// user meets them on the form and stop at the first fault:
//  1. the date is a real date (D.M.YYYY);
//  2. the amount field, then each category field of the record's side, is not
//     empty (a field in its not-filled state counts as "0");
//  3. exactly one of the cash and bank accounts is chosen;
//  4. the chosen account's field is not empty;
//  5. the amount, the categories and the chosen account's field are amounts
//     as parseEnteredAmount reads them (a "." taken as the comma);
//  6. with the category breakdown on ("Aktivováno") the categories add up to
//     the amount exactly;
//  7. the amount equals the chosen account's field exactly.
// A refusal leaves every cell and every total as it was and says what to show
// and where to put the focus; a field that holds no amount or date is named
// as every entry form names it (entry_checks.h). A stored value that is not a
// number (a total, an old cell of an edited record, a cash or bank amount the
// recomputed balances build on) refuses the record the same way, naming its
// column, without a focus; an empty stored value counts as 0.
//
// An accepted record is written whole:
//  - a new record goes into the spare row, which becomes a record under a new
//    spare row: its side's amount columns take the fields, every other amount
//    column "0"; the journal is renumbered 1..n + 1, the spare row included;
//  - an edited record is rewritten in its own row: the date, the document
//    number, the text and its side's amount columns; its number and the other
//    side's columns stay. An expense edited while the category breakdown is
//    off ("Zrušeno") whose amount is unchanged keeps its category cells and
//    their totals: the form holds them at "0" out of sight; a changed amount
//    writes them "0";
//  - the record's companion row - the companion row of the same number - gets
//    the amount in the column of its side and chosen account and "0" in the
//    other three of columns 0, 1, 3 and 4;
//  - running balances: a new record's companion row gets the new cash and bank
//    balances; an edit recomputes them over the whole companion grid;
//  - every column total of the set and the six cash and bank totals come back
//    as texts for the window, changed or not (so "100,50" comes back "100,5").
//    Only the chosen account moves the cash and bank totals.
// Amounts are exact decimals throughout. The date is written as DD.MM.YYYY,
// amounts with the decimal comma, the other texts as they were typed.
//
// After an accepted record the form marks the document modified, feeds the
// record's text to the text presets and closes; the close protocol selects
// the record's row.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "journal/column_sets.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

enum class Account { Cash, Bank };

// The account the form's two "Nevyplňovat" radios choose: the one beside the
// bank field leaves the cash, the one beside the cash field the bank; none or
// both chooses nothing.
std::optional<Account> chosenAccount(bool cashNotUsed, bool bankNotUsed);

struct AmountEntry {
  std::string text;
  bool notFilled = false;  // the field is in its not-filled state and counts as "0"
};

struct RecordEntry {
  ColumnSet set = ColumnSet::NonPayerTaxBase3;
  Side side = Side::Income;
  std::optional<int> editedRow;  // the record's row in an edit; none for a new record
  std::string date;              // "datum" of a new record, "datumtext" of an edit
  std::string documentNumber;    // "cdokladu"
  std::string text;              // "Text"
  // The side's fields (entryFields) by journal column; a column left out reads
  // as an empty field. Columns of the other side are not read.
  std::map<int, AmountEntry> amounts;
  std::string cash;                // "hotovost"
  std::string bank;                // "banka"
  std::optional<Account> account;  // chosenAccount() of the radios
};

// An error box to show: OK button, error icon.
struct EntryRefusal {
  std::string message;
  std::string caption;     // "Chyba"
  std::string_view focus;  // the form's field to focus, empty for none
};

struct EntryResult {
  std::optional<EntryRefusal> refusal;  // set: nothing was changed
  int row = -1;                         // accepted: the record's row in the journal
  FieldTexts totals;                    // accepted: the window's total edits to set
  bool accepted() const { return !refusal; }
};

// Names read through the window reader beside the total and warning fields.
inline constexpr std::string_view kCategoryBreakdownField = "rzaznamylabel";
inline constexpr std::string_view kCategoryBreakdownOn = "Aktivováno";
inline constexpr std::string_view kCategoryBreakdownOff = "Zrušeno";

// Stores a new record (no editedRow) or applies an edited one into `journal`
// and its `companion` grid, the grids of the entry's set. The set must be one
// of the tax-base journals and an edited row one of the journal's records;
// anything else is a caller's fault and throws std::invalid_argument.
EntryResult saveRecord(const RecordEntry& entry, platform::StringGrid& journal, platform::StringGrid& companion,
                       const FieldReader& window);

}  // namespace kvelbor
