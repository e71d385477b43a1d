/*
 * Computes the status area's heights for one or two bars, and gathers a column set's per-panel
 * width and frame changes from its ColumnSetInfo tables, upper bar first.
 */
#include "main/status_area.h"

namespace kvelbor {

StatusAreaLayout statusAreaLayout(int barCount, bool infoStripShown) {
  const bool two = barCount >= 2;
  // For example, two bars with the strip shown give an area of 80 and a helper panel of 33; one
  // bar with it hidden gives 25 and 2. The strip height is 31 either way.
  if (infoStripShown) return {two ? 80 : 55, two, 33, true, 31};
  return {two ? 51 : 25, two, 2, false, 31};
}

namespace {

template <std::size_t N>
void addFormats(std::vector<StatusPanelFormat>& out, StatusLineBar bar, const std::array<std::string_view, N>& widths,
                const std::array<FrameChange, N>& frames, const NumberReader& spin) {
  for (std::size_t i = 0; i < N; ++i) {
    // A panel with an empty width field and no frame change gives no entry. A width is read
    // through `spin` only when its field name is not empty.
    if (widths[i].empty() && !frames[i]) continue;
    StatusPanelFormat format{bar, static_cast<int>(i), std::nullopt, frames[i]};
    if (!widths[i].empty()) format.width = spin(widths[i]);
    out.push_back(format);
  }
}

}  // namespace

std::vector<StatusPanelFormat> statusPanelFormats(ColumnSet set, const NumberReader& spin) {
  const ColumnSetInfo& info = columnSetInfo(set);
  std::vector<StatusPanelFormat> formats;
  addFormats(formats, StatusLineBar::Upper, info.upperWidthFields, info.upperFrames, spin);
  addFormats(formats, StatusLineBar::Lower, info.lowerWidthFields, info.lowerFrames, spin);
  return formats;
}

}  // namespace kvelbor
