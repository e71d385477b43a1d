#include "desktop/report_painter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "desktop/control_mirror.h"
#include "desktop/font_substitution.h"
#include "desktop/mirrors/mirrors.h"

namespace kvelbor::desktop {

namespace {

class PagePainter {
 public:
  PagePainter(QPainter& painter, QPointF origin, double pixelsPerMm)
      : painter_(painter), origin_(origin), scale_(pixelsPerMm) {
    // On paper a clip costs more than a measurement; on screen the other way round.
    const QPaintEngine* engine = painter.paintEngine();
    measureBeforeClip_ = engine && engine->type() != QPaintEngine::Raster;
    // Qt sizes a font by the device's resolution; this brings a point back
    // to 1/72 inch of paper at the scale the page is drawn.
    const QPaintDevice* device = painter.device();
    const int dpi = device ? device->logicalDpiY() : 96;
    pointScale_ = scale_ * 25.4 / (dpi > 0 ? dpi : 96);
  }

  void operator()(const platform::FillRect& fill) { painter_.fillRect(rect(fill.rect), qtColor(fill.color)); }

  // A rule is a whole number of device pixels thick, however it falls
  // between them, so that rules of one width look alike at every place and
  // zoom. A rule along an axis is filled as the pixels it covers, its square
  // ends included.
  void operator()(const platform::LineSegment& line) {
    const double thickness = std::max(1.0, std::round(line.width * scale_));
    const QPointF a = point(line.x1, line.y1);
    const QPointF b = point(line.x2, line.y2);
    if (a.y() == b.y() || a.x() == b.x()) {
      const double half = thickness / 2;
      const double left = std::round(std::min(a.x(), b.x()) - half);
      const double top = std::round(std::min(a.y(), b.y()) - half);
      const double right = std::max(left + thickness, std::round(std::max(a.x(), b.x()) + half));
      const double bottom = std::max(top + thickness, std::round(std::max(a.y(), b.y()) + half));
      painter_.fillRect(QRectF(left, top, right - left, bottom - top), qtColor(line.color));
      return;
    }
    QPen pen(qtColor(line.color));
    pen.setWidthF(thickness);
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    textPen_ = false;
    painter_.drawLine(a, b);
  }

  void operator()(const platform::TextRun& run) {
    const QRectF clip = rect(run.clip);
    if (clip.isEmpty()) return;
    useFont(run.font);
    const QRectF box = rect(run.rect);
    const QString text = QString::fromStdString(run.text);
    const int flags = static_cast<int>(qtAlignment(run.alignment) | Qt::AlignTop | Qt::TextSingleLine) |
                      Qt::TextDontClip;
    // Most texts lie inside their clip: they are drawn as they are. Only a
    // text that reaches beyond it is cut off there.
    if (measureBeforeClip_ && clip.contains(inked(box, text, run.alignment))) {
      painter_.drawText(box, flags, text);
      return;
    }
    painter_.save();
    painter_.setClipRect(clip, Qt::IntersectClip);
    painter_.drawText(box, flags, text);
    painter_.restore();
  }

 private:
  QPointF point(double x, double y) const { return origin_ + QPointF(x * scale_, y * scale_); }
  QRectF rect(const platform::MmRect& r) const {
    return QRectF(point(r.left, r.top), QSizeF(r.width * scale_, r.height * scale_));
  }
  // The font and pen of a text, set only when they differ from the last text's.
  void useFont(const platform::Font& font) {
    if (metrics_ && font == font_) {
      if (!textPen_) painter_.setPen(qtColor(font.color()));
      textPen_ = true;
      return;
    }
    QFont q = toQFont(font, 10);
    q.setPointSizeF(std::max(0.1, font.size() * pointScale_));
    painter_.setFont(q);
    painter_.setPen(qtColor(font.color()));
    textPen_ = true;
    metrics_.emplace(q, painter_.device());
    font_ = font;
  }
  // Where a text drawn at the top of box stands, by its advance and the font's height.
  QRectF inked(const QRectF& box, const QString& text, platform::Alignment alignment) const {
    const double width = metrics_->horizontalAdvance(text);
    double left = box.left();
    if (alignment == platform::Alignment::Right) left = box.right() - width;
    if (alignment == platform::Alignment::Center) left = box.left() + (box.width() - width) / 2;
    return QRectF(left, box.top(), width, metrics_->height());
  }

  QPainter& painter_;
  QPointF origin_;
  double scale_;
  double pointScale_ = 1;
  platform::Font font_;
  std::optional<QFontMetricsF> metrics_;
  bool textPen_ = false;  // the pen is the current font's colour
  bool measureBeforeClip_ = false;
};

// The area a primitive may draw on, in millimetres.
platform::MmRect reachOf(const platform::PagePrimitive& item) {
  if (const auto* fill = std::get_if<platform::FillRect>(&item)) return fill->rect;
  if (const auto* run = std::get_if<platform::TextRun>(&item)) return run->clip;
  const auto& line = std::get<platform::LineSegment>(item);
  const double pen = line.width;
  return {std::min(line.x1, line.x2) - pen, std::min(line.y1, line.y2) - pen, std::abs(line.x2 - line.x1) + 2 * pen,
          std::abs(line.y2 - line.y1) + 2 * pen};
}

}  // namespace

void paintReportPage(QPainter& painter, const platform::ReportPage& page, QPointF origin, double pixelsPerMm,
                     const QRectF& visible) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(QRectF(origin, QSizeF(page.width * pixelsPerMm, page.height * pixelsPerMm)), Qt::white);
  PagePainter draw(painter, origin, pixelsPerMm);
  // What lies wholly outside the visible part (with a pixel's margin) is left out.
  const QRectF shown = visible.adjusted(-1, -1, 1, 1);
  for (const platform::PagePrimitive& item : page.items) {
    if (!visible.isNull()) {
      const platform::MmRect r = reachOf(item);
      const QRectF reach(origin + QPointF(r.left * pixelsPerMm, r.top * pixelsPerMm),
                         QSizeF(std::max(r.width * pixelsPerMm, 1.0), std::max(r.height * pixelsPerMm, 1.0)));
      if (!shown.intersects(reach)) continue;
    }
    std::visit(draw, item);
  }
  painter.restore();
}

}  // namespace kvelbor::desktop
