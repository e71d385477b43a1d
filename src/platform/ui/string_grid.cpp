/*
 * Implements a text grid whose cells sit in one row-major TextCells block, with row heights and
 * column widths in vectors that every size change resizes alongside. Each change bumps version_
 * through changed(). After shrinking, clampCurrent pulls the current cell and the top row back
 * inside. Moves of the current cell go through moveCurrent, which asks onSelectCell and then
 * scrolls. sortRows sorts copied rows by index with a local merge sort and applies the result
 * through permuteRows.
 */
#include "platform/ui/string_grid.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "platform/ui/list_keys.h"

namespace kvelbor::platform {

namespace {

// Orders the positions in `order` by compare, stably. A bottom-up merge sort
// that only ever looks at elements inside its runs, so a comparator that
// contradicts itself gives some order but never reads out of bounds.
void stableSortIndices(std::vector<std::size_t>& order,
                       const std::function<bool(std::size_t, std::size_t)>& before) {
  const std::size_t n = order.size();
  std::vector<std::size_t> buffer(n);
  // Each pass merges neighbouring sorted runs of length width into runs twice as long, widths 1,
  // 2, 4 and so on; n of 0 or 1 runs no pass.
  for (std::size_t width = 1; width < n; width *= 2) {
    for (std::size_t lo = 0; lo < n; lo += 2 * width) {
      const std::size_t mid = std::min(lo + width, n);
      const std::size_t hi = std::min(lo + 2 * width, n);
      // On a tie before() is false, so the left element wins and the sort stays stable; mid and hi
      // are capped at n so that a short last run is copied too.
      std::size_t i = lo, j = mid, k = lo;
      while (i < mid && j < hi) buffer[k++] = before(order[j], order[i]) ? order[j++] : order[i++];
      while (i < mid) buffer[k++] = order[i++];
      while (j < hi) buffer[k++] = order[j++];
    }
    // Every position of buffer was written in this pass, so after the swap it is the new order and
    // the old order serves as the next buffer.
    order.swap(buffer);
  }
}

}  // namespace

StringGrid::StringGrid(std::string name) : Control(std::move(name)) {
  setColor(clWindow);
  setTabStop(true);
  cells_.resize(static_cast<std::size_t>(colCount_) * static_cast<std::size_t>(rowCount_));
  rowHeights_.assign(static_cast<std::size_t>(rowCount_), defaultRowHeight_);
  colWidths_.assign(static_cast<std::size_t>(colCount_), kDefaultColWidth);
}

void StringGrid::setColCount(int count) {
  count = std::max(count, 1);
  if (count == colCount_) return;
  // A new column count shifts where every row starts in the row-major block, so reshape gets the
  // old width, the new width and the row count.
  cells_.reshape(static_cast<std::size_t>(colCount_), static_cast<std::size_t>(count),
                 static_cast<std::size_t>(rowCount_));
  colWidths_.resize(static_cast<std::size_t>(count), kDefaultColWidth);
  colCount_ = count;
  // clampCurrent runs only after colCount_ is updated, because it clamps against the new count.
  clampCurrent();
  changed();
}

void StringGrid::setRowCount(int count) {
  count = std::max(count, 1);
  if (count == rowCount_) return;
  const auto size = static_cast<std::size_t>(count);
  // Rows are stored one after another, so resizing at the end adds or drops whole rows at the
  // bottom: 5 columns going from 5 to 3 rows keeps cells 0..14.
  cells_.resize(size * static_cast<std::size_t>(colCount_));
  rowHeights_.resize(size, defaultRowHeight_);
  rowCount_ = count;
  clampCurrent();
  changed();
}

void StringGrid::assignCells(int colCount, int rowCount, TextCells cells) {
  colCount = std::max(colCount, 1);
  rowCount = std::max(rowCount, 1);
  // Pads with empty texts or drops the surplus, so the block holds exactly colCount x rowCount
  // cells.
  cells.resize(static_cast<std::size_t>(colCount) * static_cast<std::size_t>(rowCount));
  cells_ = std::move(cells);
  // Widths change only with the column count; resize keeps the existing widths and gives new
  // columns kDefaultColWidth.
  if (colCount != colCount_) colWidths_.resize(static_cast<std::size_t>(colCount), kDefaultColWidth);
  rowHeights_.resize(static_cast<std::size_t>(rowCount), defaultRowHeight_);
  colCount_ = colCount;
  rowCount_ = rowCount;
  clampCurrent();
  changed();
}

void StringGrid::setCell(int col, int row, std::string_view text) {
  if (!contains(col, row)) return;
  cells_.set(cellIndex(col, row), text);
  changed();
}

StringGrid::RowTexts StringGrid::rowTexts(int row) const {
  RowTexts texts(static_cast<std::size_t>(colCount_));
  if (row < 0 || row >= rowCount_) return texts;
  for (int c = 0; c < colCount_; ++c) texts[static_cast<std::size_t>(c)] = cells_[cellIndex(c, row)];
  return texts;
}

void StringGrid::setRowTexts(int row, const RowTexts& texts) {
  if (row < 0 || row >= rowCount_) return;
  for (std::size_t c = 0; c < static_cast<std::size_t>(colCount_); ++c) {
    const std::size_t i = cellIndex(static_cast<int>(c), row);
    // Cells past the given texts are emptied, which is how clearRow's empty list empties the whole
    // row.
    if (c < texts.size())
      cells_.set(i, texts[c]);
    else
      cells_.clear(i);
  }
  changed();
}

void StringGrid::clearRow(int row) { setRowTexts(row, {}); }

void StringGrid::deleteRow(int row) {
  if (row < 0 || row >= rowCount_) return;
  // The last remaining row is emptied rather than removed, so the grid keeps at least one row.
  if (rowCount_ == 1) {
    clearRow(row);
    return;
  }
  // Removes the row's colCount_ cells in one block: with 5 columns, row 2 takes cells 10..14 and
  // the rows below move up.
  cells_.erase(cellIndex(0, row), static_cast<std::size_t>(colCount_));
  // The heights vector loses its last entry, not the deleted row's, so heights stay with their
  // positions.
  rowHeights_.pop_back();
  --rowCount_;
  clampCurrent();
  changed();
}

void StringGrid::sortRows(int firstRow, int lastRow, const RowComparator& compare) {
  firstRow = std::max(firstRow, 0);
  lastRow = std::min(lastRow, rowCount_ - 1);
  // After clamping, a range of one row or none has nothing to sort.
  if (lastRow <= firstRow) return;
  // The comparator sees whole rows as copies, so when it throws the grid
  // has not changed at all.
  std::vector<RowTexts> rows;
  rows.reserve(static_cast<std::size_t>(lastRow - firstRow + 1));
  for (int r = firstRow; r <= lastRow; ++r) rows.push_back(rowTexts(r));
  std::vector<std::size_t> order(rows.size());
  // order starts as 0..n-1; after sorting, order[i] names the copied row that belongs at position
  // firstRow + i.
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  stableSortIndices(order, [&](std::size_t a, std::size_t b) { return compare(rows[a], rows[b]) < 0; });
  permuteRows(firstRow, order);
}

void StringGrid::permuteRows(int firstRow, const std::vector<std::size_t>& order) {
  // With 10 rows, firstRow 8 and three entries would reach row 10, so nothing changes.
  if (firstRow < 0 || static_cast<std::size_t>(firstRow) + order.size() > static_cast<std::size_t>(rowCount_)) return;
  cells_.permuteRows(static_cast<std::size_t>(firstRow), static_cast<std::size_t>(colCount_), order);
  changed();
}

void StringGrid::setDefaultRowHeight(int height) {
  defaultRowHeight_ = height;
  // Every existing row takes the new default, including rows hidden with height 0.
  std::fill(rowHeights_.begin(), rowHeights_.end(), height);
  changed();
}

int StringGrid::rowHeight(int row) const {
  if (row < 0 || row >= rowCount()) return defaultRowHeight_;
  return rowHeights_[static_cast<std::size_t>(row)];
}

void StringGrid::setRowHeight(int row, int height) {
  if (row < 0 || row >= rowCount()) return;
  rowHeights_[static_cast<std::size_t>(row)] = std::max(height, 0);
  changed();
}

int StringGrid::colWidth(int col) const {
  if (col < 0 || col >= colCount_) return kDefaultColWidth;
  return colWidths_[static_cast<std::size_t>(col)];
}

void StringGrid::setColWidth(int col, int width) {
  if (col < 0 || col >= colCount_) return;
  colWidths_[static_cast<std::size_t>(col)] = std::max(width, 0);
  changed();
}

void StringGrid::setRow(int row) {
  if (row < 0 || row >= rowCount()) throw GridIndexError("Index mřížky je mimo rozsah (" + std::to_string(row) + ")");
  // Setting the current row again scrolls it into view and counts a show, but fires neither
  // onSelectCell nor onClick.
  if (row == row_) {
    showCurrentRow();
    return;
  }
  if (moveCurrent(col_, row)) fire(onClick, this);
}

void StringGrid::setCol(int col) {
  if (col < 0 || col >= colCount_) throw GridIndexError("Index mřížky je mimo rozsah (" + std::to_string(col) + ")");
  // Unlike setRow, setting the current column again does nothing.
  if (col == col_) return;
  if (moveCurrent(col, row_)) fire(onClick, this);
}

bool StringGrid::moveCurrent(int col, int row) {
  bool canSelect = true;
  // canSelect starts true, so without a handler every move is allowed.
  fire(onSelectCell, this, col, row, canSelect);
  // The handler may have resized the grid meanwhile.
  if (!canSelect || !contains(col, row)) return false;
  col_ = col;
  row_ = row;
  scrollIntoView(row);
  return true;
}

// rowCount_ is at least 1, so the clamp range is never empty.
void StringGrid::setTopRow(int row) { topRow_ = std::clamp(row, 0, rowCount_ - 1); }

int StringGrid::visibleRowCount() const {
  if (visibleRowCount_ > 0) return visibleRowCount_;
  // Height 100 with default row height 24 gives 4 rows; a default height of 0 or less divides as
  // 1, so there is no division by zero.
  return std::max(1, height() / std::max(1, defaultRowHeight_));
}

void StringGrid::scrollIntoView(int row) {
  // Counted on every call, even when topRow_ stays, so the desktop shows the row again.
  ++rowShows_;
  const int visible = visibleRowCount();
  // With topRow_ 0 and 4 visible rows, row 6 sets topRow_ to 3, which makes rows 3..6 visible.
  if (row < topRow_)
    topRow_ = row;
  else if (row >= topRow_ + visible)
    topRow_ = row - visible + 1;
}

void StringGrid::clampCurrent() {
  // Only upper bounds are needed: the indices never drop below 0 and the counts never below 1.
  row_ = std::min(row_, rowCount() - 1);
  col_ = std::min(col_, colCount_ - 1);
  topRow_ = std::min(topRow_, rowCount() - 1);
}

void StringGrid::setAlignment(Alignment a) {
  alignment_ = a;
  changed();
}

Alignment StringGrid::columnAlignment(int col) const {
  // A column without its own setting, or one past the vector, falls back to the grid-wide
  // alignment.
  if (col >= 0 && static_cast<std::size_t>(col) < columnAlignments_.size())
    if (const auto& own = columnAlignments_[static_cast<std::size_t>(col)]) return *own;
  return alignment_;
}

void StringGrid::setColumnAlignment(int col, std::optional<Alignment> a) {
  if (col < 0) return;
  // The vector grows on demand and col is not checked against colCount_, so a setting can be made
  // for a column the grid does not have yet; nullopt clears it.
  if (static_cast<std::size_t>(col) >= columnAlignments_.size()) columnAlignments_.resize(static_cast<std::size_t>(col) + 1);
  columnAlignments_[static_cast<std::size_t>(col)] = a;
  changed();
}

Color StringGrid::columnColor(int col) const {
  if (col >= 0 && static_cast<std::size_t>(col) < columnColors_.size())
    if (const auto& own = columnColors_[static_cast<std::size_t>(col)]) return *own;
  return color();
}

void StringGrid::setColumnColor(int col, std::optional<Color> c) {
  if (col < 0) return;
  if (static_cast<std::size_t>(col) >= columnColors_.size()) columnColors_.resize(static_cast<std::size_t>(col) + 1);
  columnColors_[static_cast<std::size_t>(col)] = c;
  changed();
}

void StringGrid::userClickCell(int col, int row) {
  if (!effectivelyEnabled() || !contains(col, row)) return;
  dispatchUser([this, col, row] {
    // A click on the current cell skips onSelectCell; onClick runs in every case, also after a
    // refused move.
    if (col != col_ || row != row_) moveCurrent(col, row);
    fire(onClick, this);
  });
}

void StringGrid::userDblClickCell(int col, int row) {
  if (!contains(col, row)) return;
  userDblClick();
}

bool StringGrid::controlKeyDown(int& key, int /*shift*/) {
  const auto target = listKeyTarget(key, row_, rowCount(), visibleRowCount());
  // Keys that listKeyTarget does not map are left to other handling.
  if (!target) return false;
  // A move whose row the selection rule refuses goes as far as it may: to
  // the nearest row before it that the rule takes (End and Page Down stop on
  // a journal's last record, above its spare row).
  const int from = row_;
  const int back = *target > from ? -1 : 1;
  // From row 5, End targets 99; if the rule refuses 99 but takes 98, the loop stops on 98. Coming
  // back to the starting row ends the loop without a move.
  for (int row = *target; row != from && !moveCurrent(col_, row); row += back) {
  }
  // onClick runs even when no move happened.
  fire(onClick, this);
  return true;
}

}  // namespace kvelbor::platform
