#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "journal/column_sets.h"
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

// The running balances of a whole companion grid, rebuilt from its first row
// with no opening balance, as storing, editing, exchanging and moving records
// need them; the totals are left to the caller.
//
// The cash chain runs down the rows: a row whose cash income cell (column 0)
// holds a text, below a row whose cash balance is known, gets the balance
// above plus its cash income minus its cash expense (column 1; an empty
// expense counts as 0) in column 5; row 0 starts from 0. A row whose cash
// income cell is empty - the spare row, a row the document never filled -
// keeps its column 5, and the chain goes on from that kept text (an empty
// kept text breaks the chain until a row below keeps a balance again). The
// bank chain does the same with columns 3, 4 and 6, independently. Balances
// run on exactly and are rounded to 15 significant digits only as written.

// Reads one cell of a companion grid: column, row.
using CompanionCellReader = std::function<std::string(int column, int row)>;

// The texts a recomputation writes: per row of the grid the new cash
// (column 5) and bank (column 6) balance, or "" where the cell keeps its text
// (a balance written is never empty).
struct RunningBalanceChange {
  platform::TextCells cash;
  platform::TextCells bank;
};

// Works the balances out for rows 0..rowCount-1 read through `cell`, so that a
// caller can recompute a grid as it will be after a change it has not written
// yet. Reads only: a cell the chains read that is not a number raises the
// platform's ConversionError.
RunningBalanceChange planRunningBalances(int rowCount, const CompanionCellReader& cell);
// Writes a planned change; rows beyond the grid are ignored. Cannot fail.
void applyRunningBalances(const RunningBalanceChange& change, platform::StringGrid& companion);

// Plans over the grid's own cells and writes: all or nothing.
void recomputeRunningBalances(platform::StringGrid& companion);

}  // namespace kvelbor
