/*
 * Tests LayoutBlock, a record of print layout values addressed by LayoutValue that clamps each
 * number, flag and font name as it is set, and the helpers that move fonts between a block and
 * platform::Font. LayoutSet keeps one block per LayoutBlockId, starts from initial values and can
 * be reset to the defaults. The layout functions name the block that each journal sheet and
 * statement prints with.
 */
#include "journal/layout_block.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kvelbor {
namespace {

using platform::Font;
using V = LayoutValue;

TEST(LayoutBlock, ClampsSizesAndWidthsIntoTheirRanges) {
  struct Case {
    bool statement;
    V value;
    int set;
    int stored;
  };
  // Column heading fonts cap at 16, or 12 in a statement block; row and page header fonts cap at
  // 12. Sizes never drop below 0, line widths never below 1, and frame widths never rise above 3.
  const Case cases[] = {
      {false, V::ColumnsFontSize, 20, 16}, {true, V::ColumnsFontSize, 20, 12}, {false, V::ColumnsFontSize, 14, 14},
      {true, V::ColumnsFontSize, 14, 12},  {false, V::RowsFontSize, 14, 12},   {false, V::PageHeaderFontSize, 13, 12},
      {false, V::TotalLineFontSize, -1, 0}, {false, V::RowsFontSize, 0, 0},    {false, V::ColumnsHorizontalLineWidth, 0, 1},
      {false, V::PageFooterFrameWidth, 5, 3}, {false, V::TotalLineFrameWidth, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(index(c.value)) + " := " + std::to_string(c.set));
    // The constructor flag marks a statement block, which has the lower heading cap.
    LayoutBlock block(c.statement);
    block.setNumber(c.value, c.set);
    EXPECT_EQ(block.number(c.value), c.stored);
  }
}

TEST(LayoutBlock, KeepsFontNamesNeverEmptyAndAtMost31Characters) {
  LayoutBlock block;
  block.setText(V::RowsFontName, "");
  EXPECT_EQ(block.text(V::RowsFontName), "Arial");
  block.setText(V::RowsFontName, "Žluťoučký kůň úpěl ďábelské ódy a další");
  // The limit counts characters, not bytes: the name that is kept is 31 characters of accented
  // text.
  EXPECT_EQ(block.text(V::RowsFontName), "Žluťoučký kůň úpěl ďábelské ódy");
  // Any alignment text is kept as it is.
  block.setText(V::ColumnsAlignment, "vlevo");
  EXPECT_EQ(block.text(V::ColumnsAlignment), "vlevo");
  // Flags hold 1 or 0; colours any 32-bit number.
  block.setNumber(V::ColumnsBold, 5);
  EXPECT_EQ(block.number(V::ColumnsBold), 1);
  block.setNumber(V::PageFooterFrameColor, -2147483633);
  EXPECT_EQ(block.number(V::PageFooterFrameColor), -2147483633);
}

TEST(LayoutBlock, FontsCarryBoldItalicAndStrikeOutButNeverUnderline) {
  LayoutBlock block;
  Font chosen;
  chosen.setName("Courier New");
  chosen.setSize(20);
  chosen.setStyle(platform::fsBold | platform::fsUnderline | platform::fsStrikeOut);
  applyFont(block, LayoutCategory::TotalLine, chosen);
  EXPECT_EQ(block.text(V::TotalLineFontName), "Courier New");
  // Size 20 falls to the total line's cap of 12, and underline is dropped while bold and
  // strike-out stay.
  EXPECT_EQ(block.number(V::TotalLineFontSize), 12);
  EXPECT_TRUE(block.flag(V::TotalLineBold));
  EXPECT_FALSE(block.flag(V::TotalLineItalic));
  EXPECT_TRUE(block.flag(V::TotalLineStrikeOut));
  EXPECT_EQ(appliedStyle(block, LayoutCategory::TotalLine), platform::fsBold | platform::fsStrikeOut);
  // A category whose style flags were never set yields an empty style.
  EXPECT_EQ(appliedStyle(block, LayoutCategory::PageHeader), 0);

  block.setNumber(V::TotalLineFontColor, platform::clRed);
  // layoutFont rebuilds a font from the block's name, size, colour and style flags.
  const Font font = layoutFont(block, LayoutCategory::TotalLine);
  EXPECT_EQ(font.name(), "Courier New");
  EXPECT_EQ(font.size(), 12);
  EXPECT_EQ(font.color(), platform::clRed);
  EXPECT_EQ(font.style(), platform::fsBold | platform::fsStrikeOut);
}

TEST(LayoutSet, StartsWithTheInitialValuesAndResetsToTheDefaults) {
  LayoutSet set;
  const LayoutSet defaults = LayoutSet::defaults();
  for (LayoutBlockId id : layoutBlockIds()) {
    const LayoutBlock& block = defaults.block(id);
    EXPECT_EQ(block.text(V::ColumnsAlignment), "Na střed");
    EXPECT_EQ(block.text(V::TotalLineFontName), "Arial");
    EXPECT_EQ(block.number(V::RowsFontSize), 10);
    EXPECT_FALSE(block.flag(V::PageHeaderItalic));
    EXPECT_TRUE(block.flag(V::RowsVerticalLine));
    EXPECT_EQ(block.number(V::PageHeaderFrameWidth), 1);
    EXPECT_EQ(block.number(V::ColumnsVerticalLineColor), 0);
    // The initial set differs from the defaults only in section 2's total line font.
    const bool sansSerif = id == LayoutBlockId::section(2);
    EXPECT_EQ(set.block(id).text(V::TotalLineFontName), sansSerif ? "MS Sans Serif" : "Arial");
  }
  set.block(LayoutBlockId::payer(7)).setNumber(V::RowsFontColor, 99);
  // Resetting replaces every block, including the changed payer block 7, with the defaults.
  set.resetToDefaults();
  EXPECT_TRUE(set == defaults);
  // The statement of the non-payer tax-base journal keeps its smaller headings.
  set.block(LayoutBlockId::section(kTaxBaseStatementSection)).setNumber(V::ColumnsFontSize, 16);
  // The setting of 16 falls to 12 here, as in any statement block.
  EXPECT_EQ(set.block(LayoutBlockId::section(kTaxBaseStatementSection)).number(V::ColumnsFontSize), 12);
  // Payer ids end at 25 and section ids start at 1; an id past either end throws.
  EXPECT_THROW(set.block(LayoutBlockId::payer(26)), std::out_of_range);
  EXPECT_THROW(set.block(LayoutBlockId::section(0)), std::out_of_range);
}

TEST(LayoutSet, GivesEveryReportItsBlock) {
  using Id = LayoutBlockId;
  struct Case {
    Journal journal;
    std::vector<Id> sheets;  // sheet 1 onwards
    Id statement;
  };
  const Case cases[] = {
      {Journal::NonPayerTaxBase,
       {Id::section(1), Id::section(2), Id::section(3), Id::section(4), Id::section(5), Id::section(7),
        Id::section(8), Id::section(9), Id::section(10), Id::section(11)},
       Id::section(6)},
      {Journal::NonPayerNonTax, {Id::section(12), Id::section(13), Id::section(14), Id::section(15)}, Id::section(16)},
      {Journal::PayerTaxBase,
       {Id::payer(1), Id::payer(2), Id::payer(3), Id::payer(4), Id::payer(5), Id::payer(6), Id::payer(7),
        Id::payer(8), Id::payer(9), Id::payer(10), Id::payer(11), Id::payer(12)},
       Id::payer(13)},
      {Journal::PayerNonTax,
       {Id::payer(14), Id::payer(15), Id::payer(16), Id::payer(17), Id::payer(18), Id::payer(19), Id::payer(20),
        Id::payer(21), Id::payer(22), Id::payer(23), Id::payer(24)},
       Id::payer(25)},
  };
  // Collecting every block that a sheet or statement uses and comparing the result with
  // layoutBlockIds shows that each block serves some report and that no report names a block
  // outside the list.
  std::set<Id> all;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.journal));
    ASSERT_EQ(layoutSheetCount(c.journal), static_cast<int>(c.sheets.size()));
    for (std::size_t k = 0; k < c.sheets.size(); ++k) {
      EXPECT_EQ(layoutBlockForSheet(c.journal, static_cast<int>(k + 1)), c.sheets[k]);
      all.insert(c.sheets[k]);
    }
    // Sheets count from 1, so sheet 0 and the sheet one past the count have no block.
    EXPECT_EQ(layoutBlockForSheet(c.journal, 0), std::nullopt);
    EXPECT_EQ(layoutBlockForSheet(c.journal, layoutSheetCount(c.journal) + 1), std::nullopt);
    EXPECT_EQ(layoutBlockForStatement(c.journal), c.statement);
    all.insert(c.statement);
  }
  EXPECT_EQ(all, std::set<Id>(layoutBlockIds().begin(), layoutBlockIds().end()));
}

}  // namespace
}  // namespace kvelbor
