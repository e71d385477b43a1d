/*
 * Turns the width values of a column set into grid column widths and panel placements. Prefix sums
 * of the widths give each header panel's and band panel's left edge in one step.
 */
#include "main/column_widths.h"

namespace kvelbor {

ColumnWidthLayout columnWidthLayout(ColumnSet set, const NumberReader& width) {
  const ColumnSetInfo& info = columnSetInfo(set);
  const int n = info.columnCount;
  std::vector<int> w;
  for (std::string_view field : info.widthFields) w.push_back(width(field));

  // prefix[j] = w0 + ... + w(j-1)
  std::vector<int> prefix(static_cast<std::size_t>(n) + 1, 0);
  for (int j = 0; j < n; ++j) prefix[j + 1] = prefix[j] + w[j];
  // Both ends of the range are included: with widths 10, 20, 30, sum(1, 2) = prefix[3] - prefix[1]
  // = 60 - 10 = 50.
  const auto sum = [&](int from, int to) { return prefix[to + 1] - prefix[from]; };

  ColumnWidthLayout layout;
  for (int j = 0; j < n; ++j) {
    layout.gridColumnWidths.push_back(j == 0 ? w[0] + 1 : w[j]);
    const std::string_view panel = info.headerPanels[static_cast<std::size_t>(j)];
    if (j == 0) layout.headerPanels.push_back({panel, 1, w[0] + 4});
    else layout.headerPanels.push_back({panel, prefix[j] + j + 3, w[j] + (j == n - 1 ? 4 : 2)});
    layout.headerAreaWidth += layout.headerPanels.back().width;
  }
  layout.headerAreaWidth += info.headerAreaExtra;

  for (const BandPanel& band : info.bandPanels)
    layout.bandPanels.push_back({band.name, prefix[band.firstColumn] + band.leftExtra,
                                 sum(band.firstColumn, band.lastColumn) + band.widthExtra});
  layout.showsIncomeBand = info.showsIncomeBand;
  return layout;
}

int orderBandWidth(const NumberReader& width) { return width("ns1") + 2; }

}  // namespace kvelbor
