#pragma once

#include <QFontMetricsF>
#include <QImage>
#include <QRectF>

#include "platform/charting/chart_model.h"
#include "platform/charting/label_metrics.h"
#include "platform/charting/metafile.h"

class QPainter;

namespace kvelbor::desktop {

// The chart font's measures, as the painter draws it.
class ChartTextMetrics final : public platform::charting::LabelMetrics {
 public:
  ChartTextMetrics();
  double textWidth(std::string_view text) const override;
  double lineHeight() const override;

 private:
  QFontMetricsF metrics_;
};

// Draws a chart model into a rectangle of a painter: the background (plain
// or a gradient from the centre outwards), the series in 3D or flat, the
// marks with their arrows and the legend with its shadow. Where everything
// lies comes from the model's layout, which the hit-testing reads too.
void paintChart(QPainter& painter, const platform::charting::ChartModel& model, const QRectF& area);

// The chart drawn into a picture of the size.
QImage chartImage(const platform::charting::ChartModel& model, int width, int height);
platform::charting::RasterImage rasterOf(const QImage& image);

}  // namespace kvelbor::desktop
