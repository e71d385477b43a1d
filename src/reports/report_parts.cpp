/*
 * Small builders shared by the report pages. They make text labels with a font taken from a
 * TextLook, bands with a chosen set of framed sides, thin vertical rules and the two-line program
 * footer, and they set page-wide defaults. Each builder creates its item as a child of the given
 * band or report and returns it, so callers can adjust it further.
 */
#include "reports/report_parts.h"

#include <utility>

#include "journal/program_name.h"
#include "reports/period_overview_report.h"

namespace kvelbor {

using namespace platform;

namespace {

// Width of a vertical rule; the rule's box is centred on its x.
constexpr double kRuleWidth = 0.3;

}  // namespace

ReportLabel& reportText(ReportBand& band, std::string name, std::string caption, double left, double top, double width,
                        double height, const TextLook& look) {
  ReportLabel& label = band.make<ReportLabel>(std::move(name));
  label.setCaption(std::move(caption));
  label.setBounds(left, top, width, height);
  label.setAlignment(look.alignment);
  // Labels are transparent and never wrap, so a long caption is not split onto a second line.
  label.setTransparent(true);
  label.setWordWrap(false);
  Font font;
  font.setName(std::string(look.font));
  font.setSize(look.size);
  font.setStyle(look.style);
  font.setColor(look.color);
  font.setCharset(238);  // Central European
  label.setFont(font);
  return label;
}

ReportBand& listingBand(Report& report, std::string name, BandType type, double height, bool top, bool bottom,
                        bool left, bool right) {
  ReportBand& band = report.make<ReportBand>(std::move(name), type);
  band.setHeight(height);
  band.frame().top = top;
  band.frame().bottom = bottom;
  band.frame().left = left;
  band.frame().right = right;
  return band;
}

ReportShape& verticalRule(ReportBand& band, std::string name, double x, double top, double height) {
  ReportShape& rule = band.make<ReportShape>(std::move(name), ReportShapeKind::VerticalLine);
  // Example: x 50 gives a box that starts at 49.85 and is 0.3 wide.
  rule.setBounds(x - kRuleWidth / 2, top, kRuleWidth, height);
  rule.setPenColor(clBlack);
  return rule;
}

ReportBand& listingFooter(Report& report, double height) {
  ReportBand& footer = listingBand(report, "PageFooterBand1", BandType::PageFooter, height, true, true, true, true);
  // Both footer labels span the full band width and are centred in it.
  const double width = report.page().bandWidth();
  const TextLook look{.size = 9, .style = fsBold, .alignment = Alignment::Center};
  reportText(footer, "QRLabel20", std::string(programNameVersion()), 0, 1.1, width, 4.0, look);
  reportText(footer, "QRLabel21", periodReportAddressLine(), 0, 5.3, width, 4.0, look);
  return footer;
}

void setReportDefaults(Report& report) {
  PageSetup& page = report.page();
  page.frame.setAll(true);
  page.frame.color = clBlack;
  Font font;
  font.setName("Arial");
  font.setSize(10);
  font.setColor(clWindowText);
  font.setCharset(238);  // Central European
  report.setFont(font);
  // The first page carries the header and the last page the footer, and the report prints even
  // when it has no data.
  report.setFirstPageHeader(true);
  report.setLastPageFooter(true);
  report.setPrintIfEmpty(true);
}

}  // namespace kvelbor
