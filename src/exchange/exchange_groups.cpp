/*
 * Derives, once per column set, what an exchange may trade, from the column-set table.
 * columnsOfSide collects each side's columns in table order, kindTestOf picks the other side's
 * main columns or else all of them, and groupsOf puts both groups together with the box count.
 * table() builds all nine on its first call and keeps them in a function-local static, so the
 * references exchangeGroups returns stay valid for the rest of the run.
 */
#include "exchange/exchange_groups.h"

#include <algorithm>
#include <array>

namespace kvelbor {

namespace {

AmountGroup columnsOfSide(const ColumnSetInfo& info, Side side) {
  // The kind-test columns are left empty here and filled in by groupsOf.
  AmountGroup group{side, {}, {}};
  for (const AmountColumn& column : info.amountColumns)
    if (column.side == side) group.columns.push_back(column.column);
  return group;
}

// The kind test of a group looks at the other side: its main column where
// the journal has one, else all of its columns.
std::vector<int> kindTestOf(const ColumnSetInfo& info, Side side) {
  const Side other = side == Side::Income ? Side::Expense : Side::Income;
  std::vector<int> main;
  std::vector<int> all;
  for (const AmountColumn& column : info.amountColumns) {
    if (column.side != other) continue;
    all.push_back(column.column);
    if (column.role == ColumnRole::Main) main.push_back(column.column);
  }
  // A side without a Main column tests all its columns; a side with no columns at all gives an
  // empty test, which bothWithout then always passes.
  return main.empty() ? all : main;
}

ExchangeGroups groupsOf(const ColumnSetInfo& info) {
  // Three fixed boxes plus one per amount column: a set with 4 amount columns gets 7 boxes.
  ExchangeGroups groups{info.set, kFirstAmountColumn - 1 + static_cast<int>(info.amountColumns.size()),
                        columnsOfSide(info, Side::Income), columnsOfSide(info, Side::Expense)};
  groups.income.kindTestColumns = kindTestOf(info, Side::Income);
  groups.expense.kindTestColumns = kindTestOf(info, Side::Expense);
  return groups;
}

const std::array<ExchangeGroups, 9>& table() {
  // exchangeGroups indexes this by the ColumnSet value, so sets[i] must be the set whose value is
  // i.
  static const std::array<ExchangeGroups, 9> groups = [] {
    const std::span<const ColumnSetInfo> sets = allColumnSets();
    return std::array<ExchangeGroups, 9>{groupsOf(sets[0]), groupsOf(sets[1]), groupsOf(sets[2]),
                                         groupsOf(sets[3]), groupsOf(sets[4]), groupsOf(sets[5]),
                                         groupsOf(sets[6]), groupsOf(sets[7]), groupsOf(sets[8])};
  }();
  return groups;
}

}  // namespace

bool AmountGroup::contains(int column) const {
  return std::find(columns.begin(), columns.end(), column) != columns.end();
}

// Box numbers compare directly with journal columns, because box K stands for column K.
const AmountGroup* ExchangeGroups::groupOfBox(int box) const {
  if (income.contains(box)) return &income;
  if (expense.contains(box)) return &expense;
  return nullptr;
}

const ExchangeGroups& exchangeGroups(ColumnSet set) { return table().at(static_cast<std::size_t>(set)); }

}  // namespace kvelbor
