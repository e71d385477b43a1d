#pragma once

#include "journal/column_sets.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

// The column totals of a set recomputed from its journal: the total field of
// every amount column of the set (e.g. "Penize1") with the sum of that column
// over the records (the spare row excluded), as amount text. An empty journal
// gives "0" for every column. A cell that is not a number raises the
// platform's ConversionError and nothing is returned.
FieldTexts columnTotals(ColumnSet set, const platform::StringGrid& journal);

}  // namespace kvelbor
