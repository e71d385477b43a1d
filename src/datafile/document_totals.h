#pragma once

// The column totals of an opened document, summed from its journals. The
// totals a companion INI holds are written for older readers only: a document
// always gets the sums of its own records.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

// An amount cell that is no number, found while summing its column.
struct UnreadableAmount {
  Journal journal;
  int record;                   // 1 for the first record
  std::string_view titleField;  // the column's title field, e.g. "label7"
};

struct DocumentTotals {
  // The total field of every amount column whose cells are all numbers, with
  // its sum as amount text.
  FieldTexts totals;
  // Every cell of a record that is no number, journal by journal, record by
  // record, a record's cells in column order.
  std::vector<UnreadableAmount> unreadable;
};

// Sums every amount column of the four journals over their records (the
// spare rows left out). `grid` gives each journal's grid; the non-payer
// tax-base journal counts the columns of `taxBaseSet`, the others all of
// theirs. Empty amount cells, the spare rows' too, count as 0 and are filled
// with "0", as the journal shows them (see zeroFill).
DocumentTotals zeroFillAndSumJournalTotals(const std::function<platform::StringGrid&(Journal)>& grid,
                                           ColumnSet taxBaseSet);

// How many unreadable cells the message names one by one.
inline constexpr std::size_t kUnreadableAmountsNamed = 10;

// The one message that names the unreadable cells: the first ten each with
// its journal, record number and column title (read by title field from
// `fields`), then how many more there are, and that their columns' totals
// stay as they were.
std::string unreadableAmountsMessage(const std::vector<UnreadableAmount>& cells, const FieldReader& fields);

}  // namespace kvelbor
