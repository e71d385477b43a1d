/*
 * Row helpers for journal grids, all built on the rule that the last grid row is the spare row and
 * holds no record.
 */
#include "journal/journal_rows.h"

#include "platform/text/integer_text.h"

namespace kvelbor {

// An empty grid gives -1.
int recordCount(const platform::StringGrid& journal) { return journal.rowCount() - 1; }

bool hasRecords(const platform::StringGrid& journal) { return journal.rowCount() > 1; }

bool canSelectRow(const platform::StringGrid& journal, int row) { return row != journal.rowCount() - 1; }

void renumberJournal(platform::StringGrid& journal) {
  for (int row = 0; row < journal.rowCount(); ++row) journal.setCell(0, row, platform::formatInteger(row + 1));
}

}  // namespace kvelbor
