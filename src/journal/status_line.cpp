/*
 * Builds the status line texts of a column set from the set's panel table. statusLineTexts walks
 * the panels: a column panel is filled from its header caption and column total, and a balance
 * panel from balanceText, which sums totals over all of the set's amount columns. Every caption
 * and total is read by field name through the caller's FieldReader, and amounts go through the
 * platform's Decimal parse and format.
 */
#include "journal/status_line.h"

#include "platform/text/decimal.h"

namespace kvelbor {

namespace {

using platform::Decimal;

Decimal readTotal(const FieldReader& field, const AmountColumn& column) {
  return platform::parseAmount(field(column.totalField));
}

// Adds or subtracts each amount column's total according to the panel's content, then prefixes the
// content's label.
std::string balanceText(const ColumnSetInfo& info, StatusContent content, const FieldReader& field) {
  Decimal sum;
  for (const AmountColumn& column : info.amountColumns) {
    const bool income = column.side == Side::Income;
    switch (content) {
      case StatusContent::Net:
        // Net counts only main columns. With a main income total of 1000 and a main expense total
        // of 400, it gives "Celkem: " followed by 600 formatted.
        if (column.role == ColumnRole::Main) {
          if (income) sum += readTotal(field, column);
          else sum -= readTotal(field, column);
        }
        break;
      case StatusContent::IncomeSum:
        if (income) sum += readTotal(field, column);
        break;
      case StatusContent::ExpenseSum:
        if (!income) sum += readTotal(field, column);
        break;
      // Column content adds nothing here; statusLineTexts formats column panels itself.
      case StatusContent::Column:
        break;
    }
  }
  constexpr std::string_view net = "Celkem: ";
  constexpr std::string_view incomeSum = "Celkem - Příjmy: ";
  constexpr std::string_view expenseSum = "Celkem - Výdaje: ";
  // Any content other than Net and IncomeSum takes the expense label.
  const std::string_view label =
      content == StatusContent::Net ? net : content == StatusContent::IncomeSum ? incomeSum : expenseSum;
  return std::string(label) + platform::formatAmount(sum);
}

}  // namespace

std::string reprintAmount(std::string_view amountText) {
  return platform::formatAmount(platform::parseAmount(amountText));
}

StatusLineTexts statusLineTexts(ColumnSet set, bool hasRecords, const FieldReader& field) {
  const ColumnSetInfo& info = columnSetInfo(set);
  StatusLineTexts texts;
  texts.barCount = info.statusBarCount;
  // Without records, every panel text stays empty, but barCount still tells how many bars to show.
  if (!hasRecords) return texts;
  for (const StatusLinePanel& panel : info.statusPanels) {
    std::string text;
    if (panel.content == StatusContent::Column) {
      const AmountColumn& column = *findAmountColumn(info, panel.column);
      // The caption is the header panel's current text, so a renamed column title shows here too.
      text = field(column.headerPanel) + ": " + reprintAmount(field(column.totalField));
    } else {
      text = balanceText(info, panel.content, field);
    }
    // The panel's bar chooses the array and its index chooses the slot; panels the set does not
    // list keep empty text.
    if (panel.bar == StatusLineBar::Upper) texts.upper[static_cast<std::size_t>(panel.panel)] = std::move(text);
    else texts.lower[static_cast<std::size_t>(panel.panel)] = std::move(text);
  }
  return texts;
}

}  // namespace kvelbor
