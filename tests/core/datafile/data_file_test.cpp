/*
 * Pins the data file's byte format and decoder. It fixes the exact bytes of an empty document and
 * the save column of every grid cell and header value in the 83-column table. It checks a full
 * round trip, tolerance of other table widths and odd grid sizes, and refusal of damaged, cut,
 * random and mutated input with DataFileOpenError. TestDocument builds the documents and gives
 * each cell's expected text through cellText. SaveTable parses encoded bytes into a column-by-row
 * table that a test can read, edit and encode again.
 */
#include "datafile/data_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/datafile/test_document.h"

namespace kvelbor {
namespace {

using platform::StringGrid;
using testing::SaveTable;
using testing::TestDocument;

// "02 53 00" -> the bytes.
std::string hex(std::string_view text) {
  // Each byte takes three characters (two hex digits and a separator), so "02 53 00" gives three
  // bytes; stoi throws on a pair that is not hex.
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); i += 3)
    bytes.push_back(static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
  return bytes;
}

// A count of zero or less gives an empty string.
std::string repeated(const std::string& bytes, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += bytes;
  return out;
}

// Any other exception escapes and fails the test; the open error must carry the shared text.
void expectOpenError(const std::string& bytes) {
  try {
    decodeDataFile(bytes);
    ADD_FAILURE() << "decoded";
  } catch (const DataFileOpenError& e) {
    EXPECT_EQ(e.what(), kDataFileOpenErrorText);
  }
}

// itemCount sets prehled's width (itemCount + 6 columns, as the header checks show); rows are the
// four journals' row counts.
struct Shape {
  int itemCount;
  std::array<int, 4> rows;  // prehled, prehlednd, prehledpl, prehledpln (spare rows included)
  std::string verifier;
};

// A document of the shape with distinct texts in every cell and every total.
void build(TestDocument& document, const Shape& shape) {
  // The totals get "1,5", "2,5" and so on, in cashBankTotalFields order, so that every header cell
  // is distinct.
  document.fill(shape.rows[0], shape.rows[1], shape.rows[2], shape.rows[3]);
  int i = 0;
  for (std::string_view name : cashBankTotalFields()) document.fields[std::string(name)] = std::to_string(++i) + ",5";
  document.fields[std::string(kFileVerifierField)] = shape.verifier;
}

TEST(DataFile, TheEmptyDocumentIsExactlyItsHeaderRow) {
  // Runs of zero bytes between the literal pieces are written with std::string(n, '\0').
  const std::string expected =
      hex("02 53 02 01 07 50 F8 65 68 6C 65 64") + std::string(13, '\0') + hex("08 50 F8 65 68 6C 65 64 32") +
      std::string(5, '\0') + hex("09 50 F8 65 68 6C 65 64 6E 64") + std::string(7, '\0') + hex("01 39 01 31 01 31") +
      repeated(hex("01 30"), 6) + hex("09 50 F8 65 68 6C 65 64 70 6C") + std::string(15, '\0') +
      hex("08 50 F8 65 68 6C 65 64 33") + std::string(5, '\0') + hex("0A 50 F8 65 68 6C 65 64 70 6C 6E") +
      std::string(14, '\0') + hex("01 31 01 31") + repeated(hex("01 30"), 6) + std::string(1, '\0');
  // The length is asserted so that a mistyped literal fails here rather than in the encoder
  // comparison.
  ASSERT_EQ(expected.size(), 155u);

  const TestDocument empty;
  // An empty document has N = 1: the header row and no data rows.
  EXPECT_EQ(journalRowCountN(empty.view()), 1);
  EXPECT_EQ(encodeDataFile(empty.view()), expected);

  // Loading into a filled document shows that the decode resets every grid to one row and prehled
  // to 9 columns.
  TestDocument loaded(8);
  loaded.fill(3, 2, 2, 2);
  const FieldTexts fields = applyDecodedDocument(decodeDataFile(expected), loaded.grids());
  EXPECT_EQ(loaded.prehled.colCount(), 9);
  for (StringGrid* grid : loaded.all()) {
    SCOPED_TRACE(grid->name());
    EXPECT_EQ(grid->rowCount(), 1);
  }
  // The lone row is the spare row; its first cell is renumbered to "1".
  EXPECT_EQ(loaded.prehled.rowTexts(0), StringGrid::RowTexts({"1", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(loaded.prehled.rowHeight(0), 0);  // the spare row is hidden
  FieldTexts expectedFields = empty.fields;
  // The verifier reads back as an empty text; the other fields read back as the empty document
  // holds them.
  expectedFields[std::string(kFileVerifierField)] = "";
  EXPECT_EQ(fields, expectedFields);
}

// The cell map, written out: the save-grid columns of each grid's stored columns.
struct MappedBlock {
  std::string_view grid;
  int firstSaveColumn;
  std::vector<int> gridColumns;
};
// The blocks cover save columns 0–27 and 37–73. Columns 28–36 and 74–82 carry header values in row
// 0 and stay empty in data rows.
const MappedBlock kCellMap[] = {
    {"prehled", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    {"prehled2", 14, {0, 1, 3, 4, 5, 6}},
    {"prehlednd", 20, {0, 1, 2, 3, 4, 5, 6, 7}},
    {"prehledpl", 37, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {"prehled3", 53, {0, 1, 3, 4, 5, 6}},
    {"prehledpln", 59, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
};

// Every journal writes its rows, spare row included, into save rows 1 .. its
// row count; the longest journal's spare row would fall on row N and is not
// written; what a grid lacks is empty; the header row holds markers, counts,
// totals and the verifier.
TEST(DataFile, PacksEveryCellByTheCellMap) {
  // In the second shape prehledpl sets n = 6, so the shorter journals run out early and their
  // missing rows must be empty.
  const Shape shapes[] = {
      {3, {2, 1, 1, 1}, ""},              // one record in prehled
      {8, {4, 2, 6, 3}, "*verifier*42*"}, // journals of different lengths
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.itemCount);
    TestDocument document(shape.itemCount);
    build(document, shape);
    // n, the largest row count, is also the table's row count: the header plus n − 1 data rows.
    const int n = *std::max_element(shape.rows.begin(), shape.rows.end());
    ASSERT_EQ(journalRowCountN(document.view()), n);

    const SaveTable table = SaveTable::parse(encodeDataFile(document.view()));
    ASSERT_EQ(table.columns, 83);
    ASSERT_EQ(table.rows, n);

    std::vector<std::string> header(83);
    header[0] = "Přehled";
    header[14] = "Přehled2";
    header[20] = "Přehlednd";
    header[37] = "Přehledpl";
    header[53] = "Přehled3";
    header[59] = "Přehledpln";
    // prehled's column count is itemCount + 6, so 9 for the first shape and 14 for the second.
    header[28] = std::to_string(shape.itemCount + 6);
    header[29] = std::to_string(shape.rows[0]);
    header[30] = std::to_string(shape.rows[1]);
    header[74] = std::to_string(shape.rows[2]);
    header[75] = std::to_string(shape.rows[3]);
    // The non-payer totals fill cells 31–36 and the payer totals 76–81, in this order.
    const char* const nonPayer[] = {"zustatek1", "zustatek2", "p1", "v1", "p2", "v2"};
    const char* const payer[] = {"zustatek3", "zustatek4", "p1pp", "v1pp", "p2pp", "v2pp"};
    for (int i = 0; i < 6; ++i) {
      header[static_cast<std::size_t>(31 + i)] = document.fields[nonPayer[i]];
      header[static_cast<std::size_t>(76 + i)] = document.fields[payer[i]];
    }
    header[82] = shape.verifier;
    EXPECT_EQ(std::vector<std::string>(table.cells.begin(), table.cells.begin() + 83), header);

    std::array<std::string, 83> sourceGrid{};
    std::array<int, 83> sourceColumn{};
    // Inverts the cell map into a source grid and column for each save column; unmapped columns
    // keep an empty name and match no grid.
    for (const MappedBlock& block : kCellMap) {
      for (std::size_t i = 0; i < block.gridColumns.size(); ++i) {
        sourceGrid[static_cast<std::size_t>(block.firstSaveColumn) + i] = block.grid;
        sourceColumn[static_cast<std::size_t>(block.firstSaveColumn) + i] = block.gridColumns[i];
      }
    }
    // Save row r holds grid row r − 1 when the grid has that row and column. For example, the
    // first shape's prehled has 9 columns, so save columns 9–13 stay empty.
    for (int row = 1; row < n; ++row) {
      for (int col = 0; col < 83; ++col) {
        std::string expected;
        const std::string& gridName = sourceGrid[static_cast<std::size_t>(col)];
        const int gridColumn = sourceColumn[static_cast<std::size_t>(col)];
        for (StringGrid* grid : document.all()) {
          if (grid->name() == gridName && row - 1 < grid->rowCount() && gridColumn < grid->colCount())
            expected = TestDocument::cellText(gridName, gridColumn, row - 1);
        }
        EXPECT_EQ(table.at(col, row), expected) << "save column " << col << ", row " << row;
      }
    }
  }
}

// Loading restores every size and cell; the longest journal's spare row comes
// back empty, every journal is renumbered, the companions' column 2 is left
// alone, row heights and current rows start over, and the totals and the
// verifier come back as field texts.
TEST(DataFile, WritingAndReadingRestoresTheDocument) {
  // The shapes also cover N = 1 (only header rows are stored) and a tie for the largest row count.
  const Shape shapes[] = {
      {3, {2, 1, 1, 1}, ""},
      {8, {5, 3, 7, 2}, "*verifier*1234*"},
      {5, {4, 4, 2, 4}, ""},  // three journals share the largest row count
      {4, {1, 1, 1, 1}, "*only a password*"},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.itemCount);
    TestDocument original(shape.itemCount);
    build(original, shape);
    const int n = journalRowCountN(original.view());

    // Grids holding another document: rows, a hidden middle row, current rows elsewhere.
    TestDocument loaded(8);
    // The target holds other sizes, a hidden row 1 and current row 2, all of which the load must
    // reset.
    loaded.fill(3, 6, 3, 3);
    for (StringGrid* grid : loaded.all()) {
      grid->setRowHeight(1, 0);
      grid->setRow(2);
    }
    // Companion column 2 is not in the file, so loading keeps these three old texts and leaves
    // added rows empty.
    const int oldCompanionRows = 3;

    const FieldTexts fields = applyDecodedDocument(decodeDataFile(encodeDataFile(original.view())), loaded.grids());

    FieldTexts expectedFields = original.fields;
    EXPECT_EQ(fields, expectedFields);
    const auto grids = loaded.all();
    const auto originals = original.all();
    for (std::size_t g = 0; g < grids.size(); ++g) {
      const StringGrid& grid = *grids[g];
      const StringGrid& from = *originals[g];
      SCOPED_TRACE(grid.name());
      const bool companion = grid.name() == "prehled2" || grid.name() == "prehled3";
      ASSERT_EQ(grid.colCount(), from.colCount());
      ASSERT_EQ(grid.rowCount(), from.rowCount());
      EXPECT_EQ(grid.row(), 0);
      for (int row = 0; row < grid.rowCount(); ++row) {
        for (int col = 0; col < grid.colCount(); ++col) {
          // Rows below n − 1 come from the original, shorter journals' spare rows included. For
          // shape {8, {5, 3, 7, 2}}, n = 7, so only prehledpl's row 6 reads empty.
          std::string expected = row < n - 1 ? std::string(from.cell(col, row)) : "";
          if (companion && col == 2)
            expected = row < oldCompanionRows ? TestDocument::cellText(grid.name(), 2, row) : "";
          else if (!companion && col == 0)
            expected = std::to_string(row + 1);
          EXPECT_EQ(grid.cell(col, row), expected) << "column " << col << ", row " << row;
        }
        if (!companion) {
          // Row 0 gets height 19, the last (spare) row 0, and the rest the default; the last-row
          // rule wins when a grid has one row.
          const int height = row == grid.rowCount() - 1 ? 0 : row == 0 ? 19 : grid.defaultRowHeight();
          EXPECT_EQ(grid.rowHeight(row), height) << "row " << row;
        }
      }
    }
  }
}

// The reader follows the stored column count: cells a narrower file lacks read
// as empty (no cell 82: no password), columns beyond 83 are skipped, and so
// are bytes after the last cell.
TEST(DataFile, ReadsFilesOfOtherWidths) {
  TestDocument original(6);
  build(original, {6, {3, 2, 4, 2}, "*verifier*7*"});
  const std::string bytes(encodeDataFile(original.view()).view());
  const SaveTable table = SaveTable::parse(bytes);

  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string_view> emptied;  // fields that read as empty
  };
  // withColumns rewrites the table at another width, padding added columns with the given text.
  // Narrower files lose header cells from the right: 82 columns drop the verifier, 80 drop cells
  // 80–82, and 76 drop 76–82. Grid cells end at column 73 and the row counts sit at 74–75, so the
  // grids load in full in every case.
  const Case cases[] = {
      {"84 columns", table.withColumns(84, "extra").bytes(), {}},
      {"255 columns", table.withColumns(255, "x").bytes(), {}},
      {"82 columns", table.withColumns(82, "").bytes(), {kFileVerifierField}},
      {"80 columns", table.withColumns(80, "").bytes(), {"p2pp", "v2pp", kFileVerifierField}},
      {"76 columns", table.withColumns(76, "").bytes(),
       {"zustatek3", "zustatek4", "p1pp", "v1pp", "p2pp", "v2pp", kFileVerifierField}},
      {"trailing bytes", bytes + hex("02 05 00"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDocument loaded;
    const FieldTexts fields = applyDecodedDocument(decodeDataFile(c.file), loaded.grids());
    FieldTexts expected = original.fields;
    for (std::string_view name : c.emptied) expected[std::string(name)] = "";
    EXPECT_EQ(fields, expected);

    TestDocument reference;
    // The reference is a decode of the unmodified bytes; every case's grids must match it.
    applyDecodedDocument(decodeDataFile(bytes), reference.grids());
    const auto grids = loaded.all();
    const auto references = reference.all();
    for (std::size_t g = 0; g < grids.size(); ++g) {
      ASSERT_EQ(grids[g]->rowCount(), references[g]->rowCount());
      for (int row = 0; row < grids[g]->rowCount(); ++row) EXPECT_EQ(grids[g]->rowTexts(row), references[g]->rowTexts(row));
    }
  }
}

// prehled can only be stored with 9 .. 14 columns; a grid of another width is
// stored as the nearest, so the file still opens.
TEST(DataFile, APrehledOfAnOddWidthStillGivesAFileThatOpens) {
  // Widths below 9 are stored as 9 and widths above 14 as 14 in header cell 28.
  const std::pair<int, std::string> widths[] = {{5, "9"}, {20, "14"}};
  for (const auto& [width, stored] : widths) {
    TestDocument document;
    document.prehled.setColCount(width);
    document.fill(2, 1, 1, 1);
    const std::string bytes(encodeDataFile(document.view()).view());
    EXPECT_EQ(SaveTable::parse(bytes).at(28, 0), stored);
    TestDocument loaded;
    applyDecodedDocument(decodeDataFile(bytes), loaded.grids());
    EXPECT_EQ(loaded.prehled.colCount(), std::stoi(stored));
    // Column 4 lies within both stored widths, so its text survives.
    EXPECT_EQ(loaded.prehled.cell(4, 0), TestDocument::cellText("prehled", 4, 0));
  }
}

// A companion grid narrower than the file's: the column the file does not
// store lies beyond the grid's edge and opens empty, the others as stored.
TEST(DataFile, ACompanionGridNarrowerThanTheFilesOpensWithTheStoredColumns) {
  TestDocument original;
  original.fill(3, 1, 1, 1);
  TestDocument loaded;
  // prehled2 is narrowed to 2 columns before the load, which widens it to the file's 7.
  loaded.prehled2.setColCount(2);
  loaded.fill(2, 1, 1, 1);
  applyDecodedDocument(decodeDataFile(encodeDataFile(original.view())), loaded.grids());
  ASSERT_EQ(loaded.prehled2.colCount(), 7);
  ASSERT_EQ(loaded.prehled2.rowCount(), 3);
  for (int row = 0; row < 2; ++row)  // the records; the spare row is not stored
    for (int col = 0; col < 7; ++col)
      EXPECT_EQ(loaded.prehled2.cell(col, row), col == 2 ? "" : original.prehled2.cell(col, row)) << col << " " << row;
}

TEST(DataFile, DamagedFilesRaiseTheOpenError) {
  TestDocument document;
  build(document, {3, {3, 2, 1, 1}, ""});  // N = 3
  const std::string valid(encodeDataFile(document.view()).view());
  const SaveTable table = SaveTable::parse(valid);
  const std::string cells = valid.substr(4);  // after 02 53 02 03

  // withHeaderCell changes one header cell and re-encodes, so only that value is wrong; withCounts
  // puts new count bytes in front of the unchanged cells.
  const auto withHeaderCell = [&table](int cell, const std::string& text) {
    SaveTable damaged = table;
    damaged.at(cell, 0) = text;
    return damaged.bytes();
  };
  const auto withCounts = [&cells](const std::string& counts) { return counts + cells; };

  struct Case {
    const char* name;
    std::string file;
  };
  // The cases are: counts with a wrong tag, out of range, or claiming more rows than are stored;
  // prehled widths outside 9–14 or not plain decimal digits; journal row counts that are 0,
  // negative, above N or not a number; tables too narrow to hold all four row counts (75 columns
  // lacks cell 75); and a final cell whose length runs past the end.
  const Case cases[] = {
      {"empty file", ""},
      {"column count only", hex("02 53")},
      {"row count cut short", hex("02 53 03 01")},
      {"wrong tag of the column count", withCounts(hex("05 53 02 03"))},
      {"wrong tag of the row count", withCounts(hex("02 53 01 03"))},
      {"column count 0", withCounts(hex("02 00 02 03"))},
      {"column count -1", withCounts(hex("02 FF 02 03"))},
      {"column count 256", table.withColumns(256, "").bytes()},
      {"column count 2^31-1", withCounts(hex("04 FF FF FF 7F 02 03"))},
      {"row count 0", withCounts(hex("02 53 02 00"))},
      {"row count -1", withCounts(hex("02 53 02 FF"))},
      {"row count -2^31", withCounts(hex("02 53 04 00 00 00 80"))},
      {"one row more than stored", withCounts(hex("02 53 02 04"))},
      {"row count 2^31-1", withCounts(hex("02 53 04 FF FF FF 7F"))},
      {"no prehled column count", withHeaderCell(28, "")},
      {"prehled column count abc", withHeaderCell(28, "abc")},
      {"prehled column count 3", withHeaderCell(28, "3")},
      {"prehled column count 8", withHeaderCell(28, "8")},
      {"prehled column count 15", withHeaderCell(28, "15")},
      {"prehled column count 200", withHeaderCell(28, "200")},
      {"prehled column count 99999999", withHeaderCell(28, "99999999")},
      {"prehled column count 99999999999", withHeaderCell(28, "99999999999")},
      {"prehled column count -9", withHeaderCell(28, "-9")},
      {"prehled column count with a blank", withHeaderCell(28, " 9")},
      {"prehled column count in hexadecimal", withHeaderCell(28, "$9")},
      {"prehled column count with a comma", withHeaderCell(28, "9,0")},
      {"prehled row count empty", withHeaderCell(29, "")},
      {"prehled row count abc", withHeaderCell(29, "abc")},
      {"prehled row count 0", withHeaderCell(29, "0")},
      {"prehled row count N + 1", withHeaderCell(29, "4")},
      {"prehled row count -1", withHeaderCell(29, "-1")},
      {"prehled row count 99999999", withHeaderCell(29, "99999999")},
      {"prehlednd row count 0", withHeaderCell(30, "0")},
      {"prehlednd row count N + 1", withHeaderCell(30, "4")},
      {"prehledpl row count N + 1", withHeaderCell(74, "4")},
      {"prehledpl row count abc", withHeaderCell(74, "abc")},
      {"prehledpln row count 0", withHeaderCell(75, "0")},
      {"prehledpln row count 99999999", withHeaderCell(75, "99999999")},
      {"75 columns: no prehledpln row count", table.withColumns(75, "").bytes()},
      {"30 columns", table.withColumns(30, "").bytes()},
      {"a cell longer than the rest", valid.substr(0, valid.size() - 1) + hex("05 41")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectOpenError(c.file);
  }

  // A file cut anywhere.
  for (std::size_t length = 0; length < valid.size(); ++length) {
    SCOPED_TRACE(length);
    expectOpenError(valid.substr(0, length));
  }
}

// Random files and valid files with flipped, inserted, deleted or cut bytes
// and header cells replaced by arbitrary numbers: the reader decodes each or
// raises the open error, and whatever it decodes loads.
TEST(DataFile, DecodesOrRefusesRandomAndMutatedFiles) {
  std::vector<std::string> seeds;
  // The seeds give N = 1, N = 3, and N = 4 with a 14-column prehled and a verifier.
  for (const Shape& shape : {Shape{3, {1, 1, 1, 1}, ""}, Shape{3, {3, 2, 1, 1}, ""}, Shape{8, {2, 3, 4, 2}, "*v*9*"}}) {
    TestDocument document(shape.itemCount);
    build(document, shape);
    seeds.emplace_back(encodeDataFile(document.view()).view());
  }

  // The fixed seed makes every run see the same 6000 inputs.
  std::mt19937 random(20240611);
  // Draws from 0 to bound − 1; a bound of 0 gives 0, so an empty file still yields a position.
  const auto below = [&random](std::size_t bound) {
    return bound == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
  };
  const auto anyByte = [&below] { return static_cast<char>(below(256)); };

  for (int round = 0; round < 6000; ++round) {
    std::string file;
    // Every tenth round uses up to 599 random bytes, and every twentieth puts the two bytes of a
    // plausible start in front.
    if (round % 10 == 0) {
      // Random bytes, half of them behind a plausible start.
      if (round % 20 == 0) file = hex("02 53");
      for (std::size_t i = below(600); i > 0; --i) file.push_back(anyByte());
    } else {
      const std::string& seed = seeds[below(seeds.size())];
      // Rounds ending in 1 also put a number from −5 to 34 into one of the five count cells.
      if (round % 10 == 1) {
        SaveTable table = SaveTable::parse(seed);
        const int cells[] = {28, 29, 30, 74, 75};
        table.at(cells[below(5)], 0) = std::to_string(static_cast<int>(below(40)) - 5);
        file = table.bytes();
      } else {
        file = seed;
      }
      // One to four mutations. Positions run up to file.size(), so an insert can append and a cut
      // can keep the whole file.
      for (std::size_t mutations = 1 + below(4); mutations > 0; --mutations) {
        const std::size_t at = below(file.size() + 1);
        switch (below(4)) {
          case 0:
            if (at < file.size()) file[at] = anyByte();
            break;
          case 1: file.insert(at, 1, anyByte()); break;
          case 2:
            // erase stops at the end of the string, so fewer than the drawn number of bytes are
            // removed near the end.
            if (at < file.size()) file.erase(at, 1 + below(4));
            break;
          default: file.resize(at); break;
        }
      }
    }

    // Whatever decodes must also load with prehled 9 to 14 columns wide; any exception other than
    // the open error fails the test.
    try {
      const DecodedDocument decoded = decodeDataFile(file);
      TestDocument loaded;
      applyDecodedDocument(decoded, loaded.grids());
      EXPECT_GE(loaded.prehled.colCount(), 9);
      EXPECT_LE(loaded.prehled.colCount(), 14);
    } catch (const DataFileOpenError& e) {
      EXPECT_EQ(e.what(), kDataFileOpenErrorText);
    }
  }
}

// A file large enough to be read in parts, on several threads, reads as a
// small one does: journals of different lengths end inside the parts, and
// empty, short, long and Czech cells lie everywhere. Cut short anywhere, it
// is refused.
TEST(DataFile, ALargeFileReadInPartsRestoresTheDocument) {
  TestDocument original(8);
  original.fill(70001, 33000, 50001, 1);
  // Every seventh row gets its odd columns set to empty on even rows and to "12,50" on odd rows:
  // for example, row 0 empty and row 7 "12,50".
  for (StringGrid* grid : original.all())
    for (int row = 0; row < grid->rowCount(); row += 7)
      for (int col = 1; col < grid->colCount(); col += 2) grid->setCell(col, row, row % 2 == 0 ? "" : "12,50");
  const std::string bytes(encodeDataFile(original.view()).view());

  TestDocument loaded;
  applyDecodedDocument(decodeDataFile(bytes), loaded.grids());
  const auto grids = loaded.all();
  const auto originals = original.all();
  for (std::size_t g = 0; g < grids.size(); ++g) {
    const StringGrid& grid = *grids[g];
    const StringGrid& from = *originals[g];
    const bool companion = grid.name() == "prehled2" || grid.name() == "prehled3";
    ASSERT_EQ(grid.rowCount(), from.rowCount()) << grid.name();
    ASSERT_EQ(grid.colCount(), from.colCount()) << grid.name();
    // Each grid's last row is skipped. The other rows must match, except that journal column 0 is
    // renumbered and companion column 2 is empty.
    for (int row = 0; row < grid.rowCount() - 1; ++row)
      for (int col = 0; col < grid.colCount(); ++col) {
        const std::string expected = !companion && col == 0 ? std::to_string(row + 1)
                                     : companion && col == 2 ? ""
                                                             : std::string(from.cell(col, row));
        ASSERT_EQ(grid.cell(col, row), expected) << grid.name() << " column " << col << ", row " << row;
      }
  }

  // Cuts at a fifth, at half, and one byte short must all raise the open error.
  for (const std::size_t cut : {bytes.size() / 5, bytes.size() / 2, bytes.size() - 1}) {
    SCOPED_TRACE(cut);
    expectOpenError(bytes.substr(0, cut));
  }
}

}  // namespace
}  // namespace kvelbor
