#pragma once

#include <vector>

#include "platform/text/decimal.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

// The amounts in rows 0..rowCount-1 of one grid column. A cell that is not an
// amount (the empty text included) raises the platform's ConversionError.
std::vector<platform::Decimal> readAmounts(const platform::StringGrid& grid, int column, int rowCount);

// The exact sum of rows 0..rowCount-1 of one grid column; throws as readAmounts.
platform::Decimal sumAmounts(const platform::StringGrid& grid, int column, int rowCount);

// An amount as the program stores it, read back: the value the text shows once
// written with at most 15 significant digits.
platform::Decimal asStored(const platform::Decimal& value);

}  // namespace kvelbor
