#pragma once

// The data file (".ucet"): one value stream holding the four journals, the two
// companion grids, the twelve cash and bank totals and the file verifier.
//
// The file is the dump of a save grid of 83 columns and N rows, written as the
// column count (83), the row count N and then N x 83 text cells, row by row.
// Row 0 is the header row; journal row r is save-grid row r + 1.
//
//   save columns  data rows                        header row
//   0 .. 13       prehled, columns 0 .. 13          "Přehled" in 0
//   14 .. 19      prehled2, columns 0 1 3 4 5 6     "Přehled2" in 14
//   20 .. 27      prehlednd, columns 0 .. 7         "Přehlednd" in 20
//   28 .. 36      -                                 prehled column count, row counts of
//                                                   prehled and prehlednd, six totals
//   37 .. 52      prehledpl, columns 0 .. 15        "Přehledpl" in 37
//   53 .. 58      prehled3, columns 0 1 3 4 5 6     "Přehled3" in 53
//   59 .. 73      prehledpln, columns 0 .. 14       "Přehledpln" in 59
//   74 .. 81      -                                 row counts of prehledpl and prehledpln,
//                                                   six totals
//   82            -                                 the file verifier ("" = no password)
//
// N is the largest row count of the four journals (spare rows included), so
// every journal's rows fit into save rows 1 .. N - 1 except the spare row of
// the longest one, which is not written and reads back empty.
//
// Opening is two steps, so a damaged file never changes the document:
// decodeDataFile checks the whole file and returns its content without
// touching any grid; applyDecodedDocument then writes it into the grids (after
// the caller has checked the file password against the decoded verifier).

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"
#include "platform/errors.h"
#include "platform/memory/byte_buffer.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

// The message of every failure to open a data file: a missing or unreadable
// file as well as a damaged one.
inline constexpr std::string_view kDataFileOpenErrorText =
    "Při otevírání souboru nastala chyba.\rZkontrolujte, zda v názvu souboru není chyba.";
// The message for a data file that could not be written for a cause of the
// disk (full, a quota, the file size limit, an input/output error) or one not
// named by the messages below.
inline constexpr std::string_view kDataFileSaveErrorText =
    "Při ukládání souboru nastala chyba.\rZkontrolujte, zda je na disku volné místo.";
// The message for a data file that cannot be made where it is to go
// (platform::FilePlaceError): its cause on the second line.
inline std::string dataFilePlaceErrorText(const std::string& cause) {
  return "Při ukládání souboru nastala chyba.\r" + cause;
}
// The message for a data file whose name the file system refuses as too long
// (platform::FileNameTooLongError).
inline constexpr std::string_view kDataFileNameTooLongText =
    "Při ukládání souboru nastala chyba.\rNázev souboru je příliš dlouhý, zvolte kratší název.";

// The hidden field that holds the open document's file verifier.
inline constexpr std::string_view kFileVerifierField = "heslosouboru";

// A data file that cannot be opened or is damaged; what() is kDataFileOpenErrorText.
class DataFileOpenError : public platform::PlatformError {
 public:
  DataFileOpenError();
};

// The document parts a data file holds, as the writer reads them.
struct DocumentView {
  const platform::StringGrid& prehled;
  const platform::StringGrid& prehled2;
  const platform::StringGrid& prehlednd;
  const platform::StringGrid& prehledpl;
  const platform::StringGrid& prehled3;
  const platform::StringGrid& prehledpln;
  // Answers the twelve cash/bank total fields (cashBankTotalFields()) and
  // kFileVerifierField with their texts.
  FieldReader fields;
};

// The grids an opened file is loaded into.
struct DocumentGrids {
  platform::StringGrid& prehled;
  platform::StringGrid& prehled2;
  platform::StringGrid& prehlednd;
  platform::StringGrid& prehledpl;
  platform::StringGrid& prehled3;
  platform::StringGrid& prehledpln;
};

// The twelve cash/bank total fields in the order the file stores them:
// zustatek1, zustatek2, p1, v1, p2, v2, zustatek3, zustatek4, p1pp, v1pp, p2pp, v2pp.
const std::array<std::string_view, 12>& cashBankTotalFields();

// N: the largest row count of prehled, prehlednd, prehledpl and prehledpln.
int journalRowCountN(const DocumentView& document);

// The bytes of the data file of a document. Counts are written from the grids
// (prehled's column count, the four row counts), totals and the verifier as
// the fields give them. Texts longer than 255 bytes are cut, characters
// without a Windows-1250 byte become "?".
platform::ByteBuffer encodeDataFile(const DocumentView& document);

// The columns of a companion grid a data file stores, in the order it
// stores them; column 2 is never stored.
inline constexpr std::array<int, 6> kStoredCompanionColumns{0, 1, 3, 4, 5, 6};

// One grid as a file holds it: the size it gets when loaded and its cells,
// laid out as the grid will hold them, so applying hands them over without
// copying. Each row is filled from the file's stored cells, which go into
// the grid's columns in a fixed order; columns the file does not store stay
// empty.
class DecodedGrid {
 public:
  DecodedGrid() = default;
  // The file stores the first `storedColumns` columns, in order.
  DecodedGrid(int colCount, int rowCount, int storedColumns);
  // The file stores these columns, in this order (each below colCount).
  DecodedGrid(int colCount, int rowCount, std::span<const int> storedColumns);

