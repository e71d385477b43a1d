#include "platform/charting/chart_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvelbor::platform::charting {

namespace {

// Characters of a UTF-8 text (continuation bytes do not count).
std::size_t characters(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

double widestLabel(const ChartModel& model) {
  std::size_t widest = 0;
  for (const ChartPoint& point : model.points()) widest = std::max(widest, characters(point.label));
  return static_cast<double>(widest) * ChartLayout::kCharWidth;
}

// Places the legend and returns the area left for the plot.
RectF placeLegend(const ChartModel& model, double width, double height, ChartLayout& layout) {
  constexpr double m = ChartLayout::kMargin;
  RectF area{m, m, std::max(0.0, width - 2 * m), std::max(0.0, height - 2 * m)};
  const ChartLook& look = model.look();
  if (!look.showInLegend || model.count() == 0) return area;
  layout.legendShown = true;
  const double itemWidth = widestLabel(model) + ChartLayout::kLegendSymbol + 20;
  const auto n = static_cast<int>(model.count());
  int columns = 1;
  if (look.legendAlignment == LegendAlignment::Top || look.legendAlignment == LegendAlignment::Bottom)
    columns = std::clamp(static_cast<int>(area.width / itemWidth), 1, n);
  const int rows = (n + columns - 1) / columns;
  const double legendWidth = std::min(area.width, columns * itemWidth);
  const double legendHeight = std::min(area.height, rows * ChartLayout::kLegendRow + 8);
  RectF& legend = layout.legend;
  legend.width = legendWidth;
  legend.height = legendHeight;
  switch (look.legendAlignment) {
    case LegendAlignment::Right:
      legend.left = area.right() - legendWidth;
      legend.top = area.top + std::max(0.0, (area.height - legendHeight) / 2);
      area.width = std::max(0.0, legend.left - m - area.left);
      break;
    case LegendAlignment::Left:
      legend.left = area.left;
      legend.top = area.top + std::max(0.0, (area.height - legendHeight) / 2);
      area.left = legend.right() + m;
      area.width = std::max(0.0, width - m - area.left);
      break;
    case LegendAlignment::Top:
      legend.left = area.left + (area.width - legendWidth) / 2;
      legend.top = area.top;
      area.top = legend.bottom() + m;
      area.height = std::max(0.0, height - m - area.top);
      break;
    case LegendAlignment::Bottom:
      legend.left = area.left + (area.width - legendWidth) / 2;
      legend.top = area.bottom() - legendHeight;
      area.height = std::max(0.0, legend.top - m - area.top);
      break;
  }
  for (int i = 0; i < n; ++i) {
    const int column = i % columns;
    const int row = i / columns;
    layout.legendRows.push_back({legend.left + column * itemWidth, legend.top + 4 + row * ChartLayout::kLegendRow,
                                 itemWidth, ChartLayout::kLegendRow});
  }
  return area;
}

void placePie(const ChartModel& model, const RectF& area, ChartLayout& layout) {
  const ChartLook& look = model.look();
  const double room = look.marksVisible ? ChartLayout::kMarkRoom : 4;
  layout.depth = look.view3D ? ChartLayout::kDepth : 0;
  const double usableWidth = std::max(0.0, area.width - 2 * room);
  const double usableHeight = std::max(0.0, area.height - 2 * room - layout.depth);
  layout.radiusX = usableWidth / 2;
  layout.radiusY = usableHeight / 2;
  if (look.circled) layout.radiusX = layout.radiusY = std::min(layout.radiusX, layout.radiusY);
  layout.centre = {area.left + area.width / 2, area.top + room + usableHeight / 2};
  layout.plot = area;

  double total = 0;
  for (const ChartPoint& point : model.points()) total += std::fabs(point.value);
  double start = 90;  // the first slice begins at twelve o'clock
  for (const ChartPoint& point : model.points()) {
    const double sweep = total > 0 ? 360.0 * std::fabs(point.value) / total : 0.0;
    layout.slices.push_back({start - sweep, sweep});  // clockwise
    start -= sweep;
  }
}

void placeSeries(const ChartModel& model, const RectF& area, ChartLayout& layout) {
  const ChartLook& look = model.look();
  layout.depth = look.view3D ? ChartLayout::kDepth : 0;
  layout.axis = valueAxis(model.points());
  const bool horizontal = model.kind() == SeriesKind::HorizontalBar;
  RectF plot = area;
  const double labelWidth =
      horizontal ? std::min(area.width * 0.4, widestLabel(model) + 8) : ChartLayout::kAxisLabelWidth;
  plot.left += labelWidth;
  plot.width -= labelWidth + layout.depth;
  plot.top += layout.depth;
  plot.height -= layout.depth + ChartLayout::kAxisLabelHeight;
  plot.width = std::max(0.0, plot.width);
  plot.height = std::max(0.0, plot.height);
  layout.plot = plot;

  const ValueAxis& axis = layout.axis;
  const double span = axis.maximum - axis.minimum;
  const auto n = static_cast<double>(model.count());
  if (n == 0) return;
  const double slot = (horizontal ? plot.height : plot.width) / n;
  for (std::size_t i = 0; i < model.count(); ++i) {
    const double value = model.points()[i].value;
    const double slotStart = static_cast<double>(i) * slot;
    if (horizontal) {
      const double zero = plot.left + (0 - axis.minimum) / span * plot.width;
      const double end = plot.left + (value - axis.minimum) / span * plot.width;
      layout.bars.push_back({std::min(zero, end), plot.top + slotStart + slot * 0.15, std::fabs(end - zero), slot * 0.7});
      layout.labelAnchors.push_back({plot.left - 4, plot.top + slotStart + slot / 2});
    } else {
      const double zero = plot.bottom() - (0 - axis.minimum) / span * plot.height;
      const double end = plot.bottom() - (value - axis.minimum) / span * plot.height;
      const double x = plot.left + slotStart;
      if (model.kind() == SeriesKind::Bar)
        layout.bars.push_back({x + slot * 0.15, std::min(zero, end), slot * 0.7, std::fabs(end - zero)});
      else
        layout.vertices.push_back({x + slot / 2, end});
      layout.labelAnchors.push_back({x + slot / 2, plot.bottom() + 2});
    }
  }
}

double distance(PointF a, double x, double y) { return std::hypot(a.x - x, a.y - y); }

}  // namespace

ValueAxis valueAxis(const std::vector<ChartPoint>& points) {
  double low = 0;
  double high = 0;
  for (const ChartPoint& point : points) {
    if (!std::isfinite(point.value)) continue;
    low = std::min(low, point.value);
    high = std::max(high, point.value);
  }
  if (high - low <= 0) high = low + 1;
  const double rough = (high - low) / 5;
  const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
  const double norm = rough / magnitude;
  const double step = (norm <= 1 ? 1 : norm <= 2 ? 2 : norm <= 5 ? 5 : 10) * magnitude;
  return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

ChartLayout layoutChart(const ChartModel& model, double width, double height) {
  ChartLayout layout;
  const RectF area = placeLegend(model, width, height, layout);
  if (model.kind() == SeriesKind::Pie)
    placePie(model, area, layout);
  else
    placeSeries(model, area, layout);
  return layout;
}

int pointAt(const ChartModel& model, double width, double height, double x, double y) {
  const ChartLayout layout = layoutChart(model, width, height);
  switch (model.kind()) {
    case SeriesKind::Pie: {
      if (layout.radiusX <= 0 || layout.radiusY <= 0) return -1;
      const double dx = (x - layout.centre.x) / layout.radiusX;
      const double dy = (y - layout.centre.y) / layout.radiusY;
      if (dx * dx + dy * dy > 1) return -1;
      double angle = std::atan2(-dy, dx) * 180 / std::numbers::pi;
      for (std::size_t i = 0; i < layout.slices.size(); ++i) {
        const Slice& slice = layout.slices[i];
        if (slice.sweep <= 0) continue;
        // The angle brought into the slice's turn.
        double a = angle;
        while (a < slice.start) a += 360;
        while (a >= slice.start + 360) a -= 360;
        if (a < slice.start + slice.sweep) return static_cast<int>(i);
      }
      return -1;
    }
    case SeriesKind::Bar:
    case SeriesKind::HorizontalBar:
      for (std::size_t i = 0; i < layout.bars.size(); ++i) {
        const RectF& front = layout.bars[i];
        if (front.contains(x, y)) return static_cast<int>(i);
        if (layout.depth <= 0) continue;
        // The slanted top and side of a 3D bar belong to it too.
        const double up = front.top - y;
        const bool onTop = up >= 0 && up <= layout.depth && x - up >= front.left && x - up < front.right();
        const double over = x - front.right();
        const bool onSide = over >= 0 && over <= layout.depth && y + over >= front.top && y + over < front.bottom();
        if (onTop || onSide) return static_cast<int>(i);
      }
      return -1;
    case SeriesKind::Line:
      for (std::size_t i = 0; i < layout.vertices.size(); ++i)
        if (distance(layout.vertices[i], x, y) <= 6) return static_cast<int>(i);
      return -1;
  }
  return -1;
}

}  // namespace kvelbor::platform::charting
