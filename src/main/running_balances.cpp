/*
 * Recomputes the cash and bank running balances in a journal's companion grid and returns six
 * formatted totals. runningFlow reads one income column and one expense column over the record
 * rows and accumulates an exact balance row by row. addTotals rounds the totals to their stored
 * form before it formats them and their difference. recomputeCashAndBank computes both flows
 * before it writes any cell, so a read that throws leaves the grid as it was.
 */
#include "main/running_balances.h"

#include <string>
#include <vector>

#include "main/amount_cells.h"
#include "main/journal_rows.h"

namespace kvelbor {

namespace {

using platform::Decimal;

struct Flow {
  std::vector<std::string> balances;  // running balance text of each record
  Decimal incomeTotal;
  Decimal expenseTotal;
};

Flow runningFlow(const platform::StringGrid& companion, int incomeColumn, int expenseColumn, int records) {
  const std::vector<Decimal> income = readAmounts(companion, incomeColumn, records);
  const std::vector<Decimal> expense = readAmounts(companion, expenseColumn, records);
  Flow flow;
  flow.balances.reserve(income.size());
  Decimal balance;
  // Both vectors are read for the same record count, so expense is indexed by the income size.
  for (std::size_t r = 0; r < income.size(); ++r) {
    // Income 100 and expense 30 in row 0, then income 0 and expense 50 in row 1, give balances
    // "70" and "20".
    balance += income[r];
    balance -= expense[r];
    flow.incomeTotal += income[r];
    flow.expenseTotal += expense[r];
    // Only the text is rounded; balance stays exact, so rounding never builds up down the rows.
    flow.balances.push_back(platform::formatAmount(balance));
  }
  return flow;
}

void addTotals(FieldTexts& out, std::string_view incomeField, std::string_view expenseField,
                 std::string_view balanceField, const Flow& flow) {
  // The balance total is taken from the rounded totals, so it agrees with the two totals shown,
  // and equal totals give exactly 0.
  const Decimal income = asStored(flow.incomeTotal);
  const Decimal expense = asStored(flow.expenseTotal);
  out.emplace(std::string(incomeField), platform::formatAmount(income));
  out.emplace(std::string(expenseField), platform::formatAmount(expense));
  out.emplace(std::string(balanceField), platform::formatAmount(income - expense));
}

}  // namespace

FieldTexts recomputeCashAndBank(const CompanionInfo& names, const platform::StringGrid& journal,
                                platform::StringGrid& companion) {
  // The record count comes from the journal grid, so the companion's spare row is never read or
  // written.
  const int records = recordCount(journal);
  const Flow cash = runningFlow(companion, kCashIncomeColumn, kCashExpenseColumn, records);
  const Flow bank = runningFlow(companion, kBankIncomeColumn, kBankExpenseColumn, records);

  FieldTexts totals;
  addTotals(totals, names.cashIncomeTotal, names.cashExpenseTotal, names.cashBalance, cash);
  addTotals(totals, names.bankIncomeTotal, names.bankExpenseTotal, names.bankBalance, bank);

  // Writing starts only after both flows have been read in full.
  for (int row = 0; row < records; ++row) {
    companion.setCell(kCashBalanceColumn, row, cash.balances[static_cast<std::size_t>(row)]);
    companion.setCell(kBankBalanceColumn, row, bank.balances[static_cast<std::size_t>(row)]);
  }
  return totals;
}

}  // namespace kvelbor
