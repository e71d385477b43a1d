/*
 * Builds the total fields of a column set: each amount column is summed over the journal's record
 * rows and the sum is formatted as amount text.
 */
#include "journal/column_totals.h"

#include <string>

#include "journal/amount_cells.h"
#include "journal/journal_rows.h"

namespace kvelbor {

FieldTexts columnTotals(ColumnSet set, const platform::StringGrid& journal) {
  // Counted once, so that every column sums the same rows, which stop before the spare row.
  const int records = recordCount(journal);
  FieldTexts totals;
  for (const AmountColumn& column : columnSetInfo(set).amountColumns)
    totals.emplace(std::string(column.totalField),
                   platform::formatAmount(sumAmounts(journal, column.column, records)));
  return totals;
}

}  // namespace kvelbor
