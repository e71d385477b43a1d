/*
 * Builds the page layout dialog's sheet list and maps a list position and category to the layout
 * block and editor panel name. It also converts between the dialog's block panel set numbers and
 * section numbers. layoutPanelFor derives the column set from the switches, rebuilds the entry
 * list and indexes it, so a position is only meaningful against a list built from the same
 * switches.
 */
#include "layout/layout_selection.h"

#include <array>

namespace kvelbor {

std::vector<LayoutSheetEntry> layoutSheetEntries(ColumnSet set) {
  const ColumnSetInfo& info = columnSetInfo(set);
  std::vector<LayoutSheetEntry> entries;
  int sheet = 0;
  // The sheet counter advances for every amount column, even one with no block, so a column keeps
  // its own sheet number; the third column always asks for sheet 3.
  for (const AmountColumn& column : info.amountColumns)
    if (const std::optional<LayoutBlockId> block = layoutBlockForSheet(info.journal, ++sheet))
      entries.push_back({column.titleField, *block});
  // The statement entry always comes last, with an empty title field, whatever the column set
  // holds.
  entries.push_back({"", layoutBlockForStatement(info.journal)});
  return entries;
}

std::optional<ColumnSet> layoutColumnSet(int dphItem, int danItem, std::string_view itemCount) {
  // The dialog lists the payer first; the main window's switch says "0" for a payer.
  if (dphItem != 0 && dphItem != 1) return std::nullopt;
  return columnSetFor(dphItem == 0 ? "0" : "1", danItem, itemCount);
}

std::optional<LayoutPanelChoice> layoutPanelFor(int dphItem, int danItem, std::string_view itemCount,
                                                int listPosition, LayoutCategory category) {
  const std::optional<ColumnSet> set = layoutColumnSet(dphItem, danItem, itemCount);
  if (!set) return std::nullopt;
  const std::vector<LayoutSheetEntry> entries = layoutSheetEntries(*set);
  // A position of -1 (nothing selected) or one past the last entry gives nothing rather than a
  // wrong block.
  if (listPosition < 0 || listPosition >= static_cast<int>(entries.size())) return std::nullopt;
  return LayoutPanelChoice{entries[static_cast<std::size_t>(listPosition)].block, category,
                           layoutEditorPanelName(category)};
}

std::string layoutEditorPanelName(LayoutCategory category) {
  // The suffix is the category's underlying value plus one, so a category whose value is 0 gives
  // suffix 1.
  return "moznostnnvse" + std::to_string(static_cast<int>(category) + 1);
}

namespace {

// Block panel set n edits section kSectionOfPanelSet[n - 1].
constexpr std::array<int, kNonPayerBlockCount> kSectionOfPanelSet = {1, 2, 3, 4,  5,  7,  8,  9,
                                                                     10, 11, 6, 12, 13, 14, 15, 16};

}  // namespace

std::optional<int> sectionOfPanelSet(int panelSet) {
  if (panelSet < 1 || panelSet > kNonPayerBlockCount) return std::nullopt;
  // Set n reads index n - 1; for example, set 11 reads index 10 and gives section 6.
  return kSectionOfPanelSet[static_cast<std::size_t>(panelSet - 1)];
}

std::optional<int> panelSetOfSection(int section) {
  // A linear scan that returns the first set mapping to the section, so section 6 gives 11; 0 or
  // 17 matches nothing.
  for (int set = 1; set <= kNonPayerBlockCount; ++set)
    if (kSectionOfPanelSet[static_cast<std::size_t>(set - 1)] == section) return set;
  return std::nullopt;
}

}  // namespace kvelbor
