#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/bands/report_pages.h"
#include "platform/text/date_time.h"

namespace kvelbor::platform {

class ReportBand;
class ReportLabel;
class TextMetrics;

// The lines each label broke into when it last printed. A detail label prints
// once per record, mostly with a text it had before (the same description
// row after row): such a label is not measured again. Entries are kept by
// everything the lines depend on, so a label that changed is broken anew.
class LineBreakCache {
 public:
  // The lines of text in a box width mm wide, as breakLines() gives them.
  const std::vector<std::string>& lines(const ReportLabel& label, std::string_view text, double width,
                                        bool wordWrap, const Font& font, const TextMetrics& metrics);

 private:
  struct Entry {
    std::string text;
    double width = 0;
    bool wordWrap = false;
    Font font;
    const TextMetrics* metrics = nullptr;
    std::vector<std::string> lines;
  };
  std::unordered_map<const ReportLabel*, Entry> entries_;
};

// What printing a band depends on besides the band itself.
struct BandPrintContext {
  int pageNumber = 1;
  Date today;
  const TextMetrics* metrics = nullptr;
  Font reportFont;  // what a font of size 0 falls back to
  // Where labels keep their broken lines between bands; none: every label is broken anew.
  LineBreakCache* lineBreaks = nullptr;
};

// Appends what the band draws when it stands at (left, top) of the page, width
// mm wide: its background, its enabled items in creation order cut off at the
// band's edges, then its frame.
void renderBand(const ReportBand& band, double left, double top, double width, const BandPrintContext& context,
                std::vector<PagePrimitive>& out);

// The four sides of a frame around rect that are on, as lines.
void renderFrame(const ReportFrame& frame, const MmRect& rect, std::vector<PagePrimitive>& out);

}  // namespace kvelbor::platform
