/*
 * Paints a chart model with QPainter. paintChart computes the layout once from the model, the
 * area's size and the chart font's measures, then draws in a fixed order so that later parts cover
 * earlier ones: background, then either the pie or the back wall and grid with the line or bars,
 * then legend, then labels. Every position comes from the layout; these functions only choose
 * pens, brushes and shading. ChartTextMetrics measures with the very font the painter draws in, so
 * measured texts fit as drawn. chartImage renders into a white RGB32 image, and rasterOf copies an
 * image's pixels into packed RGB rows.
 */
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
#include "desktop/font_substitution.h"
#include "platform/charting/chart_layout.h"

namespace kvelbor::desktop {

namespace {

using platform::charting::ChartLayout;
using platform::charting::ChartLook;
using platform::charting::ChartModel;
using platform::charting::LabelKind;
using platform::charting::SeriesKind;

// Hatch brushes laid over pie slices when the look asks for patterns, picked by slice index and
// repeating after the seventh.
constexpr Qt::BrushStyle kPatterns[] = {Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
                                        Qt::HorPattern,   Qt::VerPattern,   Qt::Dense5Pattern};

// The plot's back wall, on which the bars and lines stand.
const QColor kPlotColour = Qt::white;

QRectF qt(const platform::charting::RectF& r) { return {r.left, r.top, r.width, r.height}; }

// With dark3D a side face is drawn at darker(150), its brightness divided by 1.5: a value of 210
// becomes 140.
QColor sideColour(const QColor& c, const ChartLook& look) { return look.dark3D ? c.darker(150) : c; }

// Arial at the pixel size the label metrics assume. Both ChartTextMetrics and paintChart use it,
// so measuring and drawing agree.
QFont chartFont() {
  platform::Font face;
  face.setName("Arial");
  QFont font = toQFont(face);
  font.setPixelSize(platform::charting::LabelMetrics::kFontPixels);
  return font;
}

void paintBackground(QPainter& p, const ChartLook& look, double w, double h) {
  if (look.gradientVisible) {
    // The gradient reaches its end colour at half the diagonal, that is at the corners: for 200 ×
    // 150 the radius is 125.
    QRadialGradient gradient(QPointF(w / 2, h / 2), std::hypot(w, h) / 2);
    gradient.setColorAt(0, qtColor(look.gradientStart));
    gradient.setColorAt(1, qtColor(look.gradientEnd));
    p.fillRect(QRectF(0, 0, w, h), gradient);
  } else {
    p.fillRect(QRectF(0, 0, w, h), qtColor(look.panelColor));
  }
  // The lowered inner bevel.
  p.setPen(QColor(128, 128, 128));
  // Grey on the top and left edges and white on the bottom and right ones, on the outermost pixel
  // rows and columns, with w−1 and h−1 as the last ones.
  p.drawLine(QPointF(0, 0), QPointF(w - 1, 0));
  p.drawLine(QPointF(0, 0), QPointF(0, h - 1));
  p.setPen(Qt::white);
  p.drawLine(QPointF(0, h - 1), QPointF(w - 1, h - 1));
  p.drawLine(QPointF(w - 1, 0), QPointF(w - 1, h - 1));
}

void paintPie(QPainter& p, const ChartModel& model, const ChartLayout& layout) {
  const ChartLook& look = model.look();
  const QRectF top(layout.centre.x - layout.radiusX, layout.centre.y - layout.radiusY, 2 * layout.radiusX,
                   2 * layout.radiusY);
  // A zero or negative radius leaves out the whole pie, rim included.
  if (top.width() <= 0 || top.height() <= 0) return;
  const auto& points = model.points();
  // The rim below the top, drawn from the bottom up.
  for (int d = static_cast<int>(layout.depth); d > 0; --d) {
    // Every slice is repainted at each offset d, from the layout's depth down to 1, each nearer
    // layer covering the one below it; with depth 0 no rim is drawn.
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto& slice = layout.slices[i];
      if (slice.sweep <= 0) continue;
      const QColor c = qtColor(points[i].color).darker(140);
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      // Qt takes angles in sixteenths of a degree. The sweep is rounded up, so neighbouring rim
      // pieces overlap instead of leaving a gap: 30.01° gives ceil(480.16) = 481.
      p.drawPie(top.translated(0, d), static_cast<int>(slice.start * 16), static_cast<int>(std::ceil(slice.sweep * 16)));
    }
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& slice = layout.slices[i];
    if (slice.sweep <= 0) continue;
    // The top face rounds start and sweep to the nearest sixteenth: 90.02° gives lround(1440.32) =
    // 1440.
    const int start = static_cast<int>(std::lround(slice.start * 16));
    const int sweep = static_cast<int>(std::lround(slice.sweep * 16));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(qtColor(points[i].color));
    p.drawPie(top, start, sweep);
    if (look.usePatterns) {
      // The hatch is drawn as a second pie over the colour fill; it paints only its black lines,
      // so the colour shows between them.
      p.setBrush(QBrush(Qt::black, kPatterns[i % std::size(kPatterns)]));
      p.drawPie(top, start, sweep);
    }
  }
}

// The back wall and the grid at every step of the value axis.
void paintAxes(QPainter& p, const ChartModel& model, const ChartLayout& layout) {
  const QRectF plot = qt(layout.plot);
  const double d = layout.depth;
  const bool horizontal = model.kind() == SeriesKind::HorizontalBar;
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(kPlotColour);
  // The back wall is the plot rectangle moved right and up by the depth, so at depth 0 it is the
  // plot itself.
  p.drawRect(plot.translated(d, -d));
  if (d > 0) {
    // The floor and the left wall in 3D.
    p.setBrush(QColor(224, 224, 224));
    // Each polygon joins a front edge of the plot to the matching edge of the back wall.
    p.drawPolygon(QPolygonF({plot.bottomLeft(), plot.bottomRight(), plot.bottomRight() + QPointF(d, -d),
                             plot.bottomLeft() + QPointF(d, -d)}));
    p.drawPolygon(QPolygonF({plot.topLeft(), plot.topLeft() + QPointF(d, -d), plot.bottomLeft() + QPointF(d, -d),
                             plot.bottomLeft()}));
  }
  // Bars and lines draw a solid grid; columns a dotted one.
  const Qt::PenStyle gridStyle = model.kind() == SeriesKind::Bar ? Qt::DotLine : Qt::SolidLine;
  p.setPen(QPen(QColor(128, 128, 128), 1, gridStyle));
  // Each tick is one coordinate along the value axis, an x for horizontal bars and a y otherwise.
  // The grid line is shifted by the depth, as the wall is.
  for (double at : layout.ticks) {
    if (horizontal)
      p.drawLine(QPointF(at + d, plot.top() - d), QPointF(at + d, plot.bottom() - d));
    else
      p.drawLine(QPointF(plot.left() + d, at - d), QPointF(plot.right() + d, at - d));
  }
}

void paintBars(QPainter& p, const ChartModel& model, const ChartLayout& layout) {
  const ChartLook& look = model.look();
  const double d = layout.depth;
  const auto& points = model.points();
  // Bar i takes the colour of point i, so points needs at least as many entries as layout.bars.
  for (std::size_t i = 0; i < layout.bars.size(); ++i) {
    const QRectF bar = qt(layout.bars[i]);
    const QColor c = qtColor(points[i].color);
    p.setPen(QPen(Qt::black, 1));
    // In 3D the right side face is drawn first, then the top face, and the front rectangle last
    // over both.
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
}

void paintLine(QPainter& p, const ChartModel& model, const ChartLayout& layout) {
  const ChartLook& look = model.look();
  const double d = layout.depth;
  const auto& points = model.points();
  const auto& v = layout.vertices;
  // Segment i runs from vertex i−1 to vertex i and takes point i's colour; fewer than two vertices
  // draw nothing.
  for (std::size_t i = 1; i < v.size(); ++i) {
    const QPointF a(v[i - 1].x, v[i - 1].y);
    const QPointF b(v[i].x, v[i].y);
    const QColor c = qtColor(points[i].color);
    if (d > 0) {
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(sideColour(c, look));
      // In 3D a segment becomes a ribbon: the quadrilateral between the segment and its copy
      // shifted by the depth.
      p.drawPolygon(QPolygonF({a, a + QPointF(d, -d), b + QPointF(d, -d), b}));
    } else {
      // A segment of the wall's own colour (the white of "Celkem") gets an
      // outline in the axis colour, so that it shows.
      if (c == kPlotColour) {
        p.setPen(QPen(Qt::black, 4));
        p.drawLine(a, b);
      }
      p.setPen(QPen(c, 2));
      p.drawLine(a, b);
    }
  }
}

void paintLegend(QPainter& p, const ChartModel& model, const ChartLayout& layout) {
  if (!layout.legendShown) return;
  const ChartLook& look = model.look();
  const QRectF box = qt(layout.legend);
  // The shadow is painted first, so the box covers all of it but the part that sticks out; a zero
  // width means no shadow.
  if (layout.legendShadow.width > 0) p.fillRect(qt(layout.legendShadow), qtColor(look.legendShadowColor));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(qtColor(look.legendColor));
  p.drawRect(box);
  const auto& points = model.points();
  for (std::size_t i = 0; i < layout.legendRows.size(); ++i) {
    const QRectF row = qt(layout.legendRows[i]);
    // The symbol is kLegendSymbol wide and 2 pixels less tall, 6 pixels in from the row's left
    // edge and centred on the row's middle.
    const QRectF symbol(row.left() + 6, row.center().y() - ChartLayout::kLegendSymbol / 2 + 0.5, ChartLayout::kLegendSymbol,
                        ChartLayout::kLegendSymbol - 2);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(qtColor(points[i].color));
    p.drawRect(symbol);
    // The text starts 5 pixels right of the symbol and its box ends 6 pixels before the row's
    // right edge; TextDontClip lets a longer text run past that.
    const QRectF text(symbol.right() + 5, row.top(), row.right() - symbol.right() - 6, row.height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
               QString::fromStdString(layout.legendTexts[i]));
    // A dividing line goes under every row but the last, across the whole width of the box.
    if (look.dividingLinesVisible && i + 1 < layout.legendRows.size()) {
      p.setPen(QPen(qtColor(look.dividingLinesColor), 1));
      p.drawLine(QPointF(box.left(), row.bottom()), QPointF(box.right(), row.bottom()));
    }
  }
}

// The labels: first the marks' leader lines, then every text over them.
void paintLabels(QPainter& p, const ChartModel& model, const ChartLayout& layout, double lineHeight) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  for (const auto& label : layout.labels) {
    if (label.leader.size() < 2) continue;
    QPolygonF line;
    for (const auto& point : label.leader) line << QPointF(point.x, point.y);
    p.drawPolyline(line);
  }
  const bool namesRight = model.kind() == SeriesKind::HorizontalBar;
  for (const auto& label : layout.labels) {
    QRectF box = qt(label.box);
    if (label.kind == LabelKind::Mark) {
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(qtColor(model.look().marksBackColor));
      p.drawRect(box);
      // A mark's text is drawn inside its box, kMarkPadding in from each side and 1 pixel in from
      // the top and bottom.
      box.adjust(ChartLayout::kMarkPadding, 1, -ChartLayout::kMarkPadding, -1);
    }
    const Qt::Alignment across =
        label.kind == LabelKind::Category && namesRight ? Qt::AlignRight : Qt::AlignHCenter;
    p.setPen(Qt::black);
    // Line k gets its own band, lineHeight tall, starting k line heights below the box top: with a
    // lineHeight of 15 the third line starts 30 below.
    for (std::size_t k = 0; k < label.lines.size(); ++k)
      p.drawText(QRectF(box.left(), box.top() + static_cast<double>(k) * lineHeight, box.width(), lineHeight),
                 across | Qt::AlignVCenter | Qt::TextDontClip, QString::fromStdString(label.lines[k]));
  }
}

}  // namespace

