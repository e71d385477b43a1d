#pragma once

#include <memory>
#include <string>
#include <vector>

#include "journal/column_sets.h"
#include "journal/running_balances.h"
#include "platform/ui/string_grid.h"

namespace kvelbor::testing {

// One record of a test journal: an income or an expense of `amount`, paid in
// cash or through the bank. Its amount stands in the first column of its
// side, the other columns of its side hold numbers of their own (so that a
// test sees each of them move), and the other side's columns read "0".
struct TestRecord {
  Side side;
  std::string amount;
  bool bank = false;
};

// A journal of a column set with its companion grid (tax-base sets only),
// filled as the program fills them: record k numbered k with date, document
// number and text of its own, the spare row numbered n + 1 and otherwise
// empty, and the running balances worked out.
struct TestJournal {
  ColumnSet set;
  std::unique_ptr<platform::StringGrid> journal;
  std::unique_ptr<platform::StringGrid> companion;  // null for the non-tax sets
};

inline int firstColumnOf(ColumnSet set, Side side) {
  for (const AmountColumn& column : columnSetInfo(set).amountColumns)
    if (column.side == side) return column.column;
  return -1;
}

inline void writeRecord(ColumnSet set, platform::StringGrid& grid, platform::StringGrid* companion, int row,
                        const TestRecord& r) {
  const std::string n = std::to_string(row + 1);
  grid.setCell(0, row, n);
  grid.setCell(1, row, (row < 9 ? "0" : "") + n + ".03.2024");
  grid.setCell(2, row, "D" + n);
  grid.setCell(3, row, "Text " + n);
  for (const AmountColumn& column : columnSetInfo(set).amountColumns)
    grid.setCell(column.column, row, column.side == r.side ? std::to_string((row + 1) * 100 + column.column) : "0");
  grid.setCell(firstColumnOf(set, r.side), row, r.amount);
  if (!companion) return;
  for (int column : {kCashIncomeColumn, kCashExpenseColumn, kBankIncomeColumn, kBankExpenseColumn})
    companion->setCell(column, row, "0");
  const int movement = r.bank ? (r.side == Side::Income ? kBankIncomeColumn : kBankExpenseColumn)
                              : (r.side == Side::Income ? kCashIncomeColumn : kCashExpenseColumn);
  companion->setCell(movement, row, r.amount);
}

// Gives the grids the records and a spare row, and works the balances out.
inline void fillRecords(ColumnSet set, platform::StringGrid& journal, platform::StringGrid* companion,
                        const std::vector<TestRecord>& records) {
  const int rows = static_cast<int>(records.size()) + 1;
  journal.setRowCount(rows);
  for (int column = 0; column < journal.colCount(); ++column) journal.setCell(column, rows - 1, "");
  if (companion) {
    companion->setRowCount(rows);
    companion->clearRow(rows - 1);
  }
  for (std::size_t i = 0; i < records.size(); ++i)
    writeRecord(set, journal, companion, static_cast<int>(i), records[i]);
  journal.setCell(0, rows - 1, std::to_string(rows));
  if (companion) recomputeRunningBalances(*companion);
}

inline TestJournal makeJournal(ColumnSet set, const std::vector<TestRecord>& records) {
  const ColumnSetInfo& info = columnSetInfo(set);
  TestJournal j{set, std::make_unique<platform::StringGrid>(std::string(info.grid)), nullptr};
  j.journal->setColCount(info.columnCount);
  if (!info.companionGrid.empty()) {
    j.companion = std::make_unique<platform::StringGrid>(std::string(info.companionGrid));
    j.companion->setColCount(kCompanionColumnCount);
  }
  fillRecords(set, *j.journal, j.companion.get(), records);
  return j;
}

// Every cell of a grid, row by row.
using Cells = std::vector<std::vector<std::string>>;
inline Cells cellsOf(const platform::StringGrid& grid) {
  Cells cells;
  for (int row = 0; row < grid.rowCount(); ++row) cells.push_back(grid.rowTexts(row));
  return cells;
}

// One column of a grid over its record rows.
inline std::vector<std::string> columnOf(const platform::StringGrid& grid, int column, int rows) {
  std::vector<std::string> texts;
  for (int row = 0; row < rows; ++row) texts.emplace_back(grid.cell(column, row));
  return texts;
}

}  // namespace kvelbor::testing
