#pragma once

// Sorting the records of a journal.
//
// Each journal remembers how it was last sorted as a sort code (text "0".."18",
// one per header panel) and, for the date, a direction. A sort reorders whole
// records: the journal row and, in the tax-base journals, the companion row
// move together. Every key is converted before anything is written, so a key
// that is not a number stops the sort with SortError and leaves the journal
// and its companion grid exactly as they were. The records move in place:
// a sort holds the keys and the new order, never a copy of the records.

#include <optional>
#include <string_view>

#include "journal/column_sets.h"
#include "platform/errors.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

inline constexpr std::string_view kSortFailedMessage = "Při řazení záznamů nastala chyba";

// A sort key that does not convert: an amount cell that is not a number or a
// date that gives no date key. Its text is kSortFailedMessage.
class SortError : public platform::PlatformError {
 public:
  SortError();
};

enum class SortDirection { Ascending, Descending };

// How a key column's cells compare.
enum class SortKeyKind {
  Date,    // by the date key (dateSortKey)
  Text,    // by compareSortText
  Amount,  // as exact amounts
};

struct SortKey {
  int column = 1;  // journal column
  SortKeyKind kind = SortKeyKind::Date;
  SortDirection direction = SortDirection::Ascending;

  friend bool operator==(const SortKey&, const SortKey&) = default;
};

// The date direction field's meaning: "0" oldest first, any other text newest first.
SortDirection dateDirection(std::string_view directionField);
// The text a date direction is stored as: "0" or "1".
std::string_view dateDirectionText(SortDirection direction);

// The sort code of a header panel ("Panel2" 0, "Panel3" 1, "Panel4" 2, "Panel5" 3,
// ..., "Panel29" 18, "Paneln1".."paneln4" 13..16); nullopt for a panel that does
// not sort ("panel1") or is no header panel.
std::optional<int> headerPanelSortCode(std::string_view panel);

// The key of a stored sort code in a journal: "0" the date in the given
// direction, "1" the document number, "2" the text, an amount column's code
// ascending by that column. nullopt for a code that names no column of the
// journal (written exactly as the decimal number, "03" is none).
std::optional<SortKey> storedSortKey(Journal journal, std::string_view code, std::string_view directionField);

// The date key of a journal date: year, month and day written one after the
// other as a number (15.03.2024 gives 20240315). The journals hold DD.MM.YYYY;
// one-digit days and months are read as well, and blanks around the text are
// ignored. nullopt for a text that is not a day and a month of one or two
// digits and a year of four digits, separated by full stops.
std::optional<long long> dateSortKey(std::string_view date);

// Sorts the records of `journal` (every row but the spare row) by `key`, the
// equal ones keeping their order, and moves the rows of `companion` (when
// given) with them, cells unchanged; the spare row, the current row, the row
// heights and the row counts stay. A companion grid shorter than its journal
// receives in each of its rows the companion cells of the record that now
// stands there (empty for a record that had none). A key column that the
// journal does not have sorts nothing.
//
// Returns whether any record changed its place.
//
// Throws SortError when a key does not convert; the journal and the companion
// grid are then untouched.
bool sortJournal(platform::StringGrid& journal, platform::StringGrid* companion, const SortKey& key);

}  // namespace kvelbor
