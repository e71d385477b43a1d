#include "desktop/chart_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "desktop/control_mirror.h"
#include "platform/charting/chart_layout.h"

namespace kvelbor::desktop {

namespace {

using platform::charting::ChartLayout;
using platform::charting::ChartLook;
using platform::charting::ChartModel;
using platform::charting::SeriesKind;

constexpr Qt::BrushStyle kPatterns[] = {Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
                                        Qt::HorPattern,   Qt::VerPattern,   Qt::Dense5Pattern};

QRectF qt(const platform::charting::RectF& r) { return {r.left, r.top, r.width, r.height}; }

QColor sideColour(const QColor& c, const ChartLook& look) { return look.dark3D ? c.darker(150) : c; }

QFont chartFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  return font;
}

void paintBackground(QPainter& p, const ChartLook& look, double w, double h) {
  if (look.gradientVisible) {
    QRadialGradient gradient(QPointF(w / 2, h / 2), std::hypot(w, h) / 2);
    gradient.setColorAt(0, qtColor(look.gradientStart));
    gradient.setColorAt(1, qtColor(look.gradientEnd));
    p.fillRect(QRectF(0, 0, w, h), gradient);
  } else {
    p.fillRect(QRectF(0, 0, w, h), qtColor(look.panelColor));
  }
  // The lowered inner bevel.
  p.setPen(QColor(128, 128, 128));
  p.drawLine(QPointF(0, 0), QPointF(w - 1, 0));
  p.drawLine(QPointF(0, 0), QPointF(0, h - 1));
  p.setPen(Qt::white);
  p.drawLine(QPointF(0, h - 1), QPointF(w - 1, h - 1));
  p.drawLine(QPointF(w - 1, 0), QPointF(w - 1, h - 1));
}

// A mark: the text in a box of the marks' colour, with an arrow to its point.
void paintMark(QPainter& p, const ChartLook& look, const QString& text, QPointF point, QPointF direction) {
  const double length = std::hypot(direction.x(), direction.y());
  if (length > 0) direction /= length;
  const QPointF tip = point + direction * ChartLayout::kMarkArrow;
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(point, tip);
  const QFontMetricsF metrics(p.font());
  const QSizeF size(metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
  QPointF topLeft(tip.x() - size.width() / 2, tip.y() - size.height() / 2);
  topLeft += QPointF(direction.x() * size.width() / 2, direction.y() * size.height() / 2);
  const QRectF box(topLeft, size);
  p.setBrush(qtColor(look.marksBackColor));
  p.drawRect(box);
  p.drawText(box, Qt::AlignCenter, text);
}

void paintPie(QPainter& p, const ChartModel& model, const ChartLayout& layout) {
  const ChartLook& look = model.look();
  const QRectF top(layout.centre.x - layout.radiusX, layout.centre.y - layout.radiusY, 2 * layout.radiusX,
                   2 * layout.radiusY);
  if (top.width() <= 0 || top.height() <= 0) return;
  const auto& points = model.points();
  // The rim below the top, drawn from the bottom up.
  for (int d = static_cast<int>(layout.depth); d > 0; --d) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto& slice = layout.slices[i];
      if (slice.sweep <= 0) continue;
      const QColor c = qtColor(points[i].color).darker(140);
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawPie(top.translated(0, d), static_cast<int>(slice.start * 16), static_cast<int>(std::ceil(slice.sweep * 16)));
    }
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& slice = layout.slices[i];
    if (slice.sweep <= 0) continue;
    const int start = static_cast<int>(std::lround(slice.start * 16));
    const int sweep = static_cast<int>(std::lround(slice.sweep * 16));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(qtColor(points[i].color));
    p.drawPie(top, start, sweep);
    if (look.usePatterns) {
      p.setBrush(QBrush(Qt::black, kPatterns[i % std::size(kPatterns)]));
      p.drawPie(top, start, sweep);
    }
  }
  if (!look.marksVisible) return;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& slice = layout.slices[i];
    if (slice.sweep <= 0) continue;
    const double middle = (slice.start + slice.sweep / 2) * std::numbers::pi / 180;
    const QPointF direction(std::cos(middle), -std::sin(middle));
    const QPointF edge(layout.centre.x + layout.radiusX * direction.x(),
                       layout.centre.y + layout.radiusY * direction.y());
    paintMark(p, look, QString::fromStdString(model.markText(static_cast<int>(i))), edge, direction);
  }
}

