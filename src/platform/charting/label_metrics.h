#pragma once

#include <string_view>

namespace kvelbor::platform::charting {

// How wide and high the chart's labels are, in pixels of the chart's font
// (kFontPixels high, a sans-serif face). The desktop measures the face it
// draws with; without a desktop the average widths stand in.
class LabelMetrics {
 public:
  static constexpr int kFontPixels = 11;

  virtual ~LabelMetrics() = default;
  // The advance width of one line of text (UTF-8).
  virtual double textWidth(std::string_view text) const = 0;
  // From the top of one line to the top of the next.
  virtual double lineHeight() const = 0;
};

// The fixed average character widths of the report engine, at the chart's font.
class AverageLabelMetrics final : public LabelMetrics {
 public:
  double textWidth(std::string_view text) const override;
  double lineHeight() const override;
};

}  // namespace kvelbor::platform::charting
