/*
 * Parses A1-style references and keeps a worksheet's cells as interned formats plus packed texts.
 * Each distinct CellFormat is stored once in formats_, with formatIndex_ mapping it back to its
 * index; each column keeps the format indices of its cells in a ColumnFormats, and the texts go to
 * SheetTexts. Setters go through touch or changeCells so that a new cell takes its column's
 * format, and FormatRemap works out each changed format once per old one. The readers combine the
 * stored index, the column's format and the text.
 */
#include "platform/workbook/worksheet.h"

#include <algorithm>
#include <utility>

#include "platform/text/cp1250.h"
#include "platform/text/decimal.h"

namespace kvelbor::platform {

namespace {

// The size of a sheet in the workbook format.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

void checkCell(int row, int column) {
  if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
    throw RangeError("Buňka mimo list: řádek " + std::to_string(row) + ", sloupec " + std::to_string(column));
}

[[noreturn]] void badRange(std::string_view text) {
  throw RangeError("Neplatná oblast buněk: \"" + std::string(text) + "\"");
}

// Reads the letters and then the digits of one reference ("I3"), each part
// as 0 when it is missing; false when a part is too large.
bool readReference(std::string_view& text, int& column, int& row) {
  column = 0;
  row = 0;
  std::size_t i = 0;
  while (i < text.size() && ((text[i] >= 'A' && text[i] <= 'Z') || (text[i] >= 'a' && text[i] <= 'z'))) {
    // Clearing bit 0x20 folds lowercase to uppercase, and letters count from 1, so "AA" is 1 * 26
    // + 1 = 27 and "XFD" is exactly 16384.
    const int letter = (text[i] & ~0x20) - 'A' + 1;
    column = column * 26 + letter;
    if (column > kMaxColumns) return false;
    ++i;
  }
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    row = row * 10 + (text[i] - '0');
    if (row > kMaxRows) return false;
    ++i;
  }
  text.remove_prefix(i);
  return true;
}

// Cuts a text to at most `limit` characters, at a character boundary.
void cutToCharacters(std::string& text, std::size_t limit) {
  if (text.size() <= limit) return;
  std::size_t pos = 0;
  // The byte count bounds the character count, so only a longer text is walked, one decodeUtf8
  // step per character, and it is cut where the limit-th character ends.
  for (std::size_t count = 0; count < limit && pos < text.size(); ++count) decodeUtf8(text, pos);
  text.resize(pos);
}

}  // namespace

CellRange parseCellRange(std::string_view text) {
  std::string_view rest = text;
  int c1 = 0, r1 = 0;
  // Both letters and digits are required, so "A" or "12" throws.
  if (!readReference(rest, c1, r1) || c1 == 0 || r1 == 0) badRange(text);
  int c2 = c1, r2 = r1;
  if (!rest.empty()) {
    if (rest.front() != ':') badRange(text);
    rest.remove_prefix(1);
    if (!readReference(rest, c2, r2) || c2 == 0 || r2 == 0 || !rest.empty()) badRange(text);
  }
  // The corners are sorted per axis, so "A2:I1" gives rows 1 to 2 and columns 1 to 9.
  return {std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)};
}

int parseColumnPair(std::string_view text) {
  std::string_view rest = text;
  int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  // Both halves must be letters only and must name the same column, so "C:D" and "C1:C1" throw.
  if (!readReference(rest, c1, r1) || c1 == 0 || r1 != 0 || rest.empty() || rest.front() != ':') badRange(text);
  rest.remove_prefix(1);
  if (!readReference(rest, c2, r2) || c2 != c1 || r2 != 0 || !rest.empty()) badRange(text);
  return c1;
}

std::string columnLetters(int column) {
  std::string letters;
  // Letters are base 26 without a zero digit: 27 gives (26 % 26) -> 'A', then (26 / 26) = 1 ->
  // 'A', so "AA"; 0 or less gives "".
  for (; column > 0; column = (column - 1) / 26) letters.insert(letters.begin(), char('A' + (column - 1) % 26));
  return letters;
}

