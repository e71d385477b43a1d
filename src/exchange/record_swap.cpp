/*
 * Carries out swapRecordFields as a fixed order of checks followed by writes built on copies. The
 * choice, the numbers and the companion grid are checked first, then the kind test of a chosen
 * amount group; only then are both journal rows copied into a RowRewrite keyed by 0-based row and
 * the chosen columns crossed over. In a tax-base set the companion rows trade their travelling
 * columns when an amount group moves, and the companion grid is written before the journal.
 */
#include "exchange/record_swap.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "exchange/exchange_groups.h"
#include "exchange/row_rewrite.h"
#include "journal/journal_rows.h"

namespace kvelbor {

namespace {

using platform::StringGrid;

// Compared as exact text, so "0,00", " 0" or the empty text all count as amounts.
constexpr std::string_view kNoAmount = "0";

// The companion cells that go with an amount group; column 2 stays.
constexpr int kTravellingCompanionColumns[] = {kCashIncomeColumn, kCashExpenseColumn, kBankIncomeColumn,
                                               kBankExpenseColumn, kCashBalanceColumn, kBankBalanceColumn};

// Both records hold no amount in any of the columns.
bool bothWithout(const StringGrid& journal, int rowA, int rowB, const std::vector<int>& columns) {
  for (int column : columns)
    if (journal.cell(column, rowA) != kNoAmount || journal.cell(column, rowB) != kNoAmount) return false;
  return true;
}

// The journal columns the choice trades.
std::vector<int> chosenColumns(const ExchangeGroups& groups, const SwapChoice& choice) {
  // Order is date, document number, text, then the group's columns in column order.
  std::vector<int> columns;
  if (choice.date) columns.push_back(kDateColumn);
  if (choice.documentNumber) columns.push_back(kDocumentNumberColumn);
  if (choice.text) columns.push_back(kTextColumn);
  if (choice.amounts) {
    const std::vector<int>& group = groups.group(*choice.amounts).columns;
    columns.insert(columns.end(), group.begin(), group.end());
  }
  return columns;
}

}  // namespace

SwapOutcome swapRecordFields(ColumnSet set, StringGrid& journal, StringGrid* companion, int a, int b,
                             const SwapChoice& choice) {
  // An empty choice and equal numbers are answered before the range check, so they return an
  // outcome even with numbers outside 1..n.
  if (choice.empty()) return SwapOutcome::NothingChosen;
  if (a == b) return SwapOutcome::SameRecord;
  const int records = recordCount(journal);
  if (a < 1 || a > records || b < 1 || b > records)
    throw std::out_of_range("the records to exchange are not records of the journal");
  // A set counts as tax-base when its table entry names a companion grid.
  const bool taxBase = !columnSetInfo(set).companionGrid.empty();
  if (taxBase && !companion) throw std::invalid_argument("a tax-base journal exchanges with its companion grid");

  const int rowA = a - 1;
  const int rowB = b - 1;
  const ExchangeGroups& groups = exchangeGroups(set);
  // Tested before anything is copied or written, so a refused group also keeps the date, number
  // and text chosen with it.
  if (choice.amounts && !bothWithout(journal, rowA, rowB, groups.group(*choice.amounts).kindTestColumns))
    return SwapOutcome::DifferentKinds;

  // Both records as they stand, then each chosen column from the other one.
  const StringGrid::RowTexts oldA = journal.rowTexts(rowA);
  const StringGrid::RowTexts oldB = journal.rowTexts(rowB);
  // Each row starts as its old self; the loop takes only the chosen columns from the other row, so
  // choosing date and text gives A B's date and text while A keeps its own document number.
  RowRewrite journalRows{{rowA, oldA}, {rowB, oldB}};
  for (int column : chosenColumns(groups, choice)) {
    const auto at = static_cast<std::size_t>(column);
    // A column past the row's width is skipped rather than read.
    if (at >= oldA.size()) continue;
    journalRows[rowA][at] = oldB[at];
    journalRows[rowB][at] = oldA[at];
  }

  if (taxBase) {
    RowRewrite companionRows;
    // The cash and bank split goes with the amounts; the balances follow.
    if (choice.amounts) {
      const StringGrid::RowTexts cashA = companion->rowTexts(rowA);
      const StringGrid::RowTexts cashB = companion->rowTexts(rowB);
      companionRows = {{rowA, cashA}, {rowB, cashB}};
      for (int column : kTravellingCompanionColumns) {
        const auto at = static_cast<std::size_t>(column);
        if (at >= cashA.size()) continue;
        companionRows[rowA][at] = cashB[at];
        companionRows[rowB][at] = cashA[at];
      }
    }
    // Called even when companionRows is empty, so every successful exchange in a tax-base set
    // recomputes the balances; written first, so if it throws, writeRows is never reached and the
    // journal keeps its rows.
    writeCompanionRows(*companion, journal.rowCount(), companionRows);
  }
  writeRows(journal, journalRows);
  return SwapOutcome::Swapped;
}

}  // namespace kvelbor
