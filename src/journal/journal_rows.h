#pragma once

#include "platform/ui/string_grid.h"

namespace kvelbor {

// A journal grid has no header row: row r holds record r + 1, and the last row
// is the spare row, which holds no record and is never selected.

// Rows without the spare row.
int recordCount(const platform::StringGrid& journal);
bool hasRecords(const platform::StringGrid& journal);

// The selection rule of every journal: any row but the spare row (the last one
// at the time of the request) may become current, in every column.
bool canSelectRow(const platform::StringGrid& journal, int row);

// Writes 1, 2, ... into column 0 of every row, the spare row included (which so
// carries record count + 1). Nothing else changes.
void renumberJournal(platform::StringGrid& journal);

}  // namespace kvelbor
