#pragma once

// The worksheet of the spreadsheet stand-in: cells of text, the font and the
// horizontal alignment of columns and cells, and column widths, set one
// property at a time as a spreadsheet program's automation sets them.
//
// How properties combine (a cell with a format of its own does not take its
// column's format afterwards, so the model keeps what each cell ends with):
//  - a cell comes into being when a text or a property is first set on it,
//    with the format its column has at that moment;
//  - a column property changes that property of the column's format and of
//    every cell of the column that already exists; cells made later start
//    from the column's format;
//  - a cell or range property changes only that property of each addressed
//    cell; alignment set on empty cells makes formatted blank cells;
//  - writing a text keeps the cell's format; writing "" leaves no value but
//    keeps the format.
// A value is a text and stays one: "=1+1", "0012" and "-320" are never
// read as formulas or numbers. Only a cell written as an amount becomes a
// number, and only when its text is an amount the program reads.
//
// Rows and columns count from 1. Ranges are A1-style texts ("A2:I3", "B:B");
// as in a spreadsheet, a range whose corners are given in reverse ("A2:I1")
// covers the same cells as its normal form ("A1:I2").

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/ui/color.h"
#include "platform/workbook/column_formats.h"
#include "platform/workbook/sheet_texts.h"

namespace kvelbor::platform {

// The codes a spreadsheet's automation uses for horizontal alignment.
enum class HorizontalAlignment { Left = 2, Center = 3, Right = 4 };

// A format: the properties set so far; an unset one is the program's default.
struct CellFormat {
  std::optional<std::string> fontName{};
  std::optional<int> fontSize{};
  std::optional<Color> fontColor{};
  std::optional<bool> bold{};
  std::optional<bool> italic{};
  std::optional<bool> underline{};  // single underline
  std::optional<HorizontalAlignment> alignment{};

  friend auto operator<=>(const CellFormat&, const CellFormat&) = default;
  friend bool operator==(const CellFormat&, const CellFormat&) = default;
};

// A range text that is not an A1-style reference.
class RangeError : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

// A block of cells, 1-based and inclusive.
struct CellRange {
  int firstRow = 1;
  int firstColumn = 1;
  int lastRow = 1;
  int lastColumn = 1;
  friend bool operator==(const CellRange&, const CellRange&) = default;
};

// "A1", "I3", "A2:I3", "A2:I1" (normalised); throws RangeError.
CellRange parseCellRange(std::string_view text);
// "C:C" -> 3, "A:A" -> 1; throws RangeError.
int parseColumnPair(std::string_view text);
// 1 -> "A", 9 -> "I", 27 -> "AA".
std::string columnLetters(int column);

class Worksheet;

// The font of a column, of a cell or of a block of cells: each setter
// changes that one property, as the rules above say.
class FontAccess {
 public:
  FontAccess& name(const std::string& value);
  FontAccess& size(int value);
  FontAccess& color(Color value);
  FontAccess& bold(bool value);
  FontAccess& italic(bool value);
  FontAccess& underline(bool value);

 private:
  friend class Worksheet;
  FontAccess(Worksheet& sheet, std::optional<int> column, CellRange cells)
      : sheet_(sheet), column_(column), cells_(cells) {}
  template <typename Change>
  FontAccess& apply(Change change);

  Worksheet& sheet_;
  std::optional<int> column_;  // a whole column, else cells_
  CellRange cells_;
};

class Worksheet {
 public:
  // The longest name a sheet may have; a longer one is cut.
  static constexpr std::size_t kMaxNameLength = 31;
  // The longest text a cell holds, in characters; a longer one is cut.
  static constexpr std::size_t kMaxTextLength = 32767;

  explicit Worksheet(std::string name = "Sheet1");

  const std::string& name() const { return name_; }
  void setName(const std::string& name);

  // ---------------------------------------------------------- what the exports call
  void setCell(int row, int column, std::string text);
  // A cell of an amount column: a text that reads as an amount ("1500",
  // "-320,5") becomes a number of that value; anything else is set as a text.
  void setAmount(int row, int column, std::string text);
  FontAccess cellFont(int row, int column);
  FontAccess columnFont(int column);
  void setColumnWidth(int column, double width);
  // range(text).HorizontalAlignment := alignment.
  void setAlignment(std::string_view range, HorizontalAlignment alignment);
  // range(anchor).Columns(columnPair).Font: the cells of the anchor's rows in
  // the column that columnPair names counted from the anchor's first column
  // ("A1:A1" with "C:C" is C1).
  FontAccess anchorColumnFont(std::string_view anchor, std::string_view columnPair);

  // ---------------------------------------------------------- reading
  struct Cell {
    std::string_view text;         // valid until the sheet next changes
    std::optional<double> number;  // the value of an amount cell, which is a number
    int format = -1;  // index into formats(); -1: the cell does not exist
    bool exists() const { return format >= 0; }
  };
  struct Column {
    std::optional<double> width;
    int format = 0;
  };
  // The last row and column any cell or column setting reaches.
  int rowCount() const { return rowCount_; }
  int columnCount() const { return static_cast<int>(columns_.size()); }
  // A cell that was never touched reads as not existing.
  Cell cell(int row, int column) const;
  const Column& column(int column) const;
  // Every distinct format in use; index 0 is the empty format.
  const std::vector<CellFormat>& formats() const { return formats_; }
  // The format a cell shows: its own, else its column's.
  const CellFormat& effectiveFormat(int row, int column) const;

 private:
  friend class FontAccess;
  template <typename Change>
  void changeColumn(int column, Change change);
  template <typename Change>
  void changeCells(const CellRange& cells, Change change);
  // Makes the cell exist, with its column's format when it is new.
  void touch(int row, int column);
  Column& columnAt(int column);
  int intern(const CellFormat& format);

  std::string name_;
  int rowCount_ = 0;
  // The cells: their texts, and for each column the formats of its cells.
  SheetTexts texts_;
  std::vector<ColumnFormats> cellFormats_;
  std::vector<Column> columns_;
  std::vector<CellFormat> formats_;
  std::map<CellFormat, int> formatIndex_;
};

}  // namespace kvelbor::platform
