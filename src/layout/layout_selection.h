#pragma once

// Which layout block the page layout dialog edits: its sheet list and the
// editor panel that a list entry and a category show.
//
// The sheet list of a journal variant holds the amount column titles of its
// column set in column order and then "Stav na účtě" (the account
// statement). An entry edits the block that styles its report
// (layoutBlockForSheet, layoutBlockForStatement): the statement of the
// non-payer tax-base journal edits section 6 at every item count.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"
#include "journal/layout_block.h"

namespace kvelbor {

inline constexpr std::string_view kStatementEntry = "Stav na účtě";

// One entry of the sheet list.
struct LayoutSheetEntry {
  std::string_view titleField;  // the main window's title label of the column; "" for the statement
  LayoutBlockId block;
};
// The entries for a column set, in list order.
std::vector<LayoutSheetEntry> layoutSheetEntries(ColumnSet set);

// The journal variant of the dialog's switches: `dph` item 0 "Plátci DPH",
// item 1 "Neplátci DPH"; `dan` item 0 tax base, item 1 non-tax; the item
// count matters only to the non-payer tax-base journal. Nothing for any
// other value.
std::optional<ColumnSet> layoutColumnSet(int dphItem, int danItem, std::string_view itemCount);

// What an entry and a category show: the block, and the name of the editor
// panel of the category (one panel per category edits every block).
struct LayoutPanelChoice {
  LayoutBlockId block;
  LayoutCategory category;
  std::string panel;
  friend bool operator==(const LayoutPanelChoice&, const LayoutPanelChoice&) = default;
};
// Nothing for a variant or list position that has no entry.
std::optional<LayoutPanelChoice> layoutPanelFor(int dphItem, int danItem, std::string_view itemCount,
                                                int listPosition, LayoutCategory category);

// The dialog's editor panel of a category: "moznostnnvse1" ("Sloupce"),
// "moznostnnvse2" ("Řádky"), "moznostnnvse3" ("Záhlaví"), "moznostnnvse4"
// ("Položka Celkem"), "moznostnnvse5" ("Zápatí").
std::string layoutEditorPanelName(LayoutCategory category);

// The dialog's own numbering of the non-payer blocks, which some texts use:
// its block panel sets 1..5 and 12..16 are the sections of the same number,
// sets 6..10 sections 7..11, and set 11 section 6. Both directions; a number
// outside 1..16 has none.
std::optional<int> sectionOfPanelSet(int panelSet);
std::optional<int> panelSetOfSection(int section);

}  // namespace kvelbor
