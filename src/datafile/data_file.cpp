#include "datafile/data_file.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "journal/journal_rows.h"
#include "platform/io/value_stream.h"
#include "platform/text/integer_text.h"

namespace kvelbor {

namespace {

using platform::StringGrid;

constexpr int kSaveColumns = 83;

// Header cells.
constexpr int kPrehledColCountCell = 28;
constexpr int kPrehledRowCountCell = 29;
constexpr int kPrehledndRowCountCell = 30;
constexpr int kNonPayerTotalsCell = 31;
constexpr int kPrehledplRowCountCell = 74;
constexpr int kPrehledplnRowCountCell = 75;
constexpr int kPayerTotalsCell = 76;
constexpr int kVerifierCell = 82;
constexpr int kTotalsPerKind = 6;

// prehled holds 9 .. 14 columns (item count 3 .. 8).
constexpr int kPrehledMinColumns = 9;
constexpr int kPrehledMaxColumns = 14;

// The journal row shown at full height when a file is loaded.
constexpr int kFirstRowHeight = 19;

enum class Part { Prehled, Prehled2, Prehlednd, Prehledpl, Prehled3, Prehledpln };

// A run of consecutive save-grid columns that holds columns of one grid.
struct Block {
  Part part;
  std::string_view marker;          // header text over the block, never read back
  int firstColumn;                  // first save-grid column
  std::span<const int> gridColumns; // grid columns stored, in save-column order
  int loadedColCount;               // the grid's column count when loaded; 0: as stored
  bool companion;
  int rowCountCell;                 // header cell with the row count it is loaded with
};

constexpr int kSequentialColumns[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// A companion grid's column 2 is never stored.
constexpr int kCompanionColumns[] = {0, 1, 3, 4, 5, 6};

constexpr std::span<const int> firstColumns(int count) {
  return std::span<const int>(kSequentialColumns).first(static_cast<std::size_t>(count));
}

// The cell map of the data rows, in the order the grids are packed.
constexpr std::array<Block, 6> kBlocks{{
    {Part::Prehled, "Přehled", 0, firstColumns(kPrehledMaxColumns), 0, false, kPrehledRowCountCell},
    {Part::Prehled2, "Přehled2", 14, kCompanionColumns, kCompanionColumnCount, true, kPrehledRowCountCell},
    {Part::Prehlednd, "Přehlednd", 20, firstColumns(8), 8, false, kPrehledndRowCountCell},
    {Part::Prehledpl, "Přehledpl", 37, firstColumns(16), 16, false, kPrehledplRowCountCell},
    {Part::Prehled3, "Přehled3", 53, kCompanionColumns, kCompanionColumnCount, true, kPrehledplRowCountCell},
    {Part::Prehledpln, "Přehledpln", 59, firstColumns(15), 15, false, kPrehledplnRowCountCell},
}};

// The grid of a part in a DocumentView, DocumentGrids or DecodedDocument.
template <typename Document>
auto& partOf(Document& document, Part part) {
  switch (part) {
    case Part::Prehled: return document.prehled;
    case Part::Prehled2: return document.prehled2;
    case Part::Prehlednd: return document.prehlednd;
    case Part::Prehledpl: return document.prehledpl;
    case Part::Prehled3: return document.prehled3;
    case Part::Prehledpln: return document.prehledpln;
  }
  return document.prehled;
}

int totalCell(std::size_t index) {
  const int i = static_cast<int>(index);
  return i < kTotalsPerKind ? kNonPayerTotalsCell + i : kPayerTotalsCell + (i - kTotalsPerKind);
}

[[noreturn]] void throwDamaged() { throw DataFileOpenError(); }

// The cells of one save-grid row at the columns the map knows (0 .. 82). A
// file with fewer columns never fills the rest, which so stays empty.
using SaveRow = std::array<std::string, kSaveColumns>;

void readRow(platform::ValueReader& in, int columns, SaveRow& row) {
  for (int col = 0; col < columns; ++col) {
    if (col < kSaveColumns) row[static_cast<std::size_t>(col)] = in.readStr();
    else in.readStr();
  }
}

// A count cell: decimal digits only, within minimum .. maximum.
int countCell(std::string_view text, int minimum, int maximum) {
  const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  std::int32_t value = 0;
  if (!digits || !platform::tryParseInteger(text, value) || value < minimum || value > maximum) throwDamaged();
  return value;
}

}  // namespace

GridShape readGridShape(platform::ValueReader& in) {
  const std::int32_t columns = in.readInteger();
  if (columns < 1 || columns > 255) throwDamaged();
  const std::int32_t rows = in.readInteger();
  if (rows < 1) throwDamaged();
  in.checkCellCount(columns, rows);
  return {columns, rows};
}

namespace {

DecodedDocument decodeChecked(std::string_view bytes) {
  platform::ValueReader in(bytes);
  const auto [columns, rows] = readGridShape(in);

  SaveRow row;
  readRow(in, columns, row);
  const auto header = [&row](int cell) -> const std::string& { return row[static_cast<std::size_t>(cell)]; };

  // Every count is checked before anything is sized by it.
  const int prehledColumns = countCell(header(kPrehledColCountCell), kPrehledMinColumns, kPrehledMaxColumns);
  std::array<int, kBlocks.size()> rowCounts{};
  for (std::size_t b = 0; b < kBlocks.size(); ++b) rowCounts[b] = countCell(header(kBlocks[b].rowCountCell), 1, rows);

  DecodedDocument document;
  for (std::size_t b = 0; b < kBlocks.size(); ++b) {
    const Block& block = kBlocks[b];
    const bool prehled = block.loadedColCount == 0;
    partOf(document, block.part) =
        DecodedGrid(prehled ? prehledColumns : block.loadedColCount, rowCounts[b],
                    prehled ? prehledColumns : static_cast<int>(block.gridColumns.size()));
  }
  const auto& totals = cashBankTotalFields();
  for (std::size_t i = 0; i < totals.size(); ++i) document.totals[std::string(totals[i])] = header(totalCell(i));
  document.verifier = header(kVerifierCell);

  // Where each save column of a data row goes: the next stored cell of a
  // grid, whose cells so come in order.
  std::array<DecodedGrid*, kSaveColumns> targets{};
  for (const Block& block : kBlocks) {
    DecodedGrid& grid = partOf(document, block.part);
    for (int i = 0; i < grid.storedColumns(); ++i) targets[static_cast<std::size_t>(block.firstColumn + i)] = &grid;
  }
  std::array<DecodedGrid*, kBlocks.size()> grids{};
  for (std::size_t b = 0; b < kBlocks.size(); ++b) grids[b] = &partOf(document, kBlocks[b].part);

  // Journal row r lies in save row r + 1; the longest journal's spare row lies
  // beyond the last save row and so stays empty. Cells are read straight
  // into their grid.
  for (int saveRow = 1; saveRow < rows; ++saveRow) {
    const int gridRow = saveRow - 1;
    for (int col = 0; col < columns; ++col) {
      DecodedGrid* target = col < kSaveColumns ? targets[static_cast<std::size_t>(col)] : nullptr;
      if (target != nullptr && gridRow < target->rowCount())
        in.readStrInto(target->appendCell());
      else
        in.skipStr();
    }
    // A file with fewer columns leaves the rest of a row empty.
    for (DecodedGrid* grid : grids)
      if (gridRow < grid->rowCount()) grid->endRow(gridRow);
  }
  return document;
}

}  // namespace

DataFileOpenError::DataFileOpenError() : platform::PlatformError(std::string(kDataFileOpenErrorText)) {}

const std::array<std::string_view, 12>& cashBankTotalFields() {
  static const std::array<std::string_view, 12> names = [] {
    std::array<std::string_view, 12> out{};
    std::size_t i = 0;
    for (const Journal journal : {Journal::NonPayerTaxBase, Journal::PayerTaxBase}) {
      const CompanionInfo& c = *journalInfo(journal).companion;
      for (const std::string_view name : {c.cashBalance, c.bankBalance, c.cashIncomeTotal, c.cashExpenseTotal,
                                          c.bankIncomeTotal, c.bankExpenseTotal})
        out[i++] = name;
    }
    return out;
  }();
  return names;
}

int journalRowCountN(const DocumentView& document) {
  return std::max({document.prehled.rowCount(), document.prehlednd.rowCount(), document.prehledpl.rowCount(),
                   document.prehledpln.rowCount()});
}

std::string encodeDataFile(const DocumentView& document) {
  const int rows = journalRowCountN(document);

  std::array<std::string, kSaveColumns> header;
  for (const Block& block : kBlocks) header[static_cast<std::size_t>(block.firstColumn)] = block.marker;
  const auto setHeader = [&header](int cell, std::string text) { header[static_cast<std::size_t>(cell)] = std::move(text); };
  // The file can only hold 9 .. 14 columns of prehled; a grid of another
  // width is stored as the nearest, so that the file always opens again.
  setHeader(kPrehledColCountCell, platform::formatInteger(std::clamp(document.prehled.colCount(), kPrehledMinColumns,
                                                                     kPrehledMaxColumns)));
  setHeader(kPrehledRowCountCell, platform::formatInteger(document.prehled.rowCount()));
  setHeader(kPrehledndRowCountCell, platform::formatInteger(document.prehlednd.rowCount()));
  setHeader(kPrehledplRowCountCell, platform::formatInteger(document.prehledpl.rowCount()));
  setHeader(kPrehledplnRowCountCell, platform::formatInteger(document.prehledpln.rowCount()));
  const auto& totals = cashBankTotalFields();
  for (std::size_t i = 0; i < totals.size(); ++i) setHeader(totalCell(i), document.fields(totals[i]));
  setHeader(kVerifierCell, document.fields(kFileVerifierField));

  // Where each cell of a data row comes from; cells of no grid stay empty, and
  // a grid read outside its size gives "".
  struct Source {
    const StringGrid* grid = nullptr;
    int column = 0;
  };
  std::array<Source, kSaveColumns> sources{};
  for (const Block& block : kBlocks) {
    for (std::size_t i = 0; i < block.gridColumns.size(); ++i)
      sources[static_cast<std::size_t>(block.firstColumn) + i] = {&partOf(document, block.part), block.gridColumns[i]};
  }

  platform::ValueWriter out;
  // Every cell takes its length byte; most journal cells a few bytes more.
  out.reserve(static_cast<std::size_t>(rows) * kSaveColumns * 2);
  out.writeInteger(kSaveColumns);
  out.writeInteger(rows);
  for (const std::string& text : header) out.writeStr(text);
  for (int saveRow = 1; saveRow < rows; ++saveRow) {
    for (const Source& source : sources)
      out.writeStr(source.grid != nullptr ? std::string_view(source.grid->cell(source.column, saveRow - 1))
                                          : std::string_view());
  }
  return out.takeBytes();
}

DecodedGrid::DecodedGrid(int colCount, int rowCount, int storedColumns)
    : colCount_(colCount), rowCount_(rowCount), storedColumns_(storedColumns) {
  cells_.reserve(static_cast<std::size_t>(std::max(rowCount, 0)) * static_cast<std::size_t>(std::max(storedColumns, 0)));
}

std::string_view DecodedGrid::storedCell(int row, int index) const {
  if (row < 0 || index < 0 || index >= storedColumns_) return {};
  const std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(storedColumns_) +
                        static_cast<std::size_t>(index);
  if (i >= cells_.size()) return {};
  return cells_[i];
}

void DecodedGrid::append(std::string_view text) { appendCell().assign(text); }

std::string& DecodedGrid::appendCell() { return cells_.emplace_back(); }

void DecodedGrid::endRow(int row) {
  if (storedColumns_ <= 0 || row < 0) return;
  const std::size_t end = (static_cast<std::size_t>(row) + 1) * static_cast<std::size_t>(storedColumns_);
  if (cells_.size() < end) cells_.resize(end);
}

std::vector<std::string> DecodedGrid::takeStoredCells() { return std::exchange(cells_, {}); }

DecodedDocument decodeDataFile(std::string_view bytes) {
  try {
    return decodeChecked(bytes);
  } catch (const platform::StreamReadError&) {
    throw DataFileOpenError();
  }
}

FieldTexts applyDecodedDocument(const DecodedDocument& document, const DocumentGrids& grids) {
  return applyDecodedDocument(DecodedDocument(document), grids);
}

FieldTexts applyDecodedDocument(DecodedDocument&& document, const DocumentGrids& grids) {
  for (const Block& block : kBlocks) {
    DecodedGrid& from = partOf(document, block.part);
    StringGrid& grid = partOf(grids, block.part);
    // A journal's rows start over, so none keeps a height from before; the
    // companion grids keep their rows, whose column 2 the file does not hold.
    if (!block.companion) grid.setRowCount(1);
    grid.setColCount(from.colCount());
    const int columns = grid.colCount();
    const int rows = std::max(from.rowCount(), 1);
    const int storedColumns = from.storedColumns();
    const int stored = std::min(storedColumns, static_cast<int>(block.gridColumns.size()));
    std::vector<std::string> storedCells = from.takeStoredCells();
    storedCells.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(std::max(storedColumns, 0)));

    // Stored as the grid holds them: the cells change hands as they are.
    if (stored == columns && storedColumns == columns &&
        std::equal(block.gridColumns.begin(), block.gridColumns.begin() + stored, kSequentialColumns)) {
      grid.assignCells(columns, rows, std::move(storedCells));
      continue;
    }
    // Otherwise the cells the file does not hold keep what the grid's rows had.
    std::vector<std::string> cells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    const auto at = [columns](int row, int col) {
      return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(col);
    };
    std::vector<bool> fromFile(static_cast<std::size_t>(columns));
    for (int i = 0; i < stored; ++i) {
      const int col = block.gridColumns[static_cast<std::size_t>(i)];
      if (col < columns) fromFile[static_cast<std::size_t>(col)] = true;
    }
    for (int row = 0; row < std::min(rows, grid.rowCount()); ++row)
      for (int col = 0; col < columns; ++col)
        if (!fromFile[static_cast<std::size_t>(col)]) cells[at(row, col)] = grid.cell(col, row);
    for (int row = 0; row < rows; ++row) {
      const std::size_t storedRow = static_cast<std::size_t>(row) * static_cast<std::size_t>(storedColumns);
      for (int i = 0; i < stored; ++i) {
        const int col = block.gridColumns[static_cast<std::size_t>(i)];
        if (col < columns) cells[at(row, col)] = std::move(storedCells[storedRow + static_cast<std::size_t>(i)]);
      }
    }
    grid.assignCells(columns, rows, std::move(cells));
  }

  for (StringGrid* journal : {&grids.prehled, &grids.prehlednd, &grids.prehledpl, &grids.prehledpln}) {
    journal->setRowHeight(0, kFirstRowHeight);
    journal->setRowHeight(journal->rowCount() - 1, 0);  // the spare row
    journal->setRow(0);
    renumberJournal(*journal);
  }
  grids.prehled2.setRow(grids.prehled.row());
  grids.prehled3.setRow(grids.prehledpl.row());

  FieldTexts fields = document.totals;
  fields[std::string(kFileVerifierField)] = document.verifier;
  return fields;
}

}  // namespace kvelbor
