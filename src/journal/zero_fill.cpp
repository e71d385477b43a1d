/*
 * Fills the empty amount cells of a journal grid with "0" in place, row by row.
 */
#include "journal/zero_fill.h"

namespace kvelbor {

void zeroFill(ColumnSet set, platform::StringGrid& journal) {
  const ColumnSetInfo& info = columnSetInfo(set);
  // Amount columns the grid does not have are skipped.
  for (int row = 0; row < journal.rowCount(); ++row)
    for (const AmountColumn& column : info.amountColumns)
      if (column.column < journal.colCount() && journal.cell(column.column, row).empty())
        journal.setCell(column.column, row, "0");
}

}  // namespace kvelbor
