/*
 * Stores an item's bounds and reaches its band and report through the owner chain. Each lookup
 * gives null when the item is unowned or its owner is not a band.
 */
#include "platform/bands/report_item.h"

#include "platform/bands/report_band.h"

namespace kvelbor::platform {

void ReportItem::setBounds(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

ReportBand* ReportItem::band() const { return dynamic_cast<ReportBand*>(owner()); }

Report* ReportItem::report() const {
  ReportBand* b = band();
  return b ? b->report() : nullptr;
}

}  // namespace kvelbor::platform
