/*
 * Measures text in millimetres for the substituted fonts: metricsOf builds a QFontMetricsF on a
 * 1×1 image at kMeasureDpi and reuses it while the font is unchanged, and each result, counted in
 * dots, is scaled by kMmPerDot.
 */
#include "desktop/qt_text_metrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QString>

#include "desktop/font_substitution.h"

namespace kvelbor::desktop {

namespace {

constexpr int kMeasureDpi = 1200;

// A device at the measuring resolution (dots per metre).
const QImage& measuringDevice() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    // 1200 / 0.0254 = 47244.09, which rounds to 47244 dots per metre.
    const int dotsPerMetre = static_cast<int>(kMeasureDpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
  }();
  return device;
}

// 25.4 / 1200 ≈ 0.0212 mm per dot, so an advance of 1200 dots gives 25.4 mm.
constexpr double kMmPerDot = 25.4 / kMeasureDpi;

}  // namespace

const QFontMetricsF& QtTextMetrics::metricsOf(const platform::Font& font) const {
  if (!metrics_ || !(font == font_)) {
    metrics_.emplace(toQFont(font, 10), &measuringDevice());
    font_ = font;
  }
  return *metrics_;
}

double QtTextMetrics::textWidth(const platform::Font& font, std::string_view text) const {
  return metricsOf(font).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) *
         kMmPerDot;
}

double QtTextMetrics::lineHeight(const platform::Font& font) const { return metricsOf(font).lineSpacing() * kMmPerDot; }

}  // namespace kvelbor::desktop
