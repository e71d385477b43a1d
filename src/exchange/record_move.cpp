#include "exchange/record_move.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "exchange/row_rewrite.h"
#include "journal/journal_rows.h"

namespace kvelbor {

namespace {

using platform::StringGrid;

// Rows first..last of a grid rotated so that the row `from` lands on `to`.
RowRewrite rotated(const StringGrid& grid, int from, int to) {
  const int first = std::min(from, to);
  const int last = std::max(from, to);
  std::vector<StringGrid::RowTexts> rows;
  rows.reserve(static_cast<std::size_t>(last - first + 1));
  for (int row = first; row <= last; ++row) rows.push_back(grid.rowTexts(row));
  if (from < to)
    std::rotate(rows.begin(), rows.begin() + 1, rows.end());  // the first row goes to the end
  else
    std::rotate(rows.rbegin(), rows.rbegin() + 1, rows.rend());  // the last row goes to the front
  RowRewrite out;
  for (int row = first; row <= last; ++row) out.emplace_hint(out.end(), row, std::move(rows[static_cast<std::size_t>(row - first)]));
  return out;
}

}  // namespace

MoveOutcome moveRecord(StringGrid& journal, StringGrid* companion, int from, int to) {
  const int records = recordCount(journal);
  if (from < 1 || from > records || to < 1 || to > records)
    throw std::out_of_range("the record to move or its new place is not a record of the journal");
  if (from == to) {
    renumberJournal(journal);
    return MoveOutcome::SameRow;
  }
  if (companion) writeCompanionRows(*companion, journal.rowCount(), rotated(*companion, from - 1, to - 1));
  writeRows(journal, rotated(journal, from - 1, to - 1));
  renumberJournal(journal);
  return MoveOutcome::Moved;
}

}  // namespace kvelbor
