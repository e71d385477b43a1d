/*
 * Writes replacement rows into a journal grid or a companion grid. For a companion, the running
 * balances are planned from a reader that already sees the replaced rows, before any cell changes.
 */
#include "exchange/row_rewrite.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "journal/running_balances.h"

namespace kvelbor {

void writeRows(platform::StringGrid& grid, const RowRewrite& rows) {
  for (const auto& [row, texts] : rows) grid.setRowTexts(row, texts);
}

void writeCompanionRows(platform::StringGrid& companion, int journalRows, const RowRewrite& rows) {
  const int rowCount = std::max(companion.rowCount(), journalRows);
  // A row outside the rewrite reads from the grid; a replaced row read past its last text gives an
  // empty string.
  const CompanionCellReader cell = [&](int column, int row) -> std::string {
    const auto replaced = rows.find(row);
    if (replaced == rows.end()) return std::string(companion.cell(column, row));
    const platform::StringGrid::RowTexts& texts = replaced->second;
    return static_cast<std::size_t>(column) < texts.size() ? texts[static_cast<std::size_t>(column)] : std::string();
  };
  const RunningBalanceChange balances = planRunningBalances(rowCount, cell);

  if (companion.rowCount() < rowCount) companion.setRowCount(rowCount);
  writeRows(companion, rows);
  applyRunningBalances(balances, companion);
}

}  // namespace kvelbor
