#pragma once

#include "journal/column_sets.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

// Writes "0" into every empty amount cell of the set's amount columns, in every
// row of the journal, the spare row included, so that each amount cell reads as
// a number. A cell holding any text (a blank too) stays as it is, and columns
// beyond the set's are never touched. The zero fill cannot fail.
void zeroFill(ColumnSet set, platform::StringGrid& journal);

}  // namespace kvelbor
