/*
 * Tests columnWidthLayout, which turns spin-edit widths read through a NumberReader into grid
 * column widths, header and band panel placements and a header area width for each ColumnSet. The
 * helper widths serves each field's default from columnWidthFields unless a change overrides it,
 * and joined and placements render the results as text so that whole layouts compare against one
 * expected string. The tests cover the default layouts of five sets, the shift caused by widening
 * the second column, and the one-pixel gap between band panels.
 */
#include "main/column_widths.h"

#include <gtest/gtest.h>

#include <map>

namespace kvelbor {
namespace {

// The spin edits at their defaults, with optional changes.
NumberReader widths(std::map<std::string_view, int> changes = {}) {
  // The map is moved into the lambda, so the reader owns its changes after widths returns. A name
  // is looked up in the changes first, then among the field defaults. An unknown name records a
  // test failure and reads as 0, so the layout still completes and the other checks still run.
  return [changes = std::move(changes)](std::string_view name) {
    if (const auto it = changes.find(name); it != changes.end()) return it->second;
    for (const SpinField& f : columnWidthFields())
      if (f.name == name) return f.value;
    ADD_FAILURE() << "no width field " << name;
    return 0;
  };
}

template <typename Range>
std::string joined(const Range& values) {
  std::string text;
  // A separator is added only once text is non-empty, so {54, 98} gives "54 98" with no leading
  // space.
  for (const auto& v : values) text += (text.empty() ? "" : " ") + std::to_string(v);
  return text;
}

// Each panel is written as "name left/width", joined by "; ", the same form as the headers and
// bands strings in the cases below.
std::string placements(const std::vector<PanelPlacement>& panels) {
  std::string text;
  for (const PanelPlacement& p : panels)
    text += (text.empty() ? "" : "; ") + std::string(p.name) + " " + std::to_string(p.left) + "/" +
            std::to_string(p.width);
  return text;
}

TEST(ColumnWidths, DefaultLayoutsOfItemCountsThreeAndEightAndThePayerJournals) {
  const struct {
    ColumnSet set;
    const char* grid;
    const char* headers;  // name left/width
    const char* bands;
    // In the expected strings each header panel starts one pixel left of the previous panel's end.
    // For example, Panel2 starts at 57 = 1 + 57 - 1, and Panel3 at 156 = 57 + 100 - 1.
    int headerArea;
  } cases[] = {
      {ColumnSet::NonPayerTaxBase3, "54 98 117 311 95 88 87 103 93",
       "panel1 1/57; Panel2 57/100; Panel3 156/119; Panel4 274/313; Panel5 586/97; Panel6 682/90; "
       "Panel7 771/89; Panel8 859/105; Panel9 963/97",
       "panelhl2 585/186; panelhl3 772/287", 1102},
      {ColumnSet::NonPayerTaxBase8, "54 98 117 311 95 88 87 103 93 103 103 103 103 103",
       "panel1 1/57; Panel2 57/100; Panel3 156/119; Panel4 274/313; Panel5 586/97; Panel6 682/90; "
       "Panel7 771/89; Panel8 859/105; Panel9 963/95; Panel12 1057/105; Panel13 1161/105; Panel14 1265/105; "
       "Panel15 1369/105; Panel16 1473/107",
       "panelhl2 585/186; panelhl3 772/807", 1627},
      {ColumnSet::NonPayerNonTax, "54 98 117 311 103 103 103 103",
       "panel1 1/57; Panel2 57/100; Panel3 156/119; Panel4 274/313; Paneln1 586/105; paneln2 690/105; "
       "paneln3 794/105; paneln4 898/107",
       "panelhl2 585/209; panelhl3 795/209", 1041},
      {ColumnSet::PayerTaxBase, "54 98 117 311 95 88 87 103 93 103 103 103 103 103 103 103",
       "panel1 1/57; Panel2 57/100; Panel3 156/119; Panel4 274/313; Panel5 586/97; Panel6 682/90; "
       "Panel7 771/89; Panel8 859/105; Panel9 963/95; Panel12 1057/105; Panel13 1161/105; Panel14 1265/105; "
       "Panel15 1369/105; Panel16 1473/105; Panel28 1577/105; Panel29 1681/107",
       "panelhl2 585/186; panelhl4 772/284; panelhl3 1057/729", 1837},
      {ColumnSet::PayerNonTax, "54 98 117 311 95 88 87 103 103 103 103 103 103 103 103",
       "panel1 1/57; Panel2 57/100; Panel3 156/119; Panel4 274/313; Panel5 586/97; Panel6 682/90; "
       "Panel7 771/89; Panel8 859/105; Panel9 963/105; Panel12 1067/105; Panel13 1171/105; Panel14 1275/105; "
       "Panel15 1379/105; Panel16 1483/105; Panel28 1587/107",
       "panelhl2 585/377; panelhl3 963/730", 1742},
  };
  for (const auto& c : cases) {
    // Failures are labelled with the set's zero-fill button caption, since the set enum itself
    // prints no name.
    SCOPED_TRACE(columnSetInfo(c.set).zeroFillButton);
    const ColumnWidthLayout layout = columnWidthLayout(c.set, widths());
    EXPECT_EQ(joined(layout.gridColumnWidths), c.grid);
    EXPECT_EQ(placements(layout.headerPanels), c.headers);
    EXPECT_EQ(placements(layout.bandPanels), c.bands);
    EXPECT_EQ(layout.headerAreaWidth, c.headerArea);
    // Only PayerTaxBase shows the income band. It is also the only case with three band panels,
    // adding panelhl4.
    EXPECT_EQ(layout.showsIncomeBand, c.set == ColumnSet::PayerTaxBase);
  }
  EXPECT_EQ(orderBandWidth(widths()), 55);
}

// A wider date column moves every header panel right of it and every band
// panel by the same amount, in every set, and widens the header area.
TEST(ColumnWidths, AWiderDateColumnShiftsEverythingRightOfIt) {
  for (const ColumnSetInfo& set : allColumnSets()) {
    SCOPED_TRACE(set.zeroFillButton);
    const ColumnWidthLayout before = columnWidthLayout(set.set, widths());
    // Column "ns2" is widened from its default of 98 to 123, a difference of 25.
    const ColumnWidthLayout after = columnWidthLayout(set.set, widths({{"ns2", 98 + 25}}));
    ASSERT_EQ(after.headerPanels.size(), static_cast<std::size_t>(set.columnCount));
    for (std::size_t j = 0; j < after.headerPanels.size(); ++j) {
      // Panels from index 2 onward move right by 25. Index 1 grows by 25 in both its panel and its
      // grid width, and index 0 stays put.
      EXPECT_EQ(after.headerPanels[j].left - before.headerPanels[j].left, j >= 2 ? 25 : 0) << j;
      EXPECT_EQ(after.headerPanels[j].width - before.headerPanels[j].width, j == 1 ? 25 : 0) << j;
      EXPECT_EQ(after.gridColumnWidths[j] - before.gridColumnWidths[j], j == 1 ? 25 : 0) << j;
    }
    ASSERT_EQ(after.bandPanels.size(), before.bandPanels.size());
    for (std::size_t b = 0; b < after.bandPanels.size(); ++b) {
      // Every band panel lies right of the widened column, so each one moves by the full 25 and
      // keeps its width.
      EXPECT_EQ(after.bandPanels[b].left - before.bandPanels[b].left, 25);
      EXPECT_EQ(after.bandPanels[b].width, before.bandPanels[b].width);
    }
    EXPECT_EQ(after.headerAreaWidth - before.headerAreaWidth, 25);
  }
}

// Neighbouring band panels stay one pixel apart, whatever the widths.
TEST(ColumnWidths, BandPanelsAreOnePixelApart) {
  // The widths vary with each name's length and last character, so neighbouring fields differ from
  // the defaults and from each other.
  const NumberReader odd = [](std::string_view name) { return 60 + static_cast<int>(name.size()) * 7 + name.back(); };
  for (const ColumnSetInfo& set : allColumnSets()) {
    const ColumnWidthLayout layout = columnWidthLayout(set.set, odd);
    for (std::size_t b = 1; b < layout.bandPanels.size(); ++b) {
      const PanelPlacement& left = layout.bandPanels[b - 1];
      // Each band starts one pixel past its left neighbour's end, as in the defaults, where
      // panelhl3 starts at 772 = 585 + 186 + 1.
      EXPECT_EQ(layout.bandPanels[b].left, left.left + left.width + 1) << left.name;
    }
  }
}

}  // namespace
}  // namespace kvelbor
