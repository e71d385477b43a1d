/*
 * Reads the amount texts of rows 0..rowCount-1 of one grid column with platform::parseAmount,
 * keeping them one by one or summing them, and rounds a value through its stored text form.
 */
#include "journal/amount_cells.h"

namespace kvelbor {

std::vector<platform::Decimal> readAmounts(const platform::StringGrid& grid, int column, int rowCount) {
  std::vector<platform::Decimal> amounts;
  // A negative rowCount reserves nothing and skips the loop, so the result is empty.
  amounts.reserve(static_cast<std::size_t>(rowCount > 0 ? rowCount : 0));
  for (int row = 0; row < rowCount; ++row) amounts.push_back(platform::parseAmount(grid.cell(column, row)));
  return amounts;
}

platform::Decimal sumAmounts(const platform::StringGrid& grid, int column, int rowCount) {
  platform::Decimal sum;
  for (int row = 0; row < rowCount; ++row) sum += platform::parseAmount(grid.cell(column, row));
  return sum;
}

platform::Decimal asStored(const platform::Decimal& value) {
  return platform::parseAmount(platform::formatAmount(value));
}

}  // namespace kvelbor
