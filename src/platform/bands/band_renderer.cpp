#include "platform/bands/band_renderer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/bands/report_band.h"
#include "platform/bands/report_label.h"
#include "platform/bands/report_shape.h"
#include "platform/bands/text_metrics.h"

namespace kvelbor::platform {

namespace {

constexpr int kDefaultReportPoints = 10;
constexpr double kFitTolerance = 1e-6;

// Appends one primitive, constructed in place.
template <typename T>
void add(std::vector<PagePrimitive>& out, T item) {
  out.emplace_back(std::in_place_type<T>, std::move(item));
}

// The part of an axis-parallel line inside clip, or nothing.
std::optional<LineSegment> clippedLine(LineSegment line, const MmRect& clip) {
  if (line.x1 == line.x2) {
    if (line.x1 < clip.left || line.x1 > clip.right()) return std::nullopt;
    const double a = std::max(std::min(line.y1, line.y2), clip.top);
    const double b = std::min(std::max(line.y1, line.y2), clip.bottom());
    if (a > b) return std::nullopt;
    line.y1 = a;
    line.y2 = b;
  } else {
    if (line.y1 < clip.top || line.y1 > clip.bottom()) return std::nullopt;
    const double a = std::max(std::min(line.x1, line.x2), clip.left);
    const double b = std::min(std::max(line.x1, line.x2), clip.right());
    if (a > b) return std::nullopt;
    line.x1 = a;
    line.x2 = b;
  }
  return line;
}

std::vector<LineSegment> frameLines(const ReportFrame& frame, const MmRect& r) {
  const double w = reportPx(frame.width);
  std::vector<LineSegment> out;
  if (frame.top) out.push_back({r.left, r.top, r.right(), r.top, frame.color, w});
  if (frame.bottom) out.push_back({r.left, r.bottom(), r.right(), r.bottom(), frame.color, w});
  if (frame.left) out.push_back({r.left, r.top, r.left, r.bottom(), frame.color, w});
  if (frame.right) out.push_back({r.right(), r.top, r.right(), r.bottom(), frame.color, w});
  return out;
}

// The font a label prints with: a size of 0 takes the report font's size.
Font printFont(const Font& font, const Font& reportFont) {
  Font f = font;
  if (f.size() <= 0) f.setSize(reportFont.size() > 0 ? reportFont.size() : kDefaultReportPoints);
  return f;
}

void renderLabel(const ReportLabel& label, const MmRect& bandRect, const BandPrintContext& context,
                 std::vector<PagePrimitive>& out) {
  const TextMetrics& metrics = *context.metrics;
  const Font font = printFont(label.font(), context.reportFont);
  const std::string text = label.printedText(context.pageNumber, context.today);
  const bool wrap = label.wordWrap() && !label.autoSize();
  std::vector<std::string> lines = breakLines(text, label.width(), wrap, font, metrics);

  double width = label.width();
  if (label.autoSize()) {
    width = 0;
    for (const std::string& line : lines) width = std::max(width, metrics.textWidth(font, line));
  }
  if (width <= 0) return;
  double left = label.left();
  if (label.alignToBand()) {
    switch (label.alignment()) {
      case Alignment::Left: left = 0; break;
      case Alignment::Center: left = (bandRect.width - width) / 2; break;
      case Alignment::Right: left = bandRect.width - width; break;
    }
  }
  const MmRect rect{bandRect.left + left, bandRect.top + label.top(), width, label.height()};
  const MmRect clip = rect.intersected(bandRect);
  if (!label.transparent() && !clip.empty()) add(out, FillRect{clip, label.color()});

  // An auto-sized label is cut off only by its band, since its size came from the text.
  const MmRect textClip = label.autoSize() ? bandRect : clip;
  const double lineHeight = metrics.lineHeight(font);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double lineTop = rect.top + lineHeight * static_cast<double>(i);
    // Lines below the first print only where they fit whole.
    if (lineTop >= textClip.bottom() || (i > 0 && lineTop + lineHeight > textClip.bottom() + kFitTolerance)) break;
    if (lines[i].empty() || textClip.empty()) continue;
    add(out, TextRun{{rect.left, lineTop, rect.width, lineHeight}, textClip, std::move(lines[i]), font,
                     label.alignment()});
  }
  for (const LineSegment& line : frameLines(label.frame(), rect))
    if (auto inside = clippedLine(line, bandRect)) add(out, *inside);
}

void renderShape(const ReportShape& shape, const MmRect& bandRect, std::vector<PagePrimitive>& out) {
  const MmRect r{bandRect.left + shape.left(), bandRect.top + shape.top(), shape.width(), shape.height()};
  const double w = reportPx(shape.penWidth());
  std::vector<LineSegment> lines;
  switch (shape.kind()) {
    case ReportShapeKind::VerticalLine: {
      const double x = r.left + r.width / 2;
      lines.push_back({x, r.top, x, r.bottom(), shape.penColor(), w});
      break;
    }
    case ReportShapeKind::HorizontalLine: {
      const double y = r.top + r.height / 2;
      lines.push_back({r.left, y, r.right(), y, shape.penColor(), w});
      break;
    }
    case ReportShapeKind::Rectangle: {
      ReportFrame outline;
      outline.setAll(true);
      outline.color = shape.penColor();
      outline.width = shape.penWidth();
      lines = frameLines(outline, r);
      break;
    }
  }
  for (const LineSegment& line : lines)
    if (auto inside = clippedLine(line, bandRect)) add(out, *inside);
}

}  // namespace

void renderFrame(const ReportFrame& frame, const MmRect& rect, std::vector<PagePrimitive>& out) {
  for (const LineSegment& line : frameLines(frame, rect)) add(out, line);
}

void renderBand(const ReportBand& band, double left, double top, double width, const BandPrintContext& context,
                std::vector<PagePrimitive>& out) {
  const MmRect bandRect{left, top, width, band.height()};
  if (!bandRect.empty()) add(out, FillRect{bandRect, band.color()});
  for (const ReportItem* item : band.items()) {
    if (!item->enabled()) continue;
    if (const auto* label = dynamic_cast<const ReportLabel*>(item))
      renderLabel(*label, bandRect, context, out);
    else if (const auto* shape = dynamic_cast<const ReportShape*>(item))
      renderShape(*shape, bandRect, out);
  }
  renderFrame(band.frame(), bandRect, out);
}

}  // namespace kvelbor::platform
