/*
 * Turns one report band into page primitives in millimetres, appended to one vector. The band's
 * fill comes first, then each enabled label and shape, then the band's frame. Labels get their
 * lines from breakLines, through LineBreakCache when the context carries one. Every label and
 * shape line is clipped to the band rectangle. Frames and rectangle outlines go through frameLines
 * as axis-parallel segments.
 */
#include "platform/bands/band_renderer.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/bands/report_band.h"
#include "platform/bands/report_label.h"
#include "platform/bands/report_shape.h"
#include "platform/bands/text_metrics.h"

namespace kvelbor::platform {

namespace {

// Used when both the label's font size and the report font's size are 0 or less.
constexpr int kDefaultReportPoints = 10;
// Slack for rounding when deciding whether a line's bottom still fits inside the clip.
constexpr double kFitTolerance = 1e-6;

// Appends one primitive, constructed in place.
template <typename T>
void add(std::vector<PagePrimitive>& out, T item) {
  // std::in_place_type selects the alternative T, so the new element holds exactly T.
  out.emplace_back(std::in_place_type<T>, std::move(item));
}

// The part of an axis-parallel line inside clip, or nothing.
std::optional<LineSegment> clippedLine(LineSegment line, const MmRect& clip) {
  // Equal x means vertical; anything else is treated as horizontal at height y1. A vertical line
  // from y 5 to 40, clipped from 10 to 30, comes back from 10 to 30, with endpoints ordered top to
  // bottom.
  if (line.x1 == line.x2) {
    if (line.x1 < clip.left || line.x1 > clip.right()) return std::nullopt;
    const double a = std::max(std::min(line.y1, line.y2), clip.top);
    const double b = std::min(std::max(line.y1, line.y2), clip.bottom());
    // a > b means the line lies wholly outside the clip's span; a line that only touches an edge
    // is kept as a point.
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

// Hands each side of a frame around r that is on to draw: top, bottom, left, right.
template <typename Draw>
void frameLines(const ReportFrame& frame, const MmRect& r, Draw&& draw) {
  if (!frame.any()) return;
  const double w = reportPx(frame.width);
  if (frame.top) draw(LineSegment{r.left, r.top, r.right(), r.top, frame.color, w});
  if (frame.bottom) draw(LineSegment{r.left, r.bottom(), r.right(), r.bottom(), frame.color, w});
  if (frame.left) draw(LineSegment{r.left, r.top, r.left, r.bottom(), frame.color, w});
  if (frame.right) draw(LineSegment{r.right(), r.top, r.right(), r.bottom(), frame.color, w});
}

void addClipped(std::vector<PagePrimitive>& out, const LineSegment& line, const MmRect& clip) {
  if (auto inside = clippedLine(line, clip)) add(out, *inside);
}

// Whether text prints as one line whatever the box: no line break in it and,
// with word wrap, no blank to break at.
bool singleLine(std::string_view text, bool wordWrap) {
  // With word wrap a blank is a break point, so "A B" goes through line breaking when wrapped but
  // stays one line when not.
  return text.find_first_of(wordWrap ? std::string_view("\r\n ") : std::string_view("\r\n")) ==
         std::string_view::npos;
}

void renderLabel(const ReportLabel& label, const MmRect& bandRect, const BandPrintContext& context,
                 std::vector<PagePrimitive>& out) {
  const TextMetrics& metrics = *context.metrics;
  // A size of 0 takes the report font's size.
  std::optional<Font> resized;
  // The size is replaced on a copy, so the label's own font is left unchanged.
  if (label.font().size() <= 0) {
    resized = label.font();
    resized->setSize(context.reportFont.size() > 0 ? context.reportFont.size() : kDefaultReportPoints);
  }
  const Font& font = resized ? *resized : label.font();
  std::string text = label.printedText(context.pageNumber, context.today);
  // An auto-sized label never wraps, since its width comes from its text.
  const bool wrap = label.wordWrap() && !label.autoSize();

  // The lines: the text itself when it cannot break, else as broken before or now.
  std::vector<std::string> broken;
  const std::vector<std::string>* lines = &broken;
  // Empty text gives no lines: `whole` is false and `broken` stays empty. A fixed-size label with
  // empty text still gets its fill and frame.
  const bool whole = !text.empty() && singleLine(text, wrap);
  if (!whole && !text.empty()) {
    if (context.lineBreaks)
      lines = &context.lineBreaks->lines(label, text, label.width(), wrap, font, metrics);
    else
      broken = breakLines(text, label.width(), wrap, font, metrics);
  }
  const std::size_t lineCount = whole ? 1 : lines->size();
  auto lineText = [&](std::size_t i) -> const std::string& { return whole ? text : (*lines)[i]; };

  double width = label.width();
  if (label.autoSize()) {
    width = 0;
    // The auto width is the widest line. With no lines it stays 0, and the return below drops even
    // the fill and frame.
    for (std::size_t i = 0; i < lineCount; ++i) width = std::max(width, metrics.textWidth(font, lineText(i)));
  }
  if (width <= 0) return;
  double left = label.left();
  // Band alignment ignores label.left(); a 40 mm label centred in a 190 mm band starts at 75.
  if (label.alignToBand()) {
    switch (label.alignment()) {
      case Alignment::Left: left = 0; break;
      case Alignment::Center: left = (bandRect.width - width) / 2; break;
      case Alignment::Right: left = bandRect.width - width; break;
    }
  }
  const MmRect rect{bandRect.left + left, bandRect.top + label.top(), width, label.height()};
  const MmRect clip = rect.intersected(bandRect);
  // Only the part of the label inside the band is filled.
  if (!label.transparent() && !clip.empty()) add(out, FillRect{clip, label.color()});

  // An auto-sized label is cut off only by its band, since its size came from the text.
  const MmRect textClip = label.autoSize() ? bandRect : clip;
  const double lineHeight = lineCount > 0 ? metrics.lineHeight(font) : 0;
  for (std::size_t i = 0; i < lineCount; ++i) {
    const double lineTop = rect.top + lineHeight * static_cast<double>(i);
    // Lines below the first print only where they fit whole.
    if (lineTop >= textClip.bottom() || (i > 0 && lineTop + lineHeight > textClip.bottom() + kFitTolerance)) break;
    // An empty line still takes its height but emits no run.
    if (lineText(i).empty() || textClip.empty()) continue;
    // Each run carries its whole line box and the clip separately. A single-line text is used only
    // once, so it is moved.
    out.emplace_back(std::in_place_type<TextRun>, MmRect{rect.left, lineTop, rect.width, lineHeight}, textClip,
                     whole ? std::move(text) : lineText(i), font, label.alignment());
  }
  // The frame comes after the text and is clipped to the band, not to the label's clip.
  frameLines(label.frame(), rect, [&](const LineSegment& line) { addClipped(out, line, bandRect); });
}

void renderShape(const ReportShape& shape, const MmRect& bandRect, std::vector<PagePrimitive>& out) {
  // Shape coordinates are relative to the band's top-left corner.
  const MmRect r{bandRect.left + shape.left(), bandRect.top + shape.top(), shape.width(), shape.height()};
  const double w = reportPx(shape.penWidth());
  switch (shape.kind()) {
    case ReportShapeKind::VerticalLine: {
      // The line runs down the middle of the shape's box: left 10 and width 4 put it at x 12 from
      // the band's left.
      const double x = r.left + r.width / 2;
      addClipped(out, {x, r.top, x, r.bottom(), shape.penColor(), w}, bandRect);
      break;
    }
    case ReportShapeKind::HorizontalLine: {
      const double y = r.top + r.height / 2;
      addClipped(out, {r.left, y, r.right(), y, shape.penColor(), w}, bandRect);
      break;
    }
    case ReportShapeKind::Rectangle: {
      // A rectangle is four frame sides in the pen's colour and width, each clipped to the band,
      // with no fill.
      ReportFrame outline;
      outline.setAll(true);
      outline.color = shape.penColor();
      outline.width = shape.penWidth();
      frameLines(outline, r, [&](const LineSegment& line) { addClipped(out, line, bandRect); });
      break;
    }
  }
}

}  // namespace

const std::vector<std::string>& LineBreakCache::lines(const ReportLabel& label, std::string_view text, double width,
                                                      bool wordWrap, const Font& font, const TextMetrics& metrics) {
  // Entries are keyed by the label's address and hold only its latest text. Any change of metrics
  // object, text, width, wrap or font recomputes the lines; otherwise the stored lines are
  // returned.
  Entry& entry = entries_[&label];
  if (entry.metrics != &metrics || entry.text != text || entry.width != width || entry.wordWrap != wordWrap ||
      !(entry.font == font)) {
    entry.lines = breakLines(text, width, wordWrap, font, metrics);
    entry.text.assign(text);
    entry.width = width;
    entry.wordWrap = wordWrap;
    entry.font = font;
    entry.metrics = &metrics;
  }
  return entry.lines;
}

void renderFrame(const ReportFrame& frame, const MmRect& rect, std::vector<PagePrimitive>& out) {
  // Lines here are added unclipped, unlike those of labels and shapes.
  frameLines(frame, rect, [&](const LineSegment& line) { add(out, line); });
}

void renderBand(const ReportBand& band, double left, double top, double width, const BandPrintContext& context,
                std::vector<PagePrimitive>& out) {
  const MmRect bandRect{left, top, width, band.height()};
  if (!bandRect.empty()) add(out, FillRect{bandRect, band.color()});
  // Components that are neither labels nor shapes are skipped.
  for (const auto& component : band.components()) {
    if (const auto* label = dynamic_cast<const ReportLabel*>(component.get())) {
      if (label->enabled()) renderLabel(*label, bandRect, context, out);
    } else if (const auto* shape = dynamic_cast<const ReportShape*>(component.get())) {
      if (shape->enabled()) renderShape(*shape, bandRect, out);
    }
  }
  // The band's frame is added last, after every component.
  renderFrame(band.frame(), bandRect, out);
}

}  // namespace kvelbor::platform
