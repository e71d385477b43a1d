#pragma once

#include <algorithm>

namespace kvelbor::platform {

// Reports measure in millimetres. Geometry designed in report pixels (96 per
// inch, about 0.2646 mm each) converts with the exact factor 25.4 / 96, so a
// band 718 pixels wide is 189.97 mm, whatever the screen.
inline constexpr double kMmPerInch = 25.4;
inline constexpr double kReportPixelsPerInch = 96.0;
inline constexpr double kMmPerReportPixel = kMmPerInch / kReportPixelsPerInch;
inline constexpr double kMmPerPoint = kMmPerInch / 72.0;

// Millimetres of a length given in report pixels.
constexpr double reportPx(double pixels) { return pixels * kMmPerReportPixel; }
// Report pixels of a length given in millimetres.
constexpr double mmToReportPx(double mm) { return mm / kMmPerReportPixel; }

// A rectangle in millimetres from the top left corner of the paper.
struct MmRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  double right() const { return left + width; }
  double bottom() const { return top + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  // The part both rectangles cover (empty when they do not meet).
  MmRect intersected(const MmRect& other) const {
    const double l = std::max(left, other.left);
    const double t = std::max(top, other.top);
    const double r = std::min(right(), other.right());
    const double b = std::min(bottom(), other.bottom());
    return {l, t, std::max(0.0, r - l), std::max(0.0, b - t)};
  }
  friend bool operator==(const MmRect&, const MmRect&) = default;
};

}  // namespace kvelbor::platform
