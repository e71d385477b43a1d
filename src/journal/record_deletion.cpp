/*
 * Removes one record from a journal in two steps. planRecordDeletion computes, without changing
 * any grid, the new totals, the cash and bank values and running balances of the companion grid,
 * and the status line. removeRecord then deletes the row from both grids, applies the planned
 * balances and renumbers. rowAfterDeletion picks the row that stays selected. clearedTotals gives
 * "0" for every total field of a journal, and emptyToOneRow leaves a grid with one blank row.
 */
#include "journal/record_deletion.h"

#include <algorithm>

#include "journal/journal_rows.h"
#include "platform/text/decimal.h"

namespace kvelbor {

namespace {

using platform::Decimal;
using platform::formatAmount;
using platform::parseAmount;

// Reads a window field's text as an amount.
Decimal fieldAmount(const FieldReader& field, std::string_view name) { return parseAmount(field(name)); }

// The six cash and bank values without the record's cash and bank amounts.
FieldTexts cashAndBankWithout(const CompanionInfo& names, const platform::StringGrid& companion, int row,
                              const FieldReader& field) {
  const Decimal cashIncome = parseAmount(companion.cell(kCashIncomeColumn, row));
  const Decimal cashExpense = parseAmount(companion.cell(kCashExpenseColumn, row));
  const Decimal bankIncome = parseAmount(companion.cell(kBankIncomeColumn, row));
  const Decimal bankExpense = parseAmount(companion.cell(kBankExpenseColumn, row));
  const auto less = [&](std::string_view name, const Decimal& amount) {
    return formatAmount(fieldAmount(field, name) - amount);
  };
  // Each total loses the record's own amount. Each balance loses income minus expense, so a cash
  // balance of 500 with a record of income 100 and expense 30 becomes 500 − 70 = 430.
  return {
      {std::string(names.cashIncomeTotal), less(names.cashIncomeTotal, cashIncome)},
      {std::string(names.cashExpenseTotal), less(names.cashExpenseTotal, cashExpense)},
      {std::string(names.bankIncomeTotal), less(names.bankIncomeTotal, bankIncome)},
      {std::string(names.bankExpenseTotal), less(names.bankExpenseTotal, bankExpense)},
      {std::string(names.cashBalance), less(names.cashBalance, cashIncome - cashExpense)},
      {std::string(names.bankBalance), less(names.bankBalance, bankIncome - bankExpense)},
  };
}

}  // namespace

RecordDeletion planRecordDeletion(ColumnSet set, const platform::StringGrid& journal,
                                  const platform::StringGrid* companion, int row, const FieldReader& field) {
  const ColumnSetInfo& info = columnSetInfo(set);
  RecordDeletion deletion;
  deletion.row = row;
  // Each amount column's total loses the row's cell: a total of 1200 with a cell of 200 becomes
  // 1000.
  for (const AmountColumn& column : info.amountColumns)
    deletion.totals.emplace(std::string(column.totalField),
                            formatAmount(fieldAmount(field, column.totalField) -
                                         parseAmount(journal.cell(column.column, row))));

  // Cash and bank values are planned only when the journal has a companion and the caller passed
  // its grid.
  if (const std::optional<CompanionInfo>& names = journalInfo(info.journal).companion; names && companion) {
    deletion.totals.merge(cashAndBankWithout(*names, *companion, row, field));
    // The rows below the record move up: their balances follow the new order.
    deletion.balances = planRunningBalances(companion->rowCount() - 1, [&](int column, int r) {
      // Reads the companion as if the row were gone. After deleting row 2, new row 2 reads old row
      // 3, and the row count is one less.
      return std::string(companion->cell(column, r < row ? r : r + 1));
    });
  }

  // The new totals first, everything else (the header captions) from the window.
  const FieldReader afterDeletion = [&](std::string_view name) {
    const auto it = deletion.totals.find(name);
    return it != deletion.totals.end() ? it->second : field(name);
  };
  deletion.statusLine = statusLineTexts(set, true, afterDeletion);
  return deletion;
}

void removeRecord(const RecordDeletion& deletion, platform::StringGrid& journal, platform::StringGrid* companion) {
  journal.deleteRow(deletion.row);
  journal.setRowHeight(journal.rowCount() - 1, 0);
  if (companion) {
    companion->deleteRow(deletion.row);
    // The balances were planned for the shifted order, so they are applied only after the
    // companion row is deleted.
    if (deletion.balances) applyRunningBalances(*deletion.balances, *companion);
  }
  renumberJournal(journal);
}

std::optional<int> rowAfterDeletion(const platform::StringGrid& journal, int deletedRow) {
  if (!hasRecords(journal)) return std::nullopt;
  // Stays on the same row index, limited to the last record: deleting row 5 when 5 records remain
  // selects row 4. With no records left, nothing is selected.
  return std::min(deletedRow, recordCount(journal) - 1);
}

FieldTexts clearedTotals(Journal journal) {
  const JournalInfo& info = journalInfo(journal);
  FieldTexts totals;
  // Uses the journal's widest column set, so a total field is "0" for every amount column that set
  // has.
  for (const AmountColumn& column : columnSetInfo(info.widestSet).amountColumns)
    totals.emplace(std::string(column.totalField), "0");
  if (const std::optional<CompanionInfo>& names = info.companion) {
    for (std::string_view name : {names->cashIncomeTotal, names->cashExpenseTotal, names->bankIncomeTotal,
                                  names->bankExpenseTotal, names->cashBalance, names->bankBalance})
      totals.emplace(std::string(name), "0");
  }
  return totals;
}

void emptyToOneRow(platform::StringGrid& grid) {
  // Keeps a single row and empties its cells.
  grid.setRowCount(1);
  grid.clearRow(0);
}

}  // namespace kvelbor
