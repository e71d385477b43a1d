/*
 * Tests how the page-layout dialog's choices map to layout blocks. The dph and dan switches, the
 * item-count text and the list position pick a section or payer block, and the category picks the
 * editor panel. A reference function gives the expected block for every combination, so the sweep
 * includes out-of-range inputs and checks that exactly those combinations yield a choice. Also
 * checked are the title fields of the sheet list and the two-way translation between the dialog's
 * panel-set numbers and sections.
 */
#include "layout/layout_selection.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kvelbor {
namespace {

using Id = LayoutBlockId;

// The block that list position p edits, as the dialog's list reads: the
// column titles of the variant, then "Stav na účtě".
std::optional<Id> expectedBlock(int dph, int dan, int itemCount, int p) {
  if (dph == 1 && dan == 0) {
    // Only the tax-base variant depends on the item count. Outside 3 to 8, no position has a
    // block.
    if (itemCount < 3 || itemCount > 8) return std::nullopt;
    if (p >= 0 && p < 5) return Id::section(p + 1);             // the five fixed columns
    // With 6 items, positions 5 to 7 map to sections 7 to 9 and position 8 maps to section 6, so
    // the list has itemCount + 3 entries.
    if (p >= 5 && p < itemCount + 2) return Id::section(p + 2);  // "Položka 1".. from section 7
    if (p == itemCount + 2) return Id::section(6);               // the statement, at every item count
    return std::nullopt;
  }
  // This variant has five entries, mapped to sections 12 to 16.
  if (dph == 1 && dan == 1) return p >= 0 && p <= 4 ? std::optional(Id::section(12 + p)) : std::nullopt;
  // This variant has thirteen entries, mapped to payer blocks 1 to 13; the next variant has
  // twelve, mapped to payer blocks 14 to 25.
  if (dph == 0 && dan == 0) return p >= 0 && p <= 12 ? std::optional(Id::payer(1 + p)) : std::nullopt;
  if (dph == 0 && dan == 1) return p >= 0 && p <= 11 ? std::optional(Id::payer(14 + p)) : std::nullopt;
  return std::nullopt;
}

TEST(LayoutSelection, EveryVariantItemCountPositionAndCategory) {
  const char* panels[] = {"moznostnnvse1", "moznostnnvse2", "moznostnnvse3", "moznostnnvse4", "moznostnnvse5"};
  int choices = 0;
  // The switch values −1 and 2, the item counts 2 and 9 and the positions −1 and 13 to 14 all test
  // inputs outside the accepted ranges.
  for (int dph : {-1, 0, 1, 2})
    for (int dan : {-1, 0, 1, 2})
      for (int itemCount = 2; itemCount <= 9; ++itemCount)
        for (int p = -1; p <= 14; ++p)
          for (LayoutCategory category : layoutCategories()) {
            SCOPED_TRACE("dph " + std::to_string(dph) + " dan " + std::to_string(dan) + " items " +
                         std::to_string(itemCount) + " position " + std::to_string(p));
            const std::optional<LayoutPanelChoice> choice =
                layoutPanelFor(dph, dan, std::to_string(itemCount), p, category);
            const std::optional<Id> expected = expectedBlock(dph, dan, itemCount, p);
            // An assertion is used so that a mismatch stops before expected is dereferenced.
            ASSERT_EQ(choice.has_value(), expected.has_value());
            if (!choice) continue;
            ++choices;
            EXPECT_TRUE(choice->block == *expected);
            EXPECT_EQ(choice->category, category);
            // The panel name is "moznostnnvse" followed by the category's enum value plus one.
            EXPECT_EQ(choice->panel, panels[static_cast<int>(category)]);
          }
  // 6 item counts × (6..11 entries) + (5 + 13 + 12) × 8 item counts, × 5 categories.
  EXPECT_EQ(choices, (6 + 7 + 8 + 9 + 10 + 11 + 8 * (5 + 13 + 12)) * 5);
  EXPECT_FALSE(layoutPanelFor(1, 0, "", 0, LayoutCategory::Columns));
  // The item-count text must parse as a whole number; "" and "4x" give no choice even at a valid
  // position.
  EXPECT_FALSE(layoutPanelFor(1, 0, "4x", 0, LayoutCategory::Columns));
}

TEST(LayoutSelection, TheSheetListNamesTheColumnTitlesThenTheStatement) {
  const std::vector<LayoutSheetEntry> six = layoutSheetEntries(ColumnSet::NonPayerTaxBase6);
  std::vector<std::string> fields;
  // Six items give the five fixed columns, three item columns and the statement. The statement has
  // an empty title field.
  for (const LayoutSheetEntry& entry : six) fields.emplace_back(entry.titleField);
  EXPECT_EQ(fields, (std::vector<std::string>{"label7", "label8", "label10", "label11", "label12", "label16",
                                              "label17", "label18", ""}));
  EXPECT_EQ(layoutSheetEntries(ColumnSet::PayerNonTax).size(), 12u);
  EXPECT_EQ(layoutSheetEntries(ColumnSet::PayerNonTax).front().titleField, "labelp13");
}

TEST(LayoutSelection, TranslatesTheDialogsBlockNumbering) {
  std::set<int> sections;
  // Panel-set numbers 1 to 16 each map to a section and back again. The set of 16 distinct
  // sections shows the mapping is one-to-one.
  for (int set = 1; set <= 16; ++set) {
    const std::optional<int> section = sectionOfPanelSet(set);
    ASSERT_TRUE(section);
    sections.insert(*section);
    EXPECT_EQ(panelSetOfSection(*section), set);
  }
  EXPECT_EQ(sections.size(), 16u);
  EXPECT_EQ(sectionOfPanelSet(5), 5);
  // Sets 6 to 10 map one section higher and set 11 maps to section 6, while sets up to 5 and from
  // 12 on map unchanged.
  EXPECT_EQ(sectionOfPanelSet(6), 7);
  EXPECT_EQ(sectionOfPanelSet(10), 11);
  EXPECT_EQ(sectionOfPanelSet(11), 6);
  EXPECT_EQ(sectionOfPanelSet(12), 12);
  EXPECT_EQ(sectionOfPanelSet(0), std::nullopt);
  EXPECT_EQ(panelSetOfSection(17), std::nullopt);
}

}  // namespace
}  // namespace kvelbor
