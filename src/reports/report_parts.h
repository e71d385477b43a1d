#pragma once

// Pieces the reports of this folder are made of: the paper look they share,
// one-line texts in a given font, vertical rules, and the listings' page
// footer with the program's name and web address. Sizes in millimetres from
// the band's top left corner.

#include <string>
#include <string_view>

#include "platform/bands/report.h"
#include "platform/bands/report_band.h"
#include "platform/bands/report_label.h"
#include "platform/bands/report_shape.h"
#include "platform/ui/alignment.h"
#include "platform/ui/color.h"

namespace kvelbor {

// The font and alignment of a text; the font's name, size, style bits and colour.
struct TextLook {
  std::string_view font = "Arial";
  int size = 10;
  int style = 0;
  platform::Color color = platform::clBlack;
  platform::Alignment alignment = platform::Alignment::Left;
};

// A one-line text on a band; a text longer than the width is cut off. The
// label is transparent.
platform::ReportLabel& reportText(platform::ReportBand& band, std::string name, std::string caption, double left,
                                  double top, double width, double height, const TextLook& look);

// A band of the report with the given frame sides (top, bottom, left, right).
platform::ReportBand& listingBand(platform::Report& report, std::string name, platform::BandType type, double height,
                                  bool top, bool bottom, bool left, bool right);

// A black vertical rule 0.3 mm wide whose middle stands at `x`.
platform::ReportShape& verticalRule(platform::ReportBand& band, std::string name, double x, double top, double height);

// The page footer of the listings: "Kvelbor 1.4" and, under it, the web
// address between "| " and " |", both centred in Arial 9 pt bold.
platform::ReportBand& listingFooter(platform::Report& report, double height);

// The look every report of the cash book shares: the frame on every side of
// the area inside the margins, Arial 10 pt, header and footer on every page,
// printed even without records.
void setReportDefaults(platform::Report& report);

}  // namespace kvelbor