// The back wall, the grid and the value axis' labels.
void paintAxes(QPainter& p, const ChartModel& model, const ChartLayout& layout) {
  const QRectF plot = qt(layout.plot);
  const double d = layout.depth;
  const bool horizontal = model.kind() == SeriesKind::HorizontalBar;
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRect(plot.translated(d, -d));
  if (d > 0) {
    // The floor and the left wall in 3D.
    p.setBrush(QColor(224, 224, 224));
    p.drawPolygon(QPolygonF({plot.bottomLeft(), plot.bottomRight(), plot.bottomRight() + QPointF(d, -d),
                             plot.bottomLeft() + QPointF(d, -d)}));
    p.drawPolygon(QPolygonF({plot.topLeft(), plot.topLeft() + QPointF(d, -d), plot.bottomLeft() + QPointF(d, -d),
                             plot.bottomLeft()}));
  }
  const auto& axis = layout.axis;
  const double span = axis.maximum - axis.minimum;
  // Bars and lines draw a solid grid; columns a dotted one.
  const Qt::PenStyle gridStyle = model.kind() == SeriesKind::Bar ? Qt::DotLine : Qt::SolidLine;
  for (double v = axis.minimum; v <= axis.maximum + axis.step / 2; v += axis.step) {
    const QString text = QString::fromStdString(platform::charting::valueText(std::abs(v) < axis.step / 1e6 ? 0 : v));
    p.setPen(QPen(QColor(128, 128, 128), 1, gridStyle));
    if (horizontal) {
      const double x = plot.left() + (v - axis.minimum) / span * plot.width();
      p.drawLine(QPointF(x + d, plot.top() - d), QPointF(x + d, plot.bottom() - d));
      p.setPen(Qt::black);
      p.drawText(QRectF(x - 40, plot.bottom() + 2, 80, ChartLayout::kAxisLabelHeight), Qt::AlignHCenter | Qt::AlignTop,
                 text);
    } else {
      const double y = plot.bottom() - (v - axis.minimum) / span * plot.height();
      p.drawLine(QPointF(plot.left() + d, y - d), QPointF(plot.right() + d, y - d));
      p.setPen(Qt::black);
      p.drawText(QRectF(plot.left() - ChartLayout::kAxisLabelWidth, y - 8, ChartLayout::kAxisLabelWidth - 4, 16),
                 Qt::AlignRight | Qt::AlignVCenter, text);
    }
  }
  // The points' labels along the other axis.
  const auto& points = model.points();
  const double slot = points.empty() ? 0 : (horizontal ? plot.height() : plot.width()) / points.size();
  const QFontMetricsF metrics(p.font());
  p.setPen(Qt::black);
  for (std::size_t i = 0; i < layout.labelAnchors.size(); ++i) {
    const auto& anchor = layout.labelAnchors[i];
    if (horizontal) {
      const QString text = metrics.elidedText(QString::fromStdString(points[i].label), Qt::ElideRight, plot.left() - 4);
      p.drawText(QRectF(0, anchor.y - 8, anchor.x, 16), Qt::AlignRight | Qt::AlignVCenter, text);
    } else {
      const QString text = metrics.elidedText(QString::fromStdString(points[i].label), Qt::ElideRight, slot);
      p.drawText(QRectF(anchor.x - slot / 2, anchor.y, slot, ChartLayout::kAxisLabelHeight), Qt::AlignHCenter | Qt::AlignTop,
                 text);
    }
  }
}

void paintBars(QPainter& p, const ChartModel& model, const ChartLayout& layout) {
  const ChartLook& look = model.look();
  const double d = layout.depth;
  const auto& points = model.points();
  for (std::size_t i = 0; i < layout.bars.size(); ++i) {
    const QRectF bar = qt(layout.bars[i]);
    const QColor c = qtColor(points[i].color);
    p.setPen(QPen(Qt::black, 1));
    if (d > 0) {
      p.setBrush(sideColour(c, look));
      p.drawPolygon(QPolygonF({bar.topRight(), bar.topRight() + QPointF(d, -d), bar.bottomRight() + QPointF(d, -d),
                               bar.bottomRight()}));
      p.setBrush(c);
      p.drawPolygon(QPolygonF({bar.topLeft(), bar.topLeft() + QPointF(d, -d), bar.topRight() + QPointF(d, -d),
                               bar.topRight()}));
    }
    p.setBrush(c);
    p.drawRect(bar);
  }
  if (!look.marksVisible) return;
  const bool horizontal = model.kind() == SeriesKind::HorizontalBar;
  for (std::size_t i = 0; i < layout.bars.size(); ++i) {
    const QRectF bar = qt(layout.bars[i]);
    const bool negative = points[i].value < 0;
    const QString text = QString::fromStdString(model.markText(static_cast<int>(i)));
    if (horizontal)
      paintMark(p, look, text, negative ? QPointF(bar.left(), bar.center().y()) : QPointF(bar.right() + d / 2, bar.center().y() - d / 2),
                QPointF(negative ? -1 : 1, 0));
    else
      paintMark(p, look, text, negative ? QPointF(bar.center().x(), bar.bottom()) : QPointF(bar.center().x() + d / 2, bar.top() - d / 2),
                QPointF(0, negative ? 1 : -1));
  }
}

