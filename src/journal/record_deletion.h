#pragma once

// Taking records out of a journal: one record with its amounts, or all of them.
//
// Deleting one record is worked out first and carried out afterwards: the plan
// reads and converts every amount it needs (the record's cells, its cash and
// bank cells, the totals it lowers) and raises the platform's ConversionError
// for a text that is not a number, before anything is written. Carrying the
// plan out cannot fail.

#include <optional>
#include <string>

#include "journal/column_sets.h"
#include "journal/running_balances.h"
#include "journal/status_line.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

struct RecordDeletion {
  int row = 0;  // the record's row in the journal and in the companion grid
  // The column totals of the set less the record's amounts and, for a
  // tax-base journal, its six cash and bank values less the record's cash and
  // bank amounts: each total loses its own column, each balance loses the
  // income and gets the expense back.
  FieldTexts totals;
  // The status line read from the new totals.
  StatusLineTexts statusLine;
  // Tax-base journal: the running balances of the companion grid once the
  // record's row is gone, recomputed over the rows that stay.
  std::optional<RunningBalanceChange> balances;
};

// Works out the deletion of the record in `row` of a journal of the set.
// `companion` is the journal's companion grid (null for a journal without
// one); `field` reads the window's totals and header panel captions by name.
// Reads only; throws ConversionError as above.
RecordDeletion planRecordDeletion(ColumnSet set, const platform::StringGrid& journal,
                                  const platform::StringGrid* companion, int row, const FieldReader& field);

// Removes the record's row from the journal and the companion grid (the rows
// below move up, the spare row stays last and is hidden with the height 0),
// writes the recomputed running balances and renumbers the journal.
void removeRecord(const RecordDeletion& deletion, platform::StringGrid& journal, platform::StringGrid* companion);

// The row to select once `deletedRow` is gone: the same row, or the last
// record when it was the last; none when the journal holds no record.
std::optional<int> rowAfterDeletion(const platform::StringGrid& journal, int deletedRow);

// "0" for every column total of the journal, whatever its item count, and
// for its six cash and bank values.
FieldTexts clearedTotals(Journal journal);

// A grid emptied down to one row of empty cells.
void emptyToOneRow(platform::StringGrid& grid);

}  // namespace kvelbor
