#include "desktop/report_painter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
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
    // Qt sizes a font by the device's resolution; this brings a point back
    // to 1/72 inch of paper at the scale the page is drawn.
    const QPaintDevice* device = painter.device();
    const int dpi = device ? device->logicalDpiY() : 96;
    pointScale_ = scale_ * 25.4 / (dpi > 0 ? dpi : 96);
  }

  void operator()(const platform::FillRect& fill) const { painter_.fillRect(rect(fill.rect), qtColor(fill.color)); }

  void operator()(const platform::LineSegment& line) const {
    QPen pen(qtColor(line.color));
    pen.setWidthF(std::max(1.0, line.width * scale_));
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    painter_.drawLine(point(line.x1, line.y1), point(line.x2, line.y2));
  }

  void operator()(const platform::TextRun& run) const {
    const QRectF clip = rect(run.clip);
    if (clip.isEmpty()) return;
    QFont font = toQFont(run.font, 10);
    font.setPointSizeF(std::max(0.1, run.font.size() * pointScale_));
    painter_.save();
    painter_.setClipRect(clip, Qt::IntersectClip);
    painter_.setFont(font);
    painter_.setPen(qtColor(run.font.color()));
    painter_.drawText(rect(run.rect), static_cast<int>(qtAlignment(run.alignment) | Qt::AlignTop | Qt::TextSingleLine) | Qt::TextDontClip,
                      QString::fromStdString(run.text));
    painter_.restore();
  }

 private:
  QPointF point(double x, double y) const { return origin_ + QPointF(x * scale_, y * scale_); }
  QRectF rect(const platform::MmRect& r) const {
    return QRectF(point(r.left, r.top), QSizeF(r.width * scale_, r.height * scale_));
  }

  QPainter& painter_;
  QPointF origin_;
  double scale_;
  double pointScale_ = 1;
};

}  // namespace

void paintReportPage(QPainter& painter, const platform::ReportPage& page, QPointF origin, double pixelsPerMm) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(QRectF(origin, QSizeF(page.width * pixelsPerMm, page.height * pixelsPerMm)), Qt::white);
  const PagePainter draw(painter, origin, pixelsPerMm);
  for (const platform::PagePrimitive& item : page.items) std::visit(draw, item);
  painter.restore();
}

}  // namespace kvelbor::desktop
