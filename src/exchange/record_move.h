#pragma once

#include "platform/ui/string_grid.h"

namespace kvelbor {

enum class MoveOutcome {
  SameRow,  // both numbers name the same record: nothing moves
  Moved,
};

// Moves record `from` of a journal so that it becomes record `to` (record
// numbers 1..n): the records between shift by one row to close the gap and
// make room, a rotation of rows from..to. The companion row of a tax-base
// journal (pass its companion grid, else nullptr) travels with its record and
// the running balances of the whole companion grid are recomputed. Column 0
// is renumbered 1..n afterwards (the spare row n + 1), also when nothing
// moved. Rows outside from..to, the spare row among them, are not touched,
// so every column total stays as it was.
//
// All or nothing: a companion cell that the balances read and that is not a
// number raises the platform's ConversionError with nothing written; a number
// outside 1..n raises std::out_of_range.
MoveOutcome moveRecord(platform::StringGrid& journal, platform::StringGrid* companion, int from, int to);

}  // namespace kvelbor
