/*
 * Sums each amount column of a column set over the journal's record rows, and maps each column's
 * total field name to its formatted sum.
 */
#include "main/column_totals.h"

#include <string>

#include "main/amount_cells.h"
#include "main/journal_rows.h"

namespace kvelbor {

FieldTexts columnTotals(ColumnSet set, const platform::StringGrid& journal) {
  const int records = recordCount(journal);
  FieldTexts totals;
  for (const AmountColumn& column : columnSetInfo(set).amountColumns)
    totals.emplace(std::string(column.totalField),
                   platform::formatAmount(sumAmounts(journal, column.column, records)));
  return totals;
}

}  // namespace kvelbor