  int colCount() const { return colCount_; }
  int rowCount() const { return rowCount_; }
  int storedColumns() const { return static_cast<int>(columns_.size()); }
  bool stores(int col) const;

  // Adds the next stored cell: row by row, storedColumns() of them a row.
  // Cells beyond the last row are dropped.
  void append(std::string_view text);
  // Adds the next stored cell as `length` bytes the caller writes at the
  // returned place straight away; nullptr (write nothing) beyond the last row.
  char* appendCell(std::size_t length) {
    const std::size_t index = nextCell();
    return index == kNoCell ? nullptr : cells_.fill(index, length);
  }
  // The grid column of the i-th stored cell of a row.
  int storedColumn(int i) const { return columns_[static_cast<std::size_t>(i)]; }
  // Fills cells of a new grid from several threads, a writer each (see
  // TextCells::Writer), instead of appending; the grid takes in what each
  // wrote once it is done.
  platform::TextCells::Writer writer() { return cells_.writer(); }
  void adopt(platform::TextCells::Writer&& writer) { cells_.adopt(std::move(writer)); }
  // Column 0 of row `row` holds the row's number, 1 for the first row.
  void setRowNumber(int row);
  // A journal's rows are numbered in column 0 as an open numbers them,
  // whatever the file held there, so the open need not go over them again.
  void markRowsNumbered() { rowsNumbered_ = true; }
  bool rowsNumbered() const { return rowsNumbered_; }
  // Hands over the cells; afterwards the grid holds none.
  platform::TextCells takeCells() { return std::move(cells_); }

 private:
  static constexpr std::size_t kNoCell = static_cast<std::size_t>(-1);
  // Where the next stored cell goes, moving on to the one after it.
  std::size_t nextCell() {
    if (columns_.empty() || nextRow_ >= static_cast<std::size_t>(rowCount_)) return kNoCell;
    const std::size_t index = nextRow_ * static_cast<std::size_t>(colCount_) + static_cast<std::size_t>(columns_[nextStored_]);
    if (++nextStored_ == columns_.size()) {
      nextStored_ = 0;
      ++nextRow_;
    }
    return index;
  }

  int colCount_ = 1;
  int rowCount_ = 1;
  std::vector<int> columns_;  // the grid column of each stored cell of a row
  platform::TextCells cells_;  // rowCount_ x colCount_, row by row
  std::size_t nextRow_ = 0;
  std::size_t nextStored_ = 0;
  bool rowsNumbered_ = false;
};

// A checked data file, ready to be applied.
struct DecodedDocument {
  DecodedGrid prehled;
  DecodedGrid prehled2;
  DecodedGrid prehlednd;
  DecodedGrid prehledpl;
  DecodedGrid prehled3;
  DecodedGrid prehledpln;
  FieldTexts totals;     // the twelve cash/bank totals by field name, as stored
  std::string verifier;  // the file verifier; "" when the file has no password
};

namespace platform {
class ValueReader;
}

// The shape a data file's grid opens with: its column count (1..255) and row
// count (at least 1, and no more than the remaining bytes can hold). Throws
// DataFileOpenError when either is out of range.
struct GridShape {
  int columns = 0;
  int rows = 0;
};
GridShape readGridShape(platform::ValueReader& in);

// Reads and checks a whole data file. Throws DataFileOpenError when it is
// damaged: a short or truncated stream, an integer with a wrong tag, a column
// count outside 1..255, a row count outside 1 or beyond what the bytes can
// hold, a count cell that is not a decimal number, prehled's column count
// outside 9..14, or a journal row count outside 1..N. The file's column count
// is followed: cells it lacks read as empty, cells beyond 83 are skipped.
// Bytes after the last cell are ignored. Never allocates more than a small
// multiple of the file's size. The data rows of a large file are read in
// parts, each on a thread of its own.
DecodedDocument decodeDataFile(std::string_view bytes);
// The same for a stream read part by part; its data rows are read whole.
DecodedDocument decodeDataFile(platform::ValueReader& in);

// Loads a decoded file into the grids: sizes (prehled as stored, prehled2 and
// prehled3 7 columns with their journal's row count, prehlednd 8, prehledpl
// 16, prehledpln 15 columns), cells by the cell map (column 2 of the companion
// grids is left alone), row 0 of each journal 19 pixels high and its spare row
// hidden (other rows at the default height), current rows 0 (the companions
// follow their journals), column 0 of every journal row renumbered 1, 2, ...
// Returns the twelve totals and kFileVerifierField with their new texts.
// The cells move from a document given as an rvalue; a const one is copied.
FieldTexts applyDecodedDocument(DecodedDocument&& document, const DocumentGrids& grids);
FieldTexts applyDecodedDocument(const DecodedDocument& document, const DocumentGrids& grids);

}  // namespace kvelbor
