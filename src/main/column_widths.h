#pragma once

#include <string_view>
#include <vector>

#include "journal/column_sets.h"

namespace kvelbor {

struct PanelPlacement {
  std::string_view name;
  int left;
  int width;
};

// Where the column widths of a set put things: the journal grid's column
// widths, each header panel over its column, the band panels over their runs
// of columns, and the width of the header area (`Panel10` and `Panel17`).
struct ColumnWidthLayout {
  std::vector<int> gridColumnWidths;          // columns 0..n-1 of the set's grid
  std::vector<PanelPlacement> headerPanels;   // in column order; `panel1` stays at left 1
  std::vector<PanelPlacement> bandPanels;     // as the set lists them
  int headerAreaWidth = 0;
  bool showsIncomeBand = false;               // `panelhl4` is made visible (payer tax base)
};

// Lays out a set from its width spin edits, read by name ("ns1", ...) through
// `width`. With w0..w(n-1) the widths of the set's columns:
//  - grid column 0 is w0 + 1 wide, column j > 0 is wj;
//  - the header panel of column 0 is w0 + 4 wide; that of column j > 0 stands
//    at w0 + ... + w(j-1) + j + 3 and is wj + 2 wide, the last one wj + 4;
//  - the header area is the header panels' widths summed plus 35 (30 for the
//    non-payer non-tax set).
ColumnWidthLayout columnWidthLayout(ColumnSet set, const NumberReader& width);

// The band panel "- Řád -" (`panelhl1`) over the number column: ns1 + 2.
int orderBandWidth(const NumberReader& width);

}  // namespace kvelbor
