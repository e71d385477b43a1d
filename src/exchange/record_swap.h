#pragma once

#include <optional>

#include "journal/column_sets.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

// The fields two records trade: any of the date, the document number and the
// text, and at most one amount group.
struct SwapChoice {
  bool date = false;
  bool documentNumber = false;
  bool text = false;
  std::optional<Side> amounts;

  bool empty() const { return !date && !documentNumber && !text && !amounts; }
};

enum class SwapOutcome {
  NothingChosen,   // the choice is empty
  SameRecord,      // both numbers name the same record
  DifferentKinds,  // the amount group would move between records of different kinds
  Swapped,
};

// Records a and b (record numbers 1..n) of a journal of column set `set`
// trade the chosen fields, each receiving the other's value; the record
// numbers (column 0) stay with their rows.
//
// An amount group moves only between two records of the same kind: every
// kind-test column of the group (exchange_groups.h) must read exactly "0" in
// both records; any other text, the empty text included, is an amount. In a
// tax-base journal the two companion rows (cash and bank split and balances)
// travel with the group, and every successful exchange leaves the running
// balances of the whole companion grid recomputed. Since values only change
// rows within their columns, every column total stays as it was.
//
// All or nothing: the new rows and balances are worked out on copies first;
// the grids are written only when every check has passed, so a refused
// amount group leaves the date, document number and text untouched too, and
// a companion cell that is not a number raises the platform's
// ConversionError with nothing written. A number outside 1..n raises
// std::out_of_range, a missing companion grid of a tax-base journal
// std::invalid_argument; both leave the grids as they were.
SwapOutcome swapRecordFields(ColumnSet set, platform::StringGrid& journal, platform::StringGrid* companion, int a,
                             int b, const SwapChoice& choice);

}  // namespace kvelbor
