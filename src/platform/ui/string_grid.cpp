#include "platform/ui/string_grid.h"

#include <algorithm>
#include <cstddef>

#include "platform/ui/list_keys.h"
#include "platform/ui/menu.h"

namespace kvelbor::platform {

namespace {

// Orders the positions in `order` by compare, stably. A bottom-up merge sort
// that only ever looks at elements inside its runs, so a comparator that
// contradicts itself gives some order but never reads out of bounds.
void stableSortIndices(std::vector<std::size_t>& order,
                       const std::function<bool(std::size_t, std::size_t)>& before) {
  const std::size_t n = order.size();
  std::vector<std::size_t> buffer(n);
  for (std::size_t width = 1; width < n; width *= 2) {
    for (std::size_t lo = 0; lo < n; lo += 2 * width) {
      const std::size_t mid = std::min(lo + width, n);
      const std::size_t hi = std::min(lo + 2 * width, n);
      std::size_t i = lo, j = mid, k = lo;
      while (i < mid && j < hi) buffer[k++] = before(order[j], order[i]) ? order[j++] : order[i++];
      while (i < mid) buffer[k++] = order[i++];
      while (j < hi) buffer[k++] = order[j++];
    }
    order.swap(buffer);
  }
}

}  // namespace

StringGrid::StringGrid(std::string name) : Control(std::move(name)) {
  setColor(clWindow);
  setTabStop(true);
  rows_.assign(5, RowTexts(static_cast<std::size_t>(colCount_)));
  rowHeights_.assign(rows_.size(), defaultRowHeight_);
  colWidths_.assign(static_cast<std::size_t>(colCount_), kDefaultColWidth);
}

void StringGrid::setColCount(int count) {
  count = std::max(count, 1);
  if (count == colCount_) return;
  const auto size = static_cast<std::size_t>(count);
  for (RowTexts& r : rows_) r.resize(size);
  colWidths_.resize(size, kDefaultColWidth);
  colCount_ = count;
  clampCurrent();
  changed();
}

void StringGrid::setRowCount(int count) {
  count = std::max(count, 1);
  if (count == rowCount()) return;
  const auto size = static_cast<std::size_t>(count);
  rows_.resize(size, RowTexts(static_cast<std::size_t>(colCount_)));
  rowHeights_.resize(size, defaultRowHeight_);
  clampCurrent();
  changed();
}

bool StringGrid::contains(int col, int row) const {
  return col >= 0 && col < colCount_ && row >= 0 && row < rowCount();
}

const std::string& StringGrid::cell(int col, int row) const {
  static const std::string empty;
  if (!contains(col, row)) return empty;
  return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void StringGrid::setCell(int col, int row, std::string text) {
  if (!contains(col, row)) return;
  rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
  changed();
}

StringGrid::RowTexts StringGrid::rowTexts(int row) const {
  if (row < 0 || row >= rowCount()) return RowTexts(static_cast<std::size_t>(colCount_));
  return rows_[static_cast<std::size_t>(row)];
}

void StringGrid::setRowTexts(int row, const RowTexts& texts) {
  if (row < 0 || row >= rowCount()) return;
  RowTexts& target = rows_[static_cast<std::size_t>(row)];
  for (std::size_t c = 0; c < target.size(); ++c) target[c] = c < texts.size() ? texts[c] : std::string();
  changed();
}

void StringGrid::clearRow(int row) { setRowTexts(row, {}); }

void StringGrid::deleteRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  if (rowCount() == 1) {
    clearRow(row);
    return;
  }
  rows_.erase(rows_.begin() + row);
  rowHeights_.pop_back();
  clampCurrent();
  changed();
}

void StringGrid::sortRows(int firstRow, int lastRow, const RowComparator& compare) {
  firstRow = std::max(firstRow, 0);
  lastRow = std::min(lastRow, rowCount() - 1);
  if (lastRow <= firstRow) return;
  const auto first = static_cast<std::size_t>(firstRow);
  std::vector<std::size_t> order(static_cast<std::size_t>(lastRow - firstRow + 1));
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = first + i;
  // Only the positions move while compare runs: a throw leaves the rows alone.
  stableSortIndices(order, [&](std::size_t a, std::size_t b) { return compare(rows_[a], rows_[b]) < 0; });
  std::vector<RowTexts> sorted;
  sorted.reserve(order.size());
  for (std::size_t from : order) sorted.push_back(std::move(rows_[from]));
  std::move(sorted.begin(), sorted.end(), rows_.begin() + firstRow);
  changed();
}

void StringGrid::setDefaultRowHeight(int height) {
  defaultRowHeight_ = height;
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
  if (row == row_) {
    scrollIntoView(row);
    return;
  }
  if (moveCurrent(col_, row)) fire(onClick, this);
}

void StringGrid::setCol(int col) {
  if (col < 0 || col >= colCount_) throw GridIndexError("Index mřížky je mimo rozsah (" + std::to_string(col) + ")");
  if (col == col_) return;
  if (moveCurrent(col, row_)) fire(onClick, this);
}

bool StringGrid::moveCurrent(int col, int row) {
  bool canSelect = true;
  fire(onSelectCell, this, col, row, canSelect);
  // The handler may have resized the grid meanwhile.
  if (!canSelect || !contains(col, row)) return false;
  col_ = col;
  row_ = row;
  scrollIntoView(row);
  return true;
}

void StringGrid::setTopRow(int row) { topRow_ = std::clamp(row, 0, rowCount() - 1); }

int StringGrid::visibleRowCount() const {
  if (visibleRowCount_ > 0) return visibleRowCount_;
  return std::max(1, height() / std::max(1, defaultRowHeight_));
}

void StringGrid::scrollIntoView(int row) {
  const int visible = visibleRowCount();
  if (row < topRow_)
    topRow_ = row;
  else if (row >= topRow_ + visible)
    topRow_ = row - visible + 1;
}

void StringGrid::clampCurrent() {
  row_ = std::min(row_, rowCount() - 1);
  col_ = std::min(col_, colCount_ - 1);
  topRow_ = std::min(topRow_, rowCount() - 1);
}

void StringGrid::setAlignment(Alignment a) {
  alignment_ = a;
  changed();
}

Alignment StringGrid::columnAlignment(int col) const {
  if (col >= 0 && static_cast<std::size_t>(col) < columnAlignments_.size())
    if (const auto& own = columnAlignments_[static_cast<std::size_t>(col)]) return *own;
  return alignment_;
}

void StringGrid::setColumnAlignment(int col, std::optional<Alignment> a) {
  if (col < 0) return;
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
    if (col != col_ || row != row_) moveCurrent(col, row);
    fire(onClick, this);
  });
}

void StringGrid::userDblClickCell(int col, int row) {
  if (!contains(col, row)) return;
  userDblClick();
}

void StringGrid::userRightClick() {
  if (!effectivelyEnabled() || !popupMenu_) return;
  dispatchUser([this] { popupMenu_->popup(*this); });
}

bool StringGrid::controlKeyDown(int& key, int /*shift*/) {
  const auto target = listKeyTarget(key, row_, rowCount(), visibleRowCount());
  if (!target) return false;
  if (*target != row_) moveCurrent(col_, *target);
  fire(onClick, this);
  return true;
}

}  // namespace kvelbor::platform
