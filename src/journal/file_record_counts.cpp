/*
 * Counts the income, expense, cash and bank records of a document and turns those counts into the
 * caption and value rows of the file information list. countSides takes one side's amount columns
 * from the journal kind's widest column set and classes each record row by which side's columns
 * all read "0". The companion grid is classed the same way by its fixed cash and bank column
 * pairs. fileInformationRows only formats a FileRecordCounts, so countFileRecords has to fill it
 * first.
 */
#include "journal/file_record_counts.h"

#include <algorithm>
#include <vector>

#include "journal/column_sets.h"
#include "journal/journal_rows.h"

namespace kvelbor {

using platform::StringGrid;

namespace {

// The amount columns of one side of a journal's widest column set; only the
// income and expense columns themselves when mainOnly.
std::vector<int> sideColumns(Journal journal, Side side, bool mainOnly) {
  std::vector<int> columns;
  // The role filter applies only when mainOnly is set; otherwise every amount column of the side
  // is tested.
  for (const AmountColumn& column : columnSetInfo(journalInfo(journal).widestSet).amountColumns)
    if (column.side == side && (!mainOnly || column.role == ColumnRole::Main)) columns.push_back(column.column);
  return columns;
}

bool allZero(const StringGrid& grid, int row, const std::vector<int>& columns) {
  // std::all_of is true on an empty range, so an empty column list counts every row. Only the
  // exact text "0" passes; "0,00" or " 0" does not.
  return std::all_of(columns.begin(), columns.end(), [&](int col) { return grid.cell(col, row) == "0"; });
}

struct SideCounts {
  int income = 0;
  int expense = 0;
};

SideCounts countSides(const StringGrid& journal, Journal kind, bool mainOnly) {
  const std::vector<int> incomeColumns = sideColumns(kind, Side::Income, mainOnly);
  const std::vector<int> expenseColumns = sideColumns(kind, Side::Expense, mainOnly);
  SideCounts counts;
  // A row whose tested columns on both sides are all "0" adds to both counts.
  for (int row = 0; row < recordCount(journal); ++row) {
    if (allZero(journal, row, expenseColumns)) ++counts.income;
    if (allZero(journal, row, incomeColumns)) ++counts.expense;
  }
  return counts;
}

// A journal without records shows "-" rather than a number: countText(0, 0) is "-", countText(0,
// 3) is "0".
std::string countText(int count, int records) { return records == 0 ? "-" : std::to_string(count); }

}  // namespace

FileRecordCounts countFileRecords(const StringGrid& taxBase, const StringGrid& companion, const StringGrid& nonTax,
                                  bool payer) {
  FileRecordCounts counts;
  counts.taxBaseRecords = recordCount(taxBase);
  // Only the main income and expense columns decide the tax-base sides, while the non-tax journal
  // below tests every amount column of its side.
  const SideCounts taxBaseSides = countSides(taxBase, payer ? Journal::PayerTaxBase : Journal::NonPayerTaxBase, true);
  counts.taxBaseIncome = taxBaseSides.income;
  counts.taxBaseExpense = taxBaseSides.expense;

  // Cash and bank are decided on the companion grid: a row whose two bank columns are "0" is cash,
  // and one whose two cash columns are "0" is bank.
  const std::vector<int> cashColumns{kCashIncomeColumn, kCashExpenseColumn};
  const std::vector<int> bankColumns{kBankIncomeColumn, kBankExpenseColumn};
  // The companion grid has a row for every record; a shorter one counts only the rows it has.
  const int companionRows = std::min(counts.taxBaseRecords, companion.rowCount());
  for (int row = 0; row < companionRows; ++row) {
    if (allZero(companion, row, bankColumns)) ++counts.cash;
    if (allZero(companion, row, cashColumns)) ++counts.bank;
  }

  counts.nonTaxRecords = recordCount(nonTax);
  const SideCounts nonTaxSides = countSides(nonTax, payer ? Journal::PayerNonTax : Journal::NonPayerNonTax, false);
  counts.nonTaxIncome = nonTaxSides.income;
  counts.nonTaxExpense = nonTaxSides.expense;
  return counts;
}

std::array<FileInformationRow, kFileInformationRows> fileInformationRows(const FileRecordCounts& c,
                                                                         const std::string& created,
                                                                         const std::string& lastChange) {
  const int taxBase = c.taxBaseRecords;
  const int nonTax = c.nonTaxRecords;
  // The entries follow the kFileInformationRows count. The heading rows carry empty values, and
  // each journal's counts show "-" according to that journal's own record count.
  return {{
      {"Soubor byl vytvořen", created},
      {"Poslední změna", lastChange},
      {std::string(kTaxBaseHeading), ""},
      {"Počet záznamů - Příjmy", countText(c.taxBaseIncome, taxBase)},
      {"Počet záznamů - Výdaje", countText(c.taxBaseExpense, taxBase)},
      {"Počet záznamů - v hotovosti", countText(c.cash, taxBase)},
      {"Počet záznamů - u peněžního ústavu", countText(c.bank, taxBase)},
      {std::string(kNonTaxHeading), ""},
      {"Počet záznamů - Příjmy", countText(c.nonTaxIncome, nonTax)},
      {"Počet záznamů - Výdaje", countText(c.nonTaxExpense, nonTax)},
  }};
}

}  // namespace kvelbor
