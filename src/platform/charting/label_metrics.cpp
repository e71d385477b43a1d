#include "platform/charting/label_metrics.h"

#include "platform/bands/text_metrics.h"

namespace kvelbor::platform::charting {

namespace {

// A font whose size in points equals the chart font's size in pixels, so that
// millimetres turn into pixels by the points-per-millimetre factor.
Font averageFont() {
  Font font;
  font.setName("Arial");
  font.setSize(LabelMetrics::kFontPixels);
  return font;
}

constexpr double kPointsPerMm = 72.0 / 25.4;

}  // namespace

double AverageLabelMetrics::textWidth(std::string_view text) const {
  return AverageTextMetrics().textWidth(averageFont(), text) * kPointsPerMm;
}

double AverageLabelMetrics::lineHeight() const {
  return AverageTextMetrics().lineHeight(averageFont()) * kPointsPerMm;
}

}  // namespace kvelbor::platform::charting
