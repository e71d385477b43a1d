#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/text/text_cells.h"
#include "platform/ui/alignment.h"
#include "platform/ui/control.h"
#include "platform/ui/events.h"

namespace kvelbor::platform {


enum class ScrollBars { None, Horizontal, Vertical, Both };

// Code set the current row or column of a grid to one it does not have.
class GridIndexError : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

// A grid of texts without fixed rows or columns and without in-place editing.
// The program keeps its journals in grids like this (100 000 rows and more),
// so the cells are held in one block, row after row (TextCells), and every
// size change keeps the cells of the rows and columns that remain. A cell
// read gives a view, valid until that cell is written or the grid's size or
// row order changes.
//
// The grid holds exactly colCount() x rowCount() cells: shrinking discards
// cells, growing adds empty ones, a read outside gives "" and a write outside
// is ignored.
//
// The current cell changes in three ways, and each asks onSelectCell first;
// a refusal leaves the current cell where it was:
//  - a mouse click on a cell moves it there, then runs onClick;
//  - a keyboard move (Up, Down, PageUp, PageDown, Home, End) moves it, then
//    runs onClick, also when the move was refused or there was nowhere to go;
//  - code setting row() (or col()) to another cell runs onClick when the move
//    was accepted; setting the current cell, or one that is refused, runs
//    nothing at all.
// Size changes and the whole-row helpers run no handlers: a current row that
// no longer exists becomes the last row silently.
class StringGrid : public Control {
 public:
  using RowTexts = std::vector<std::string>;
  // Compares two whole rows: negative when a sorts before b, zero when they
  // are equal, positive otherwise. It may throw.
  using RowComparator = std::function<int(const RowTexts& a, const RowTexts& b)>;

  static constexpr int kDefaultColWidth = 50;

  explicit StringGrid(std::string name = {});

  // Size: at least one row and one column.
  int colCount() const { return colCount_; }
  void setColCount(int count);
  int rowCount() const { return rowCount_; }
  void setRowCount(int count);
  // Replaces the size and every cell at once: `cells` holds the rows one
  // after the other, colCount texts each (missing ones are empty, surplus
  // ones dropped). Row heights and the current cell follow as with
  // setColCount and setRowCount.
  void assignCells(int colCount, int rowCount, TextCells cells);

  // Cells, addressed column first. The text set may be a view of any cell.
  std::string_view cell(int col, int row) const {
    return contains(col, row) ? cells_[cellIndex(col, row)] : std::string_view();
  }
  void setCell(int col, int row, std::string_view text);
  // All cells, row after row, colCount() of them a row.
  const TextCells& cells() const { return cells_; }

  // Whole rows over the colCount() cells of a row. None of them runs a handler.
  // A row outside the grid reads as colCount() empty texts; writes to it are ignored.
  RowTexts rowTexts(int row) const;
  // Texts beyond colCount() are ignored; cells beyond the given texts are emptied.
  void setRowTexts(int row, const RowTexts& texts);
  void clearRow(int row);
  // The rows below move up and the grid loses its last row; a grid of one
  // row keeps it, emptied. Row heights stay with the positions, so the last
  // height is the one that goes.
  void deleteRow(int row);
  // Orders the rows firstRow..lastRow (inclusive, clamped to the grid) by
  // compare; rows that compare equal keep their order. When compare throws,
  // the grid is left exactly as it was and the exception propagates. Any
  // comparator is safe, even an inconsistent one. Row heights stay with the
  // positions.
  void sortRows(int firstRow, int lastRow, const RowComparator& compare);
  // Puts the rows firstRow.. into a new order: row firstRow + i receives the
  // cells of row firstRow + order[i]. `order` must be a permutation of
  // 0 .. order.size() - 1; a range that does not fit the grid changes nothing.
  // Cells move, none is copied; row heights stay with the positions.
  void permuteRows(int firstRow, const std::vector<std::size_t>& order);

  // Row heights: new rows get the default height; 0 hides a row. Setting the
  // default height gives it to every row. Reads outside give the default,
  // writes outside are ignored.
  int defaultRowHeight() const { return defaultRowHeight_; }
  void setDefaultRowHeight(int height);
  int rowHeight(int row) const;
  void setRowHeight(int row, int height);
  // Column widths: new columns are kDefaultColWidth wide.
  int colWidth(int col) const;
  void setColWidth(int col, int width);

