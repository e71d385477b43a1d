#include "desktop/report_painter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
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
    // Qt sizes a font by the device's resolution; this brings a point back
    // to 1/72 inch of paper at the scale the page is drawn.
    const QPaintDevice* device = painter.device();
    const int dpi = device ? device->logicalDpiY() : 96;
    pointScale_ = scale_ * 25.4 / (dpi > 0 ? dpi : 96);
  }

  void operator()(const platform::FillRect& fill) { painter_.fillRect(rect(fill.rect), qtColor(fill.color)); }

  void operator()(const platform::LineSegment& line) {
    QPen pen(qtColor(line.color));
    pen.setWidthF(std::max(1.0, line.width * scale_));
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    textPen_ = false;
    painter_.drawLine(point(line.x1, line.y1), point(line.x2, line.y2));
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
    if (clip.contains(inked(box, text, run.alignment))) {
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
};

}  // namespace

void paintReportPage(QPainter& painter, const platform::ReportPage& page, QPointF origin, double pixelsPerMm) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(QRectF(origin, QSizeF(page.width * pixelsPerMm, page.height * pixelsPerMm)), Qt::white);
  PagePainter draw(painter, origin, pixelsPerMm);
  for (const platform::PagePrimitive& item : page.items) std::visit(draw, item);
  painter.restore();
}

}  // namespace kvelbor::desktop
