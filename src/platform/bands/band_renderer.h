#pragma once

#include <vector>

#include "platform/bands/report_pages.h"
#include "platform/text/date_time.h"

namespace kvelbor::platform {

class ReportBand;
class TextMetrics;

// What printing a band depends on besides the band itself.
struct BandPrintContext {
  int pageNumber = 1;
  Date today;
  const TextMetrics* metrics = nullptr;
  Font reportFont;  // what a font of size 0 falls back to
};

// Appends what the band draws when it stands at (left, top) of the page, width
// mm wide: its background, its enabled items in creation order cut off at the
// band's edges, then its frame.
void renderBand(const ReportBand& band, double left, double top, double width, const BandPrintContext& context,
                std::vector<PagePrimitive>& out);

// The four sides of a frame around rect that are on, as lines.
void renderFrame(const ReportFrame& frame, const MmRect& rect, std::vector<PagePrimitive>& out);

}  // namespace kvelbor::platform
