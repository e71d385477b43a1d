/*
 * Rebuilds the cash and bank running balances of a tax-base journal's companion grid in two ways.
 * recomputeCashAndBank reads both movement columns of every record row in full before any cell is
 * set, then writes the balances and returns the six totals as field texts. planRunningBalances
 * walks each chain row by row through a cell reader without writing and steps over unfilled rows.
 * applyRunningBalances writes only the non-empty texts of a plan, and recomputeRunningBalances
 * joins the two over the grid's own cells.
 */
#include "journal/running_balances.h"

#include <optional>
#include <string>
#include <vector>

#include "journal/amount_cells.h"
#include "journal/journal_rows.h"

namespace kvelbor {

namespace {

using platform::Decimal;

// Holds one side's running balance texts and its exact totals; the totals pass through asStored
// only in addTotals.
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
  // The balance adds up without rounding, and only the text pushed for each row is formatted. With
  // incomes 100 and 50 and expenses 30 and 0, the balances are 70 and then 120.
  for (std::size_t r = 0; r < income.size(); ++r) {
    balance += income[r];
    balance -= expense[r];
    flow.incomeTotal += income[r];
    flow.expenseTotal += expense[r];
    flow.balances.push_back(platform::formatAmount(balance));
  }
  return flow;
}

void addTotals(FieldTexts& out, std::string_view incomeField, std::string_view expenseField,
                 std::string_view balanceField, const Flow& flow) {
  // The balance total is taken from the two totals after asStored, so two equal totals as written
  // give exactly zero.
  const Decimal income = asStored(flow.incomeTotal);
  const Decimal expense = asStored(flow.expenseTotal);
  out.emplace(std::string(incomeField), platform::formatAmount(income));
  out.emplace(std::string(expenseField), platform::formatAmount(expense));
  out.emplace(std::string(balanceField), platform::formatAmount(income - expense));
}

// One chain of running balances (cash or bank) down a companion grid.
platform::TextCells balanceChain(int rowCount, const CompanionCellReader& cell, int incomeColumn, int expenseColumn,
                                 int balanceColumn) {
  // One text slot per row, where empty means keep the cell; a row count of zero or less gives an
  // empty result.
  platform::TextCells written(static_cast<std::size_t>(rowCount > 0 ? rowCount : 0));
  // The balance above the current row: a value worked out here, or the text a
  // row kept, read only when a row below needs it (a kept text nobody builds
  // on may be anything). An empty kept text breaks the chain.
  std::optional<Decimal> above = Decimal();
  // The balance text of the last row that was skipped. It is parsed only when a row below has
  // income but no computed balance above it.
  std::string keptAbove;
  for (int row = 0; row < rowCount; ++row) {
    const std::string income = cell(incomeColumn, row);
    // Resumes the chain from a kept text. If row 3 has empty income and keeps "500", then row 4
    // with income 20 and expense 5 gets 515.
    if (!income.empty() && !above && !keptAbove.empty()) above = platform::parseAmount(keptAbove);
    // A row with empty income, or with no known balance above it, is skipped and its own balance
    // text becomes the next candidate. An empty kept text leaves `above` empty, so the chain stays
    // broken.
    if (income.empty() || !above) {
      above.reset();
      keptAbove = cell(balanceColumn, row);
      continue;
    }
    const std::string expense = cell(expenseColumn, row);
    *above += platform::parseAmount(income);
    // An empty expense counts as zero; a row with empty income never reaches this point.
    if (!expense.empty()) *above -= platform::parseAmount(expense);
    written.set(static_cast<std::size_t>(row), platform::formatAmount(*above));
  }
  return written;
}

}  // namespace

RunningBalanceChange planRunningBalances(int rowCount, const CompanionCellReader& cell) {
  // The two chains are computed independently. Since planning only reads, a throw in either chain
  // leaves the grid untouched.
  return {balanceChain(rowCount, cell, kCashIncomeColumn, kCashExpenseColumn, kCashBalanceColumn),
          balanceChain(rowCount, cell, kBankIncomeColumn, kBankExpenseColumn, kBankBalanceColumn)};
}

void applyRunningBalances(const RunningBalanceChange& change, platform::StringGrid& companion) {
  // Empty texts mean keep, so rows the chains skipped are not written.
  const auto write = [&](const platform::TextCells& texts, int column) {
    for (std::size_t row = 0; row < texts.size(); ++row)
      if (!texts[row].empty()) companion.setCell(column, static_cast<int>(row), texts[row]);
  };
  write(change.cash, kCashBalanceColumn);
  write(change.bank, kBankBalanceColumn);
}

void recomputeRunningBalances(platform::StringGrid& companion) {
  const RunningBalanceChange change = planRunningBalances(
      companion.rowCount(), [&](int column, int row) { return std::string(companion.cell(column, row)); });
  applyRunningBalances(change, companion);
}

FieldTexts recomputeCashAndBank(const CompanionInfo& names, const platform::StringGrid& journal,
                                platform::StringGrid& companion) {
  // Only the record rows are summed and rewritten; the balances of the spare row are left as they
  // are.
  const int records = recordCount(journal);
  const Flow cash = runningFlow(companion, kCashIncomeColumn, kCashExpenseColumn, records);
  const Flow bank = runningFlow(companion, kBankIncomeColumn, kBankExpenseColumn, records);

  FieldTexts totals;
  addTotals(totals, names.cashIncomeTotal, names.cashExpenseTotal, names.cashBalance, cash);
  addTotals(totals, names.bankIncomeTotal, names.bankExpenseTotal, names.bankBalance, bank);

  for (int row = 0; row < records; ++row) {
    companion.setCell(kCashBalanceColumn, row, cash.balances[static_cast<std::size_t>(row)]);
    companion.setCell(kBankBalanceColumn, row, bank.balances[static_cast<std::size_t>(row)]);
  }
  return totals;
}

}  // namespace kvelbor
