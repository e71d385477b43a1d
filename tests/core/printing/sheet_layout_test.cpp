/*
 * Checks how applySheetLayout and applyStatementLayout turn one LayoutBlock into band heights,
 * frames, line colours, fonts and alignments. They act on the parts returned by designSheetReport
 * and designStatementReport. Each check designs a fresh Report, builds a block with set or
 * blockWith, applies it and reads the parts back. Heights are compared in report units through px
 * with a tiny tolerance.
 */
#include "printing/sheet_layout.h"

#include <gtest/gtest.h>

#include "platform/bands/report.h"
#include "platform/bands/report_units.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "printing/sheet_reports.h"

namespace kvelbor {
namespace {

using namespace platform;
using F = LayoutField;
using C = LayoutCategory;

constexpr Color kRed = 0x0000FF;
constexpr Color kGreen = 0x008000;
constexpr Color kBlue = 0xFF0000;

// Stores a number under the key that layoutValue builds from the category and the field.
void set(LayoutBlock& b, C category, F field, std::int32_t value) { b.setNumber(layoutValue(category, field), value); }

// A block with every category shown or hidden, every frame `width` wide,
// frames red, lines green and blue, fonts purple.
LayoutBlock blockWith(bool shown, int width) {
  // The page footer gets no font colour here, so its text colour comes from applySheetLayout
  // itself; the test below expects black when the footer is shown.
  LayoutBlock b;
  for (C category : {C::PageHeader, C::TotalLine, C::PageFooter}) {
    set(b, category, F::Shown, shown);
    set(b, category, F::FrameWidth, width);
    set(b, category, F::FrameColor, kRed);
  }
  for (C category : {C::PageHeader, C::TotalLine, C::Columns, C::Rows}) set(b, category, F::FontColor, clPurple);
  for (C category : {C::Columns, C::Rows}) {
    set(b, category, F::HorizontalLineColor, kGreen);
    set(b, category, F::VerticalLineColor, kBlue);
    set(b, category, F::HorizontalLineWidth, width);
  }
  return b;
}

// Converts a screen pixel count to report units, the unit that band heights are read in.
double px(int pixels) { return reportPx(pixels); }

// Hidden parts are not removed. Their text turns white, the header and summary bands shrink to 1
// pixel, and the footer and header rule shrink to 0. Shown, the header's second frame edge appears
// only above width 1. The footer and summary frames are black at width 1 and take the layout
// colour above it.
TEST(SheetLayout, ShownAndHiddenCategoriesAtEveryFrameWidth) {
  for (bool shown : {true, false}) {
    for (int width = 1; width <= 3; ++width) {
      SCOPED_TRACE(std::to_string(shown) + " " + std::to_string(width));
      Report report;
      const SheetReportParts s = designSheetReport(report);
      LayoutBlock block = blockWith(shown, width);
      set(block, C::TotalLine, F::FontSize, 12);
      applySheetLayout(s, block);
      const Color text = shown ? clPurple : clWhite;
      EXPECT_EQ(s.title()->font().color(), text);
      EXPECT_EQ(s.total->font().color(), text);
      // The total's font size of 12 is applied even while its text is hidden.
      EXPECT_EQ(s.total->font().size(), 12);  // the font follows even when hidden
      EXPECT_EQ(s.footerTexts[0]->font().color(), shown ? clBlack : clWhite);
      if (shown) {
        EXPECT_NEAR(s.pageHeader->height(), px(42), 1e-9);
        EXPECT_EQ(s.pageHeader->frame(), (ReportFrame{true, width > 1, true, true, kRed, width}));
        EXPECT_NEAR(s.headerRule->height(), px(1), 1e-9);
        EXPECT_NEAR(s.pageFooter->height(), px(39), 1e-9);
        EXPECT_EQ(s.pageFooter->frame(), (ReportFrame{true, true, true, true, width == 1 ? clBlack : kRed, width}));
        EXPECT_NEAR(s.summary->height(), px(28), 1e-9);
        EXPECT_EQ(s.summary->frame(), (ReportFrame{true, true, true, true, width == 1 ? clBlack : kRed, width}));
      } else {
        EXPECT_NEAR(s.pageHeader->height(), px(1), 1e-9);
        EXPECT_FALSE(s.pageHeader->frame().any());
        EXPECT_EQ(s.headerRule->height(), 0);
        EXPECT_EQ(s.pageFooter->height(), 0);
        EXPECT_EQ(s.pageFooter->frame(), (ReportFrame{true, true, false, false, clBlack, 1}));
        EXPECT_NEAR(s.summary->height(), px(1), 1e-9);
        EXPECT_EQ(s.summary->frame(), (ReportFrame{true, false, false, false, clBlack, 1}));
      }
    }
  }
}

// For each combination of the two line flags, the column header frame takes its second edge from
// the vertical flag. Its colour and width of 2 apply only with the horizontal flag; otherwise it
// is white and 1 wide. Separators are blue with vertical lines and white without them. Each cell's
// bottom edge follows the horizontal flag.
TEST(SheetLayout, TableLinesFollowTheirFlags) {
  const struct {
    bool horizontal, vertical;
    ReportFrame band;
    Color separators;
  } cases[] = {
      {true, true, {false, true, false, false, kGreen, 2}, kBlue},
      {true, false, {false, false, false, false, kGreen, 2}, clWhite},
      {false, true, {false, true, false, false, clWhite, 1}, kBlue},
      {false, false, {false, false, false, false, clWhite, 1}, clWhite},
  };
  for (const auto& c : cases) {
    Report report;
    const SheetReportParts s = designSheetReport(report);
    LayoutBlock block = blockWith(true, 2);
    for (C category : {C::Columns, C::Rows}) {
      set(block, category, F::HorizontalLine, c.horizontal);
      set(block, category, F::VerticalLine, c.vertical);
    }
    applySheetLayout(s, block);
    EXPECT_EQ(s.columnHeader->frame(), c.band);
    for (ReportLabel* separator : s.columnSeparators) EXPECT_EQ(separator->color(), c.separators);
    for (ReportLabel* separator : s.cellSeparators) EXPECT_EQ(separator->color(), c.separators);
    for (ReportLabel* cell : s.cells) {
      EXPECT_EQ(cell->frame().bottom, c.horizontal);
      if (c.horizontal) {
        EXPECT_EQ(cell->frame().color, kGreen);
      }
    }
  }
}

// Alignment texts match only exactly. A lower-case "vpravo" and an empty text both fall back to
// centred, for the columns and for the rows.
TEST(SheetLayout, AlignmentsAreTakenOnlyWhenSpelledExactly) {
  const struct {
    const char* columns;
    const char* rows;
    Alignment columnAlignment;
    Alignment rowAlignment;
  } cases[] = {
      {"Vpravo", "Vlevo", Alignment::Right, Alignment::Left},
      {"Na střed", "Vpravo", Alignment::Center, Alignment::Right},
      {"vpravo", "", Alignment::Center, Alignment::Center},
  };
  for (const auto& c : cases) {
    Report report;
    const SheetReportParts s = designSheetReport(report);
    LayoutBlock block;
    block.setText(LayoutValue::ColumnsAlignment, c.columns);
    block.setText(LayoutValue::RowsAlignment, c.rows);
    applySheetLayout(s, block);
    for (ReportLabel* title : s.columnTitles) EXPECT_EQ(title->alignment(), c.columnAlignment) << c.columns;
    for (ReportLabel* cell : s.cells) EXPECT_EQ(cell->alignment(), c.rowAlignment) << c.rows;
  }
}

// The four journals differ only where the table says. The shown header is 42 pixels for non-payer
// journals and 39 for payer journals. Only the payer journals keep the header's bottom edge when
// hidden. Only the non-tax journals style the second balance line; otherwise it keeps
// clWindowText.
TEST(StatementLayout, TheMembersDifferInHeaderHeightFramesAndTheSecondBalanceLine) {
  const struct {
    Journal journal;
    int headerHeight;
    bool hiddenHeaderKeepsBottom;
    bool totalBandBottom;
    bool secondStyled;
  } cases[] = {
      {Journal::NonPayerTaxBase, 42, false, true, false},
      {Journal::NonPayerNonTax, 42, false, true, true},
      {Journal::PayerTaxBase, 39, true, true, false},
      {Journal::PayerNonTax, 39, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.journal));
    for (bool shown : {true, false}) {
      Report report;
      const StatementReportParts s = designStatementReport(report);
      // Every category is shown or hidden with frames 3 wide, so the shown summary frame is
      // expected in the layout colour at width 3.
      applyStatementLayout(s, blockWith(shown, 3), c.journal);
      if (shown) {
        EXPECT_NEAR(s.pageHeader->height(), px(c.headerHeight), 1e-9);
        // 125 is the summary band's height when the balance line is at 100: 100 + 25.
        EXPECT_NEAR(s.summary->height(), px(125), 1e-9);
        EXPECT_EQ(s.summary->frame(), (ReportFrame{true, c.totalBandBottom, true, true, kRed, 3}));
        EXPECT_EQ(s.secondBalance->font().color(), c.secondStyled ? clPurple : clWindowText);
      } else {
        EXPECT_NEAR(s.pageHeader->height(), px(1), 1e-9);
        EXPECT_EQ(s.pageHeader->frame().bottom, c.hiddenHeaderKeepsBottom);
        EXPECT_EQ(s.headerRule->height(), 0);
        EXPECT_NEAR(s.summary->height(), px(1), 1e-9);
        EXPECT_EQ(s.summary->frame(), (ReportFrame{true, false, false, false, clBlack, 1}));
        // A hidden summary whitens every total and the balance line.
        for (ReportLabel* total : s.totals) EXPECT_EQ(total->font().color(), clWhite);
        EXPECT_EQ(s.balance->font().color(), clWhite);
      }
    }
  }
}

}  // namespace
}  // namespace kvelbor