void paintLine(QPainter& p, const ChartModel& model, const ChartLayout& layout) {
  const ChartLook& look = model.look();
  const double d = layout.depth;
  const auto& points = model.points();
  const auto& v = layout.vertices;
  for (std::size_t i = 1; i < v.size(); ++i) {
    const QPointF a(v[i - 1].x, v[i - 1].y);
    const QPointF b(v[i].x, v[i].y);
    const QColor c = qtColor(points[i].color);
    if (d > 0) {
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(sideColour(c, look));
      p.drawPolygon(QPolygonF({a, a + QPointF(d, -d), b + QPointF(d, -d), b}));
    } else {
      p.setPen(QPen(c, 2));
      p.drawLine(a, b);
    }
  }
  if (!look.marksVisible) return;
  for (std::size_t i = 0; i < v.size(); ++i)
    paintMark(p, look, QString::fromStdString(model.markText(static_cast<int>(i))), QPointF(v[i].x + d / 2, v[i].y - d / 2),
              QPointF(0, -1));
}

void paintLegend(QPainter& p, const ChartModel& model, const ChartLayout& layout) {
  if (!layout.legendShown) return;
  const ChartLook& look = model.look();
  const QRectF box = qt(layout.legend);
  const double shadow = std::clamp(look.legendShadowSize, 0, 100);
  if (shadow > 0) p.fillRect(box.translated(shadow, shadow), qtColor(look.legendShadowColor));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(qtColor(look.legendColor));
  p.drawRect(box);
  const QFontMetricsF metrics(p.font());
  const auto& points = model.points();
  for (std::size_t i = 0; i < layout.legendRows.size(); ++i) {
    const QRectF row = qt(layout.legendRows[i]);
    const QRectF symbol(row.left() + 6, row.center().y() - ChartLayout::kLegendSymbol / 2 + 0.5, ChartLayout::kLegendSymbol,
                        ChartLayout::kLegendSymbol - 2);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(qtColor(points[i].color));
    p.drawRect(symbol);
    const QRectF text(symbol.right() + 5, row.top(), row.right() - symbol.right() - 6, row.height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               metrics.elidedText(QString::fromStdString(points[i].label), Qt::ElideRight, text.width()));
    if (look.dividingLinesVisible && i + 1 < layout.legendRows.size()) {
      p.setPen(QPen(qtColor(look.dividingLinesColor), 1));
      p.drawLine(QPointF(box.left(), row.bottom()), QPointF(box.right(), row.bottom()));
    }
  }
}

}  // namespace

void paintChart(QPainter& painter, const ChartModel& model, const QRectF& area) {
  painter.save();
  painter.translate(area.topLeft());
  painter.setClipRect(QRectF(0, 0, area.width(), area.height()));
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setFont(chartFont());
  const ChartLayout layout = platform::charting::layoutChart(model, area.width(), area.height());
  paintBackground(painter, model.look(), area.width(), area.height());
  if (model.kind() == SeriesKind::Pie) {
    paintPie(painter, model, layout);
  } else {
    paintAxes(painter, model, layout);
    if (model.kind() == SeriesKind::Line)
      paintLine(painter, model, layout);
    else
      paintBars(painter, model, layout);
  }
  paintLegend(painter, model, layout);
  painter.restore();
}

QImage chartImage(const ChartModel& model, int width, int height) {
  QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  paintChart(painter, model, QRectF(0, 0, width, height));
  painter.end();
  return image;
}

platform::charting::RasterImage rasterOf(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB888);
  platform::charting::RasterImage raster{image.width(), image.height(), {}};
  raster.rgb.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 3);
  for (int y = 0; y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    raster.rgb.insert(raster.rgb.end(), line, line + static_cast<std::ptrdiff_t>(image.width()) * 3);
  }
  return raster;
}

}  // namespace kvelbor::desktop
