#include "datafile/data_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <future>
#include <limits>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "journal/journal_rows.h"
#include "platform/io/value_stream.h"
#include "platform/text/cp1250.h"
#include "platform/text/short_text.h"
#include "platform/text/integer_text.h"
#include "platform/work_parts.h"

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

// The number of grid row `row` (row + 1) as text at the start of a block,
// which a journal cell takes whole; returns its length.
std::size_t rowNumberText(int row, char (&block)[platform::kShortTextBlock]) {
  return static_cast<std::size_t>(std::to_chars(block, block + platform::kShortTextBytes, row + 1).ptr - block);
}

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

constexpr std::span<const int> firstColumns(int count) {
  return std::span<const int>(kSequentialColumns).first(static_cast<std::size_t>(count));
}

// The cell map of the data rows, in the order the grids are packed.
constexpr std::array<Block, 6> kBlocks{{
    {Part::Prehled, "Přehled", 0, firstColumns(kPrehledMaxColumns), 0, false, kPrehledRowCountCell},
    {Part::Prehled2, "Přehled2", 14, kStoredCompanionColumns, kCompanionColumnCount, true, kPrehledRowCountCell},
    {Part::Prehlednd, "Přehlednd", 20, firstColumns(8), 8, false, kPrehledndRowCountCell},
    {Part::Prehledpl, "Přehledpl", 37, firstColumns(16), 16, false, kPrehledplRowCountCell},
    {Part::Prehled3, "Přehled3", 53, kStoredCompanionColumns, kCompanionColumnCount, true, kPrehledplRowCountCell},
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

// Where each save column of a data row goes.
struct ColumnTarget {
  int grid = -1;        // index of the grid in kBlocks order; -1: none
  int column = 0;       // the grid's column
  bool number = false;  // a journal's record number, which an open writes anew
};

// The save columns of a row in runs that a grid takes or that none does (no
// grid there, or the grid has fewer rows). They hold for grid rows below
// `end`, where the next grid runs out of rows.
struct Run {
  int first;
  int count;
  bool taken;
};

struct RowMap {
  std::array<ColumnTarget, kSaveColumns> targets{};
  std::array<int, kBlocks.size()> rowCounts{};
  std::array<int, kBlocks.size()> colCounts{};
};

// A large file's data rows are read in parts of at least this many rows.
constexpr int kRowsPerPart = 16384;

using GridWriters = std::array<platform::TextCells::Writer, kBlocks.size()>;

template <std::size_t... I>
GridWriters writersOf(const std::array<DecodedGrid*, kBlocks.size()>& grids, std::index_sequence<I...>) {
  return {grids[I]->writer()...};
}

GridWriters writersOf(const std::array<DecodedGrid*, kBlocks.size()>& grids) {
  return writersOf(grids, std::make_index_sequence<kBlocks.size()>());
}

RowMap rowMap(const std::array<DecodedGrid*, kBlocks.size()>& grids) {
  RowMap map;
  for (std::size_t b = 0; b < kBlocks.size(); ++b) {
    const DecodedGrid& grid = *grids[b];
    map.rowCounts[b] = grid.rowCount();
    map.colCounts[b] = grid.colCount();
    for (int i = 0; i < grid.storedColumns(); ++i)
      map.targets[static_cast<std::size_t>(kBlocks[b].firstColumn + i)] = {static_cast<int>(b), grid.storedColumn(i),
                                                                         !kBlocks[b].companion && i == 0};
  }
  return map;
}

std::vector<Run> planRuns(const RowMap& map, int columns, int gridRow, int& end) {
  std::vector<Run> runs;
  end = std::numeric_limits<int>::max();
  for (int col = 0; col < columns; ++col) {
    const int grid = col < kSaveColumns ? map.targets[static_cast<std::size_t>(col)].grid : -1;
    const bool taken = grid >= 0 && gridRow < map.rowCounts[static_cast<std::size_t>(grid)];
    if (taken) end = std::min(end, map.rowCounts[static_cast<std::size_t>(grid)]);
    if (!runs.empty() && runs.back().taken == taken)
      ++runs.back().count;
    else
      runs.push_back({col, 1, taken});
  }
  return runs;
}

// `count` texts from `pos` when all of them are empty (one zero byte each).
bool emptyTexts(std::string_view data, std::size_t pos, std::size_t count) {
  if (count > data.size() - pos) return false;
  unsigned char any = 0;
  for (std::size_t i = 0; i < count; ++i) any |= static_cast<unsigned char>(data[pos + i]);
  return any == 0;
}

// The text at `pos`, moving `pos` past it.
std::string_view nextText(std::string_view data, std::size_t& pos) {
  if (pos >= data.size()) throwDamaged();
  const auto length = static_cast<std::uint8_t>(data[pos]);
  if (length > data.size() - pos - 1) throwDamaged();
  const std::string_view text = data.substr(pos + 1, length);
  pos += 1 + length;
  return text;
}

// Where the data row `rows` rows after the one at `pos` starts.
std::size_t passRows(std::string_view data, std::size_t pos, int rows, int columns) {
  for (int row = 0; row < rows; ++row) {
    int left = columns;
    while (left > 0) {
      // Empty texts, the rule between the grids, eight at a time.
      if (left >= 8 && emptyTexts(data, pos, 8)) {
        pos += 8;
        left -= 8;
        continue;
      }
      nextText(data, pos);
      --left;
    }
  }
  return pos;
}

// Reads save rows first .. last - 1, which start at `pos`, into the grids.
// Journal row r lies in save row r + 1. Cells are written straight into
// their grid; the cells no grid takes, empty as a rule, are passed over a
// run at a time, and so are empty cells, which a new grid holds already.
void decodeRows(const RowMap& map, std::string_view data, std::size_t pos, int first, int last, int columns,
                GridWriters& writers) {
  std::vector<Run> runs;
  int runsEnd = 0;
  for (int saveRow = first; saveRow < last; ++saveRow) {
    const int gridRow = saveRow - 1;
    if (gridRow >= runsEnd) runs = planRuns(map, columns, gridRow, runsEnd);
    for (const Run& run : runs) {
      if (!run.taken) {
        if (emptyTexts(data, pos, static_cast<std::size_t>(run.count)))
          pos += static_cast<std::size_t>(run.count);
        else
          for (int i = 0; i < run.count; ++i) nextText(data, pos);
        continue;
      }
      for (int col = run.first; col < run.first + run.count; ++col) {
        const std::string_view text = nextText(data, pos);
        const ColumnTarget& target = map.targets[static_cast<std::size_t>(col)];
        const auto grid = static_cast<std::size_t>(target.grid);
        platform::TextCells::Writer& cells = writers[grid];
        const std::size_t cell =
            static_cast<std::size_t>(gridRow) * static_cast<std::size_t>(map.colCounts[grid]) +
            static_cast<std::size_t>(target.column);
        if (target.number) {
          char number[platform::kShortTextBlock] = {};
          cells.setShort(cell, number, rowNumberText(gridRow, number));
          continue;
        }
        if (text.empty()) continue;
        // Short texts well before the end of the file go in one block.
        if (text.size() <= platform::kShortTextBytes && text.data() + platform::kShortTextBlock <= data.data() + data.size() &&
            platform::shortTextIsAscii(text.data(), text.size())) {
          cells.setShort(cell, text.data(), text.size());
        } else if (platform::isAscii(text)) {
          std::memcpy(cells.fill(cell, text.size()), text.data(), text.size());
        } else {
          platform::writeUtf8OfCp1250(text, cells.fill(cell, platform::utf8LengthOfCp1250(text)));
        }
      }
    }
  }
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

DecodedDocument decodeChecked(platform::ValueReader& in) {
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
                    prehled ? block.gridColumns.first(static_cast<std::size_t>(prehledColumns)) : block.gridColumns);
  }
  const auto& totals = cashBankTotalFields();
  for (std::size_t i = 0; i < totals.size(); ++i) document.totals[std::string(totals[i])] = header(totalCell(i));
  document.verifier = header(kVerifierCell);

  std::array<DecodedGrid*, kBlocks.size()> grids{};
  for (std::size_t b = 0; b < kBlocks.size(); ++b) grids[b] = &partOf(document, kBlocks[b].part);
  const RowMap map = rowMap(grids);

  // The data rows are read in one piece; a large file in parts, each on a
  // thread of its own, once the part before has been passed over.
  platform::ByteBuffer storage;
  const std::string_view data = in.readRest(storage);
  // Data row r (from 0) is save row r + 1.
  const platform::WorkParts parts(rows - 1, kRowsPerPart);
  std::vector<GridWriters> writers;
  for (int part = 0; part < parts.count(); ++part) writers.push_back(writersOf(grids));
  std::vector<std::future<void>> pending;
  std::size_t pos = 0;
  for (int part = 0; part < parts.count(); ++part) {
    const int first = 1 + parts.begin(part);
    const int last = 1 + parts.begin(part + 1);
    const auto decode = [&map, &writers, data, pos, first, last, columns, part] {
      decodeRows(map, data, pos, first, last, columns, writers[static_cast<std::size_t>(part)]);
    };
    if (part + 1 == parts.count()) {
      decode();
      break;
    }
    pending.push_back(platform::startPart(decode));
    pos = passRows(data, pos, last - first, columns);
  }
  for (std::future<void>& part : pending) part.get();
  for (GridWriters& part : writers)
    for (std::size_t b = 0; b < grids.size(); ++b) grids[b]->adopt(std::move(part[b]));

  // The longest journal's spare row lies beyond the last save row.
  for (const Block& block : kBlocks) {
    if (block.companion) continue;
    DecodedGrid& journal = partOf(document, block.part);
    journal.setRowNumber(journal.rowCount() - 1);
    journal.markRowsNumbered();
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

platform::ByteBuffer encodeDataFile(const DocumentView& document) {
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

  platform::ValueWriter start;
  start.writeInteger(kSaveColumns);
  start.writeInteger(rows);
  for (const std::string& text : header) start.writeStr(text);

  // Every data cell takes its length byte and at most its text's bytes, so
  // the whole file fits into a buffer sized once.
  std::size_t room = start.bytes().size() + static_cast<std::size_t>(rows) * kSaveColumns + platform::kShortTextBlock;
  for (const Block& block : kBlocks) room += partOf(document, block.part).cells().textBytes();
  platform::ByteBuffer bytes(room);
  char* out = std::copy(start.bytes().begin(), start.bytes().end(), bytes.data());
  for (int saveRow = 1; saveRow < rows; ++saveRow) {
    for (const Source& source : sources) {
      const std::string_view text =
          source.grid != nullptr ? source.grid->cell(source.column, saveRow - 1) : std::string_view();
      // A grid holds a non-empty text of up to 15 bytes in its 16-byte cell,
      // and the buffer has room for the surplus bytes of a block.
      if (text.empty()) {
        *out++ = 0;
      } else if (text.size() <= platform::kShortTextBytes && platform::shortTextIsAscii(text.data(), text.size())) {
        *out = static_cast<char>(text.size());
        std::memcpy(out + 1, text.data(), platform::kShortTextBlock);
        out += 1 + text.size();
      } else {
        out = platform::ValueWriter::writeStrAt(text, out);
      }
    }
  }
  bytes.shrink(static_cast<std::size_t>(out - bytes.data()));
  return bytes;
}

DecodedGrid::DecodedGrid(int colCount, int rowCount, int storedColumns)
    : DecodedGrid(colCount, rowCount, std::span<const int>(kSequentialColumns).first(static_cast<std::size_t>(
                                          std::clamp(storedColumns, 0, static_cast<int>(std::size(kSequentialColumns)))))) {}

DecodedGrid::DecodedGrid(int colCount, int rowCount, std::span<const int> storedColumns)
    : colCount_(std::max(colCount, 1)),
      rowCount_(std::max(rowCount, 1)),
      cells_(static_cast<std::size_t>(colCount_) * static_cast<std::size_t>(rowCount_)) {
  // Each column once, so that each cell is written once.
  for (const int col : storedColumns)
    if (col >= 0 && col < colCount_ && !stores(col)) columns_.push_back(col);
}

bool DecodedGrid::stores(int col) const { return std::find(columns_.begin(), columns_.end(), col) != columns_.end(); }

void DecodedGrid::append(std::string_view text) {
  if (char* place = appendCell(text.size())) std::memcpy(place, text.data(), text.size());
}

void DecodedGrid::setRowNumber(int row) {
  if (row < 0 || row >= rowCount_) return;
  char number[platform::kShortTextBlock] = {};
  cells_.setShort(static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_), number,
                  rowNumberText(row, number));
}

DecodedDocument decodeDataFile(std::string_view bytes) {
  platform::ValueReader in(bytes);
  return decodeDataFile(in);
}

DecodedDocument decodeDataFile(platform::ValueReader& in) {
  try {
    return decodeChecked(in);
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
    const int columns = from.colCount();
    const int rows = from.rowCount();
    platform::TextCells cells = from.takeCells();
    if (block.companion) {
      // The companion grids keep what their rows held in the columns the
      // file does not store.
      for (int col = 0; col < columns; ++col) {
        if (from.stores(col)) continue;
        for (int row = 0; row < std::min(rows, grid.rowCount()); ++row)
          cells.set(static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(col),
                    grid.cell(col, row));
      }
    } else {
      // A journal's rows start over, so none keeps a height from before.
      grid.setRowCount(1);
    }
    grid.assignCells(columns, rows, std::move(cells));
  }

  for (const Block& block : kBlocks) {
    if (block.companion) continue;
    StringGrid& journal = partOf(grids, block.part);
    journal.setRowHeight(0, kFirstRowHeight);
    journal.setRowHeight(journal.rowCount() - 1, 0);  // the spare row
    journal.setRow(0);
    if (!partOf(document, block.part).rowsNumbered()) renumberJournal(journal);
  }
  grids.prehled2.setRow(grids.prehled.row());
  grids.prehled3.setRow(grids.prehledpl.row());

  FieldTexts fields = document.totals;
  fields[std::string(kFileVerifierField)] = document.verifier;
  return fields;
}

}  // namespace kvelbor