ChartTextMetrics::ChartTextMetrics() : metrics_(chartFont()) {}

double ChartTextMetrics::textWidth(std::string_view text) const {
  // The text is decoded as UTF-8, as QString::fromStdString does for the drawn texts, so a
  // measured width matches what is drawn.
  return metrics_.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

double ChartTextMetrics::lineHeight() const { return metrics_.height(); }

void paintChart(QPainter& painter, const ChartModel& model, const QRectF& area) {
  // save and restore bracket the translation, clip, antialiasing and font, so the caller's painter
  // is left as it was.
  painter.save();
  painter.translate(area.topLeft());
  painter.setClipRect(QRectF(0, 0, area.width(), area.height()));
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setFont(chartFont());
  const ChartTextMetrics metrics;
  // The layout is worked out afresh on every paint, from the area's current size.
  const ChartLayout layout = platform::charting::layoutChart(model, area.width(), area.height(), metrics);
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
  paintLabels(painter, model, layout, metrics.lineHeight());
  painter.restore();
}

QImage chartImage(const ChartModel& model, int width, int height) {
  // Each side is at least 1 pixel, so the image is never null; the area painted still has the
  // requested size.
  QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  paintChart(painter, model, QRectF(0, 0, width, height));
  painter.end();
  return image;
}

platform::charting::RasterImage rasterOf(const QImage& source) {
  // In RGB888 every pixel is three bytes, in the order red, green, blue.
  const QImage image = source.convertToFormat(QImage::Format_RGB888);
  platform::charting::RasterImage raster{image.width(), image.height(), {}};
  raster.rgb.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 3);
  for (int y = 0; y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    // The rows are copied one at a time, taking only width × 3 bytes, because scan lines are
    // padded to 4 bytes: a 3-pixel row holds 9 bytes of pixels but takes 12 in the image.
    raster.rgb.insert(raster.rgb.end(), line, line + static_cast<std::ptrdiff_t>(image.width()) * 3);
  }
  return raster;
}

}  // namespace kvelbor::desktop
