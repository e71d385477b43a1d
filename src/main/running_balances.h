#pragma once

#include "main/column_sets.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

// Rebuilds the running balances of a tax-base journal's companion grid and
// returns its six cash and bank totals (named by `names`).
//
// For every record row r (the spare row is left alone) the cash balance
// (column 5) becomes the sum over rows 0..r of cash income (column 0) minus
// cash expense (column 1), and the bank balance (column 6) the same of bank
// income (3) and bank expense (4); there is no opening balance. Balances run on
// exactly and are rounded to 15 significant digits only as they are written.
// The totals are the sums of columns 0, 1, 3 and 4 over the records, and each
// balance total is the income total minus the expense total as they are
// written, so equal totals give exactly "0". Without records every total is "0".
//
// All or nothing: a cell of column 0, 1, 3 or 4 of a record row that is not a
// number (the empty text included) raises the platform's ConversionError, and
// the companion grid is left exactly as it was.
FieldTexts recomputeCashAndBank(const CompanionInfo& names, const platform::StringGrid& journal,
                                platform::StringGrid& companion);

}  // namespace kvelbor
