#include "platform/workbook/worksheet.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>

namespace kvelbor::platform {
namespace {

CellFormat bold() { return {.bold = true}; }

TEST(WorksheetRange, ReadsA1ReferencesAsASpreadsheetDoes) {
  struct Case {
    const char* text;
    CellRange range;
  };
  const Case cases[] = {
      {"A1", {1, 1, 1, 1}},
      {"A1:A1", {1, 1, 1, 1}},
      {"A2:I3", {2, 1, 3, 9}},
      {"A2:P41", {2, 1, 41, 16}},
      {"a6:h6", {6, 1, 6, 8}},
      {"AA10", {10, 27, 10, 27}},
      // Corners in reverse cover the same block: an empty journal's body
      // range "A2:I1" is rows 1 and 2.
      {"A2:I1", {1, 1, 2, 9}},
      {"I3:A2", {2, 1, 3, 9}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseCellRange(c.text), c.range) << c.text;
  for (const char* bad : {"", "A", "1", "A0", "A1:", "A1:B", ":A1", "A1-B2", "A1:B2:C3", "A:A", "A1 "})
    EXPECT_THROW(parseCellRange(bad), RangeError) << bad;

  EXPECT_EQ(parseColumnPair("C:C"), 3);
  EXPECT_EQ(parseColumnPair("P:P"), 16);
  for (const char* bad : {"C", "C:D", "C1:C1", "", ":"}) EXPECT_THROW(parseColumnPair(bad), RangeError) << bad;
  EXPECT_EQ(columnLetters(1), "A");
  EXPECT_EQ(columnLetters(16), "P");
  EXPECT_EQ(columnLetters(27), "AA");
}

TEST(Worksheet, AColumnPropertyReachesTheCellsThatExistAndThoseMadeLater) {
  Worksheet sheet;
  sheet.setCell(1, 1, "caption");
  sheet.cellFont(1, 1).bold(true);
  sheet.setCell(2, 1, "");  // an empty text makes the cell too
  sheet.columnFont(1).size(10).name("Arial");

  EXPECT_EQ(sheet.effectiveFormat(1, 1), (CellFormat{.fontName = "Arial", .fontSize = 10, .bold = true}));
  EXPECT_EQ(sheet.effectiveFormat(2, 1), (CellFormat{.fontName = "Arial", .fontSize = 10}));
  // A cell that does not exist shows its column; one made now starts from it.
  EXPECT_FALSE(sheet.cell(7, 1).exists());
  EXPECT_EQ(sheet.effectiveFormat(7, 1), (CellFormat{.fontName = "Arial", .fontSize = 10}));
  sheet.setCell(5, 1, "later");
  sheet.columnFont(1).italic(true);
  EXPECT_EQ(sheet.effectiveFormat(5, 1), (CellFormat{.fontName = "Arial", .fontSize = 10, .italic = true}));
  EXPECT_EQ(sheet.effectiveFormat(1, 1),
            (CellFormat{.fontName = "Arial", .fontSize = 10, .bold = true, .italic = true}));
  // Another column is untouched.
  EXPECT_EQ(sheet.effectiveFormat(1, 2), CellFormat{});
}

TEST(Worksheet, ACellOrRangePropertyChangesOnlyTheAddressedCells) {
  Worksheet sheet;
  sheet.columnFont(2).color(clRed);
  sheet.setCell(1, 2, "x");
  sheet.cellFont(1, 2).color(clBlack).underline(true);
  // Alignment on cells never written makes formatted blank cells.
  sheet.setAlignment("A2:B3", HorizontalAlignment::Center);
  // The anchor's column "C:C" of "A1:A1" is C1.
  sheet.anchorColumnFont("A1:A1", "C:C").bold(true);

  EXPECT_EQ(sheet.effectiveFormat(1, 2), (CellFormat{.fontColor = clBlack, .underline = true}));
  EXPECT_EQ(sheet.effectiveFormat(4, 2), (CellFormat{.fontColor = clRed}));
  for (int r : {2, 3}) {
    EXPECT_TRUE(sheet.cell(r, 1).exists());
    EXPECT_EQ(sheet.cell(r, 1).text, "");
    EXPECT_EQ(sheet.effectiveFormat(r, 1), (CellFormat{.alignment = HorizontalAlignment::Center}));
    EXPECT_EQ(sheet.effectiveFormat(r, 2),
              (CellFormat{.fontColor = clRed, .alignment = HorizontalAlignment::Center}));
  }
  EXPECT_EQ(sheet.effectiveFormat(1, 3), bold());
  EXPECT_FALSE(sheet.cell(1, 1).exists());

  // Writing keeps the format; "" leaves no value but keeps it too.
  sheet.setCell(1, 3, "=1+1");
  EXPECT_EQ(sheet.effectiveFormat(1, 3), bold());
  sheet.setCell(1, 3, "");
  EXPECT_EQ(sheet.cell(1, 3).text, "");
  EXPECT_EQ(sheet.effectiveFormat(1, 3), bold());
}

TEST(Worksheet, KeepsEachDistinctFormatOnce) {
  Worksheet sheet;
  for (int r = 1; r <= 50; ++r) {
    sheet.setCell(r, 1, std::to_string(r));
    sheet.cellFont(r, 1).bold(true).size(10);
  }
  sheet.columnFont(2).bold(true).size(10);
  // The empty format and the bold size-10 one; the steps on the way (bold
  // alone) may stay in the table, but the cells share one.
  EXPECT_EQ(sheet.cell(1, 1).format, sheet.cell(50, 1).format);
  EXPECT_EQ(sheet.cell(1, 1).format, sheet.column(2).format);
  EXPECT_LE(sheet.formats().size(), 3u);
}

TEST(Worksheet, CutsOverlongNamesAndTextsAtACharacterBoundary) {
  Worksheet sheet(std::string(40, 'x'));
  EXPECT_EQ(sheet.name().size(), Worksheet::kMaxNameLength);
  sheet.setName("Kvelbor 1.4");
  EXPECT_EQ(sheet.name(), "Kvelbor 1.4");

  std::string text = "a";
  for (int i = 0; i < 40000; ++i) text += "č";  // two bytes each
  sheet.setCell(1, 1, text);
  const std::string kept(sheet.cell(1, 1).text);
  EXPECT_EQ(kept.size(), 1 + 2 * (Worksheet::kMaxTextLength - 1));
  EXPECT_EQ(kept.substr(kept.size() - 2), "č");

  EXPECT_THROW(sheet.setCell(0, 1, "x"), RangeError);
  EXPECT_THROW(sheet.columnFont(0), RangeError);
}


// Texts come back as written whatever order they are written in: row by
// row, column by column (every row taken up again and again), and over
// again, long and short, with amounts keeping their numbers.
TEST(Worksheet, KeepsEveryTextWhateverOrderItIsWrittenIn) {
  constexpr int kRows = 300;
  constexpr int kColumns = 9;
  const auto text = [](int row, int column, int pass) {
    // Lengths across the one- and two-byte length marks.
    const std::size_t length = static_cast<std::size_t>((row * 7 + column * 13 + pass * 5) % 600);
    return std::to_string(pass) + ":" + std::string(length, static_cast<char>('a' + column)) + "č";
  };
  Worksheet sheet;
  std::map<std::pair<int, int>, std::string> expected;
  std::map<std::pair<int, int>, double> amounts;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r) {
      expected[{r, c}] = text(r, c, 0);
      sheet.setCell(r, c, text(r, c, 0));
    }
  std::mt19937 random(7);
  for (int i = 0; i < 3000; ++i) {
    const int r = static_cast<int>(random() % kRows) + 1;
    const int c = static_cast<int>(random() % kColumns) + 1;
    switch (random() % 4) {
      case 0:
        sheet.setCell(r, c, "");
        expected[{r, c}] = "";
        amounts.erase({r, c});
        break;
      case 1:
        sheet.setAmount(r, c, "-320,5");
        expected[{r, c}] = "-320,5";
        amounts[{r, c}] = -320.5;
        break;
      default:
        sheet.setCell(r, c, text(r, c, i));
        expected[{r, c}] = text(r, c, i);
        amounts.erase({r, c});
    }
  }
  sheet.setCell(kRows + 2, kColumns + 1, "last");  // beyond every row written so far
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) {
      const Worksheet::Cell cell = sheet.cell(r, c);
      ASSERT_EQ(cell.text, (expected[{r, c}])) << r << ", " << c;
      const auto amount = amounts.find({r, c});
      EXPECT_EQ(cell.number, (amount == amounts.end() ? std::nullopt : std::optional(amount->second)));
    }
  EXPECT_EQ(sheet.cell(kRows + 2, kColumns + 1).text, "last");
  EXPECT_FALSE(sheet.cell(kRows + 1, 1).exists());
  EXPECT_EQ(sheet.rowCount(), kRows + 2);
}

// The property rules, checked cell by cell against a plain model of them
// over a long mixed series of texts, cell, range and column properties.
TEST(Worksheet, PropertiesFollowTheRulesOverAnySeriesOfChanges) {
  constexpr int kRows = 40;
  constexpr int kColumns = 4;
  std::map<std::pair<int, int>, CellFormat> cells;  // the cells that exist
  std::map<int, CellFormat> columns;
  Worksheet sheet;
  std::mt19937 random(11);
  const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)) + 1; };
  for (int i = 0; i < 4000; ++i) {
    const int size = pick(20);
    const auto change = [size](CellFormat& f) { f.fontSize = size; };
    const int column = pick(kColumns);
    const int first = pick(kRows);
    const int last = std::min(kRows, first + pick(12) - 1);
    switch (random() % 4) {
      case 0: {  // a text makes the cell with its column's format
        sheet.setCell(first, column, "x");
        cells.try_emplace({first, column}, columns[column]);
        break;
      }
      case 1: {  // a range of one column
        sheet.anchorColumnFont("A" + std::to_string(first) + ":A" + std::to_string(last),
                               columnLetters(column) + ":" + columnLetters(column))
            .size(size);
        for (int r = first; r <= last; ++r) change(cells.try_emplace({r, column}, columns[column]).first->second);
        break;
      }
      case 2: {  // a block of cells
        const std::string range = "A" + std::to_string(first) + ":" + columnLetters(column) + std::to_string(last);
        sheet.setAlignment(range, size % 2 ? HorizontalAlignment::Left : HorizontalAlignment::Right);
        for (int c = 1; c <= column; ++c)
          for (int r = first; r <= last; ++r)
            cells.try_emplace({r, c}, columns[c]).first->second.alignment =
                size % 2 ? HorizontalAlignment::Left : HorizontalAlignment::Right;
        break;
      }
      default: {  // a column
        sheet.columnFont(column).size(size);
        change(columns[column]);
        for (auto& [at, format] : cells)
          if (at.second == column) change(format);
      }
    }
  }
  for (int r = 1; r <= kRows + 1; ++r)
    for (int c = 1; c <= kColumns; ++c) {
      const auto own = cells.find({r, c});
      ASSERT_EQ(sheet.cell(r, c).exists(), own != cells.end()) << r << ", " << c;
      EXPECT_EQ(sheet.effectiveFormat(r, c), own != cells.end() ? own->second : columns[c]) << r << ", " << c;
    }
}

}  // namespace
}  // namespace kvelbor::platform
