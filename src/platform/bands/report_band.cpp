/*
 * Finds a band's report and its items by casting its owner and owned components; an owner or
 * component of another type is skipped.
 */
#include "platform/bands/report_band.h"

#include "platform/bands/report.h"

namespace kvelbor::platform {

Report* ReportBand::report() const { return dynamic_cast<Report*>(owner()); }

std::vector<ReportItem*> ReportBand::items() const {
  std::vector<ReportItem*> out;
  for (const auto& c : components())
    if (auto* item = dynamic_cast<ReportItem*>(c.get())) out.push_back(item);
  return out;
}

}  // namespace kvelbor::platform
