#pragma once

#include <optional>
#include <vector>

#include "journal/column_sets.h"

namespace kvelbor {

// Heights in the status area `dolnilista`: one or two status bars over the
// helper panel `pomocnypanel`, which holds the info strip `ukladaninaliste`.
struct StatusAreaLayout {
  int areaHeight;          // `dolnilista`
  bool lowerBarVisible;    // `bar2` (holding `stav2`)
  int helperPanelHeight;   // `pomocnypanel`
  bool infoStripVisible;   // `ukladaninaliste`
  int infoStripHeight;     // applies while it is visible
};

// The layout for one or two status bars, with the info strip shown
// (`stavnaliste` "ANO") or hidden.
StatusAreaLayout statusAreaLayout(int barCount, bool infoStripShown);

// What `srsClick` does to one status panel: its width from a spin edit (when
// it has one) and its frame.
struct StatusPanelFormat {
  StatusLineBar bar;
  int panel;
  std::optional<int> width;  // none: the width stays
  FrameChange frame;  // nullopt: the frame stays
};

// The panels of both bars whose width or frame the set changes, widths read by
// name ("pn1", ...) through `spin`; panels neither sized nor framed are left out.
std::vector<StatusPanelFormat> statusPanelFormats(ColumnSet set, const NumberReader& spin);

}  // namespace kvelbor
