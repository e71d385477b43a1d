#pragma once

#include <map>

#include "platform/ui/string_grid.h"

namespace kvelbor {

// Whole rows a change puts into a grid, by row index.
using RowRewrite = std::map<int, platform::StringGrid::RowTexts>;

// Writes the rows into a journal. Cannot fail.
void writeRows(platform::StringGrid& grid, const RowRewrite& rows);

// Works out the running balances of a companion grid as they will read once
// the rows are written, then writes the rows and the balances. The grid
// first grows to `journalRows` rows when it has fewer, as it keeps one row
// per journal row. All or nothing: a cell the balances read that is not a
// number raises the platform's ConversionError before anything is written.
void writeCompanionRows(platform::StringGrid& companion, int journalRows, const RowRewrite& rows);

}  // namespace kvelbor