// ------------------------------------------------------------------ FontAccess

template <typename Change>
FontAccess& FontAccess::apply(Change change) {
  if (column_)
    sheet_.changeColumn(*column_, change);
  else
    sheet_.changeCells(cells_, change);
  return *this;
}

FontAccess& FontAccess::name(const std::string& value) {
  return apply([&](CellFormat& f) { f.fontName = value; });
}
FontAccess& FontAccess::size(int value) {
  return apply([&](CellFormat& f) { f.fontSize = value; });
}
FontAccess& FontAccess::color(Color value) {
  return apply([&](CellFormat& f) { f.fontColor = value; });
}
FontAccess& FontAccess::bold(bool value) {
  return apply([&](CellFormat& f) { f.bold = value; });
}
FontAccess& FontAccess::italic(bool value) {
  return apply([&](CellFormat& f) { f.italic = value; });
}
FontAccess& FontAccess::underline(bool value) {
  return apply([&](CellFormat& f) { f.underline = value; });
}

// ------------------------------------------------------------------ Worksheet

Worksheet::Worksheet(std::string name) {
  // Interning the empty format first makes it index 0, which is what Column::format defaults to.
  intern(CellFormat{});
  setName(name);
}

void Worksheet::setName(const std::string& name) {
  name_ = name;
  cutToCharacters(name_, kMaxNameLength);
}

int Worksheet::intern(const CellFormat& format) {
  // A format seen before gets its existing index, so formats_ holds each distinct format once.
  const auto [it, added] = formatIndex_.try_emplace(format, static_cast<int>(formats_.size()));
  if (added) formats_.push_back(format);
  return it->second;
}

Worksheet::Column& Worksheet::columnAt(int column) {
  checkCell(1, column);
  // columns_ and cellFormats_ grow together, so every column up to columnCount has a format list.
  if (static_cast<int>(columns_.size()) < column) {
    columns_.resize(static_cast<std::size_t>(column));
    cellFormats_.resize(static_cast<std::size_t>(column));
  }
  return columns_[static_cast<std::size_t>(column - 1)];
}

void Worksheet::touch(int row, int column) {
  checkCell(row, column);
  const int columnFormat = columnAt(column).format;
  // rowCount_ is the highest row any setter has touched, and cell() uses it as its bound.
  rowCount_ = std::max(rowCount_, row);
  cellFormats_[static_cast<std::size_t>(column - 1)].change(
      row, row, [columnFormat](int format) { return format == ColumnFormats::kNone ? columnFormat : format; });
}

namespace {

// Applies one change to formats by their index, working out each new format
// once: a change over many cells meets only a few distinct formats.
template <typename Change, typename Intern>
class FormatRemap {
 public:
  FormatRemap(const std::vector<CellFormat>& formats, Change& change, Intern intern)
      : formats_(formats), change_(change), intern_(intern) {}
  int operator()(int format) {
    const auto at = static_cast<std::size_t>(format);
    if (at >= changed_.size()) changed_.resize(at + 1, -1);
    if (changed_[at] < 0) {
      // The format is copied before intern runs, because intern can append to formats_ and move
      // its elements.
      CellFormat copy = formats_[at];
      change_(copy);
      changed_[at] = intern_(copy);
    }
    return changed_[at];
  }

 private:
  const std::vector<CellFormat>& formats_;
  Change& change_;
  Intern intern_;
  std::vector<int> changed_;
};

}  // namespace

template <typename Change>
void Worksheet::changeColumn(int column, Change change) {
  Column& target = columnAt(column);
  FormatRemap remap(formats_, change, [this](const CellFormat& f) { return intern(f); });
  // The column's own format is changed first, so cells that touch makes later start from the new
  // format.
  target.format = remap(target.format);
  // Only cells that already exist are remapped; missing ones keep no format of their own and show
  // the column's.
  cellFormats_[static_cast<std::size_t>(column - 1)].changeExisting([&remap](int format) { return remap(format); });
}