  // The current cell. Setting a cell outside the grid raises GridIndexError.
  int row() const { return row_; }
  void setRow(int row);
  int col() const { return col_; }
  void setCol(int col);

  // Scrolling: the first row shown. Moving the current row scrolls it into
  // view; the desktop reports the user's scrolling back through setTopRow().
  int topRow() const { return topRow_; }
  void setTopRow(int row);
  // Scrolls the current row into view again, also when the user scrolled it
  // away; the desktop shows it at the grid's size then. Setting the current
  // row to itself does the same.
  void showCurrentRow() { scrollIntoView(row_); }
  // How often the current row was scrolled into view, also when it was
  // already the current row: the desktop shows it each time.
  std::uint64_t rowShows() const { return rowShows_; }
  // Rows that fit on screen, which is also the page of PageUp and PageDown.
  // The desktop sets it from the real widget; until then it follows from
  // the height and the default row height.
  int visibleRowCount() const;
  void setVisibleRowCount(int count) { visibleRowCount_ = count; }

  // Look. Cells align as the grid says unless their column has an alignment
  // of its own; the same holds for the background colour (color()).
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  Alignment columnAlignment(int col) const;
  void setColumnAlignment(int col, std::optional<Alignment> a);
  Color columnColor(int col) const;
  void setColumnColor(int col, std::optional<Color> c);
  Color selectedColor() const { return selectedColor_; }
  void setSelectedColor(Color c) { selectedColor_ = c; }
  Color selectedTextColor() const { return selectedTextColor_; }
  void setSelectedTextColor(Color c) { selectedTextColor_ = c; }
  // Whole-row selection: the current row is drawn selected across all columns.
  bool rowSelect() const { return rowSelect_; }
  void setRowSelect(bool on) { rowSelect_ = on; }
  bool gridLines() const { return gridLines_; }
  void setGridLines(bool on) { gridLines_ = on; }
  ScrollBars scrollBars() const { return scrollBars_; }
  void setScrollBars(ScrollBars s) { scrollBars_ = s; }
  // The grid never edits a cell in place.
  bool editorMode() const { return false; }

  // Grows with every change of a cell, the size, a row height, a column
  // width or a column's look, so a view knows when to redraw.
  std::uint64_t version() const { return version_; }

  SelectCellEvent onSelectCell;

  // User input. A disabled grid ignores it; a cell outside the grid is no cell.
  void userClickCell(int col, int row);
  // The second click of a double click: the first one already came through
  // userClickCell.
  void userDblClickCell(int col, int row);
  // A right click (Control::userRightClick) opens the pop-up menu; the
  // current cell stays and onClick does not run.
  bool controlKeyDown(int& key, int shift) override;

 private:
  bool contains(int col, int row) const {
    return col >= 0 && col < colCount_ && row >= 0 && row < rowCount_;
  }
  // Asks onSelectCell and moves there when allowed; true when it moved.
  bool moveCurrent(int col, int row);
  void scrollIntoView(int row);
  void clampCurrent();
  void changed() { ++version_; }
  std::size_t cellIndex(int col, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) + static_cast<std::size_t>(col);
  }

  int colCount_ = 5;
  int rowCount_ = 5;
  // colCount_ x rowCount_ texts, row after row.
  TextCells cells_;
  std::vector<int> rowHeights_;
  std::vector<int> colWidths_;
  int defaultRowHeight_ = 24;
  int row_ = 0;
  int col_ = 0;
  int topRow_ = 0;
  std::uint64_t rowShows_ = 0;
  int visibleRowCount_ = 0;
  Alignment alignment_ = Alignment::Left;
  std::vector<std::optional<Alignment>> columnAlignments_;
  std::vector<std::optional<Color>> columnColors_;
  Color selectedColor_ = clHighlight;
  Color selectedTextColor_ = clHighlightText;
  bool rowSelect_ = false;
  bool gridLines_ = true;
  ScrollBars scrollBars_ = ScrollBars::Both;
  std::uint64_t version_ = 0;
};

}  // namespace kvelbor::platform