template <typename Change>
void Worksheet::changeCells(const CellRange& cells, Change change) {
  // Ranges built in this file have their first corner at 1 or more and not past the last corner,
  // so checking the last corner bounds the whole block.
  checkCell(cells.lastRow, cells.lastColumn);
  FormatRemap remap(formats_, change, [this](const CellFormat& f) { return intern(f); });
  rowCount_ = std::max(rowCount_, cells.lastRow);
  for (int c = cells.firstColumn; c <= cells.lastColumn; ++c) {
    // A cell that does not exist yet comes into being with its column's format.
    const int columnFormat = columnAt(c).format;
    cellFormats_[static_cast<std::size_t>(c - 1)].change(cells.firstRow, cells.lastRow, [&](int format) {
      return remap(format == ColumnFormats::kNone ? columnFormat : format);
    });
  }
}

void Worksheet::setCell(int row, int column, std::string text) {
  touch(row, column);
  cutToCharacters(text, kMaxTextLength);
  texts_.set(row, column, std::move(text), false);
}

void Worksheet::setAmount(int row, int column, std::string text) {
  // Whether the text reads as an amount is asked when the cell is read.
  touch(row, column);
  cutToCharacters(text, kMaxTextLength);
  // The amount flag is stored with the text, and cell() parses the text on every read.
  texts_.set(row, column, std::move(text), true);
}

FontAccess Worksheet::cellFont(int row, int column) {
  checkCell(row, column);
  return FontAccess(*this, std::nullopt, {row, column, row, column});
}

FontAccess Worksheet::columnFont(int column) {
  checkCell(1, column);
  return FontAccess(*this, column, {});
}

void Worksheet::setColumnWidth(int column, double width) { columnAt(column).width = width; }

void Worksheet::setAlignment(std::string_view range, HorizontalAlignment alignment) {
  changeCells(parseCellRange(range), [alignment](CellFormat& f) { f.alignment = alignment; });
}

FontAccess Worksheet::anchorColumnFont(std::string_view anchor, std::string_view columnPair) {
  const CellRange base = parseCellRange(anchor);
  // parseColumnPair counts from 1, hence the minus one: anchor "B2:B4" with "A:A" gives column 2,
  // rows 2 to 4.
  const int column = base.firstColumn + parseColumnPair(columnPair) - 1;
  // The shifted column can pass the edge of the sheet even when both inputs are valid, so it is
  // checked again.
  checkCell(base.lastRow, column);
  return FontAccess(*this, std::nullopt, {base.firstRow, column, base.lastRow, column});
}

Worksheet::Cell Worksheet::cell(int row, int column) const {
  if (row < 1 || row > rowCount() || column < 1 || column > columnCount()) return {};
  Cell cell;
  cell.format = cellFormats_[static_cast<std::size_t>(column - 1)].at(row);
  if (!cell.exists()) return cell;
  const SheetTexts::Text text = texts_.get(row, column);
  cell.text = text.text;
  // An amount cell holds the text it was written with; its number is that
  // text's value.
  Decimal value;
  // An amount text that does not parse leaves number empty, and the cell reads as plain text.
  if (text.amount && tryParseAmount(text.text, value)) cell.number = static_cast<double>(value.toLongDouble());
  return cell;
}

const Worksheet::Column& Worksheet::column(int column) const {
  static const Column kNone{};
  return column >= 1 && column <= columnCount() ? columns_[static_cast<std::size_t>(column - 1)] : kNone;
}

const CellFormat& Worksheet::effectiveFormat(int row, int column) const {
  const int own = column >= 1 && column <= columnCount() && row >= 1
                      ? cellFormats_[static_cast<std::size_t>(column - 1)].at(row)
                      : ColumnFormats::kNone;
  // A cell without a format of its own, or one outside the stored area, shows its column's format;
  // beyond columnCount that is the empty format.
  return formats_[static_cast<std::size_t>(own != ColumnFormats::kNone ? own : this->column(column).format)];
}

}  // namespace kvelbor::platform
