/*
 * Computes a ChartLayout in two stages: placeLegend takes the legend off the margined canvas and
 * returns the area left, then placePie or placeSeries fills that area with the plot, the shapes
 * and the labels. Pie marks sit in two columns beside the pie, are moved between sides when one is
 * full and are spread vertically by spreadColumn. Bar and line charts shorten the value axis so
 * the marks fit, thin out axis numbers that would overlap, and place the marks with a LabelPlacer
 * that already holds the numbers and names. pointAt reads the finished layout back to find the
 * shape under a position, the slanted faces of 3D bars included.
 */
#include "platform/charting/chart_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/charting/label_placement.h"

namespace kvelbor::platform::charting {

namespace {

constexpr double kPi = std::numbers::pi;

// Margins and the 3D depth follow the canvas, so a small picture keeps its
// proportions.
double marginFor(double width, double height) { return std::clamp(std::min(width, height) * 0.05, 2.0, 10.0); }
// Only 3D charts get depth: 6% of the shorter side, kept between 3 and 15; e.g. a 400 by 300
// canvas gives 18, clamped to 15.
double depthFor(const ChartLook& look, double width, double height) {
  return look.view3D ? std::clamp(std::min(width, height) * 0.06, 3.0, 15.0) : 0.0;
}

struct Mark {
  std::vector<std::string> lines;
  double width = 0;  // of the box
  double height = 0;
};

// A point's mark, on two lines when one would be wider than widest; a mark
// is never shortened.
Mark markOf(const ChartModel& model, int index, const LabelMetrics& metrics, double widest) {
  Mark mark;
  // The wrap width is widest less the padding on both sides, which the next line adds back to the
  // box.
  mark.lines = wrapLines(model.markText(index), widest - 2 * ChartLayout::kMarkPadding, metrics);
  mark.width = widestLine(mark.lines, metrics) + 2 * ChartLayout::kMarkPadding;
  // The box is at least one line high even when the text gives no lines, plus 2.
  mark.height = static_cast<double>(std::max<std::size_t>(1, mark.lines.size())) * metrics.lineHeight() + 2;
  return mark;
}

// The point of the box nearest to p.
PointF nearestOn(const RectF& box, PointF p) {
  // Clamping each coordinate on its own gives the nearest point of an axis-aligned box; a point
  // inside the box stays where it is.
  return {std::clamp(p.x, box.left, box.right()), std::clamp(p.y, box.top, box.bottom())};
}

// Builds a Mark-kind label for the point from its wrapped lines; the caller supplies the leader
// from the point's anchor to the box.
ChartLabel markLabel(int point, const Mark& mark, const RectF& box, std::vector<PointF> leader) {
  ChartLabel label;
  label.kind = LabelKind::Mark;
  label.point = point;
  label.lines = mark.lines;
  label.box = box;
  label.leader = std::move(leader);
  return label;
}

// Places the legend and returns the area left for the plot and the labels.
RectF placeLegend(const ChartModel& model, double width, double height, const LabelMetrics& metrics,
                  ChartLayout& layout) {
  // The margin comes off every side first; a canvas smaller than twice the margin leaves a
  // zero-sized area rather than a negative one.
  const double m = marginFor(width, height);
  RectF area{m, m, std::max(0.0, width - 2 * m), std::max(0.0, height - 2 * m)};
  const ChartLook& look = model.look();
  // Without a legend, or with no points, the whole margined area goes to the plot and legendShown
  // stays false.
  if (!look.showInLegend || model.count() == 0) return area;
  layout.legendShown = true;
  // The shadow is clamped to 0..100 and adds that much to the legend's outer width and height.
  const double shadow = std::clamp(look.legendShadowSize, 0, 100);
  // Item text starts after a 6 inset, the colour box and a 5 gap, i.e. 23 in.
  const double textLeft = 6 + ChartLayout::kLegendSymbol + 5;
  double widest = 0;
  // The widest name decides one item width shared by all items.
  for (const ChartPoint& point : model.points()) widest = std::max(widest, metrics.textWidth(point.label));
  const bool sideways = look.legendAlignment == LegendAlignment::Left || look.legendAlignment == LegendAlignment::Right;
  // Beside the plot the legend takes at most two fifths of the width.
  const double widestItem = std::max(textLeft + 8, sideways ? (width * 0.4 - shadow) : area.width - shadow);
  // An item is its text inset, the widest name and 8, capped by the room; e.g. a widest name of 50
  // gives 23 + 50 + 8 = 81.
  const double itemWidth = std::min(textLeft + widest + 8, widestItem);
  const auto n = static_cast<int>(model.count());
  int columns = 1;
  // Above or below the plot, items fill as many columns as fit across, at least one and at most
  // one per point; beside it the legend is a single column. E.g. width 300, no shadow, items 81
  // wide: 3 columns, so 7 points take 3 rows.
  if (!sideways) columns = std::clamp(static_cast<int>((area.width - shadow) / itemWidth), 1, n);
  const int rows = (n + columns - 1) / columns;
  const double legendWidth = columns * itemWidth;
  // The height is the rows times a row plus 8, cut to the area's height; rows that then do not fit
  // are left out below.
  const double legendHeight = std::min(std::max(0.0, area.height - shadow), rows * ChartLayout::kLegendRow + 8);
  RectF& legend = layout.legend;
  legend.width = legendWidth;
  legend.height = legendHeight;
  const double outerWidth = legendWidth + shadow;
  const double outerHeight = legendHeight + shadow;
  // Each alignment puts the legend against one side of the area and takes its outer size plus a
  // margin off that side; Left and Right centre it vertically, Top and Bottom horizontally.
  switch (look.legendAlignment) {
    case LegendAlignment::Right:
      legend.left = area.right() - outerWidth;
      legend.top = area.top + std::max(0.0, (area.height - outerHeight) / 2);
      area.width = std::max(0.0, legend.left - m - area.left);
      break;
    case LegendAlignment::Left:
      legend.left = area.left;
      legend.top = area.top + std::max(0.0, (area.height - outerHeight) / 2);
      area.left = legend.left + outerWidth + m;
      // Measured from the canvas width so the area still ends a margin before the right edge.
      area.width = std::max(0.0, width - m - area.left);
      break;
    case LegendAlignment::Top:
      legend.left = area.left + (area.width - outerWidth) / 2;
      legend.top = area.top;
      area.top = legend.top + outerHeight + m;
      area.height = std::max(0.0, height - m - area.top);
      break;
    case LegendAlignment::Bottom:
      legend.left = area.left + (area.width - outerWidth) / 2;
      legend.top = area.bottom() - outerHeight;
      area.height = std::max(0.0, legend.top - m - area.top);
      break;
  }
  // The shadow is the legend's box shifted down and right by the shadow size.
  if (shadow > 0) layout.legendShadow = {legend.left + shadow, legend.top + shadow, legendWidth, legendHeight};
  // Only rows whose whole height fits below the 4 top inset are shown; e.g. a height of 59 gives
  // (59 - 8) / 17 = 3 rows.
  const int shownRows = std::max(0, static_cast<int>((legendHeight - 8) / ChartLayout::kLegendRow));
  // Items fill row by row, left to right; legendRows and legendTexts stay parallel and hold fewer
  // entries than points when rows are cut off.
  for (int i = 0; i < n && i / columns < shownRows; ++i) {
    const RectF row{legend.left + (i % columns) * itemWidth, legend.top + 4 + (i / columns) * ChartLayout::kLegendRow,
                    itemWidth, ChartLayout::kLegendRow};
    layout.legendRows.push_back(row);
    // A name is shortened only to fit the item's text room, less 4.
    layout.legendTexts.push_back(
        elided(model.points()[static_cast<std::size_t>(i)].label, row.width - textLeft - 4, metrics));
  }
  return area;
}

// ---- Pie -------------------------------------------------------------------

struct PieMark {
  int point;
  Mark mark;
  double middle;  // the slice's middle angle in radians
  // The column the mark goes in; it starts as the side the slice's middle faces, with cos >= 0
  // counting as right.
  bool right;
};

void placePie(const ChartModel& model, const RectF& area, double depth, const LabelMetrics& metrics,
              ChartLayout& layout) {
  const ChartLook& look = model.look();
  layout.depth = depth;
  layout.plot = area;

  double total = 0;
  // Slices are sized by absolute value, so a negative value gets as big a slice as its positive;
  // with every value zero all sweeps are 0.
  for (const ChartPoint& point : model.points()) total += std::fabs(point.value);
  double start = 90;  // the first slice begins at twelve o'clock
  for (const ChartPoint& point : model.points()) {
    const double sweep = total > 0 ? 360.0 * std::fabs(point.value) / total : 0.0;
    // Each slice ends where the previous one started, so slices run clockwise from 90; e.g. values
    // 1 and 3 give slices {0, 90} and {-270, 270}.
    layout.slices.push_back({start - sweep, sweep});  // clockwise
    start -= sweep;
  }

  // The marks go in two columns, left and right of the pie; the pie keeps
  // at least a sixth of the room across, and a mark wider than what is left
  // beside it takes two lines.
  const double arm = ChartLayout::kMarkArrow + 4;
  // markRoom is half the area less the arm, 2 and a sixth of the shorter side; e.g. a 300 by 200
  // area gives 150 - 12 - 2 - 33.3, about 102.7.
  const double smallest = std::min(area.width, area.height) / 6;
  const double markRoom = std::max(1.0, area.width / 2 - arm - 2 - smallest);
  std::vector<PieMark> marks;
  if (look.marksVisible) {
    for (std::size_t i = 0; i < layout.slices.size(); ++i) {
      const Slice& slice = layout.slices[i];
      // Zero-sweep slices get no mark.
      if (slice.sweep <= 0) continue;
      // The middle angle in radians; slice {0, 90} gives 45 degrees, which faces right.
      const double middle = (slice.start + slice.sweep / 2) * kPi / 180;
      marks.push_back(
          {static_cast<int>(i), markOf(model, static_cast<int>(i), metrics, markRoom), middle, std::cos(middle) >= 0});
    }
  }
  // The height a column's marks need, each counted with a trailing gap.
  auto heightOf = [&](bool right) {
    double sum = 0;
    for (const PieMark& m : marks)
      if (m.right == right) sum += m.mark.height + ChartLayout::kGap;
    return sum;
  };
  // One gap more than the area's height, since the last mark's trailing gap needs no room.
  const double room = area.height + ChartLayout::kGap;
  // A side with more marks than it has room for hands those nearest to
  // twelve or six o'clock to the other side.
  for (bool fromRight : {true, false}) {
    // Moves the mark nearest vertical (smallest |cos|) to the other side, one at a time, until
    // this side fits; a height over room means this side has a mark, so nearest is set. The right
    // side is eased first.
    while (heightOf(fromRight) > room) {
      PieMark* nearest = nullptr;
      for (PieMark& m : marks)
        if (m.right == fromRight && (!nearest || std::fabs(std::cos(m.middle)) < std::fabs(std::cos(nearest->middle))))
          nearest = &m;
      // Stops rather than overfill the other side; marks still too many are dropped when the
      // columns are cut below.
      if (heightOf(!fromRight) + nearest->mark.height + ChartLayout::kGap > room) break;
      nearest->right = !fromRight;
    }
  }
  double widest = 0;
  for (const PieMark& m : marks) widest = std::max(widest, m.mark.width);
  // With marks each side keeps the arm, the widest mark and 2; without, just 4.
  const double side = marks.empty() ? 4 : arm + widest + 2;
  layout.radiusX = std::max(0.0, area.width / 2 - side);
  // The vertical radius leaves the 3D depth below the pie and 4 more.
  layout.radiusY = std::max(0.0, (area.height - depth) / 2 - 4);
  // A circled pie uses the smaller radius for both.
  if (look.circled) layout.radiusX = layout.radiusY = std::min(layout.radiusX, layout.radiusY);
  // The centre sits in the middle of the area above the depth strip at its bottom.
  layout.centre = {area.left + area.width / 2, area.top + (area.height - depth) / 2};

  for (bool right : {false, true}) {
    std::vector<const PieMark*> column;
    for (const PieMark& m : marks)
      if (m.right == right) column.push_back(&m);
    // The wished height is level with the slice's middle, half an arm outside the ellipse; the
    // upper half (sin > 0) gives a smaller y.
    auto wishedY = [&](const PieMark* m) {
      return layout.centre.y - (layout.radiusY + arm / 2) * std::sin(m->middle);
    };
    // Top to bottom by wish; stable_sort keeps point order among equal wishes.
    std::stable_sort(column.begin(), column.end(),
                     [&](const PieMark* a, const PieMark* b) { return wishedY(a) < wishedY(b); });
    // Those the side has no room for stay out.
    double used = 0;
    std::size_t fits = 0;
    // Only the leading marks in that order whose heights and gaps fit the room are kept, so a full
    // column loses its lowest marks.
    while (fits < column.size() && used + column[fits]->mark.height + ChartLayout::kGap <= room)
      used += column[fits++]->mark.height + ChartLayout::kGap;
    column.resize(fits);
    std::vector<double> wishes, heights;
    for (const PieMark* m : column) {
      wishes.push_back(wishedY(m));
      heights.push_back(m->mark.height);
    }
    // spreadColumn turns the wishes and heights into one top per kept mark, between the area's top
    // and bottom.
    const std::vector<double> tops = spreadColumn(wishes, heights, area.top, area.bottom());
    for (std::size_t k = 0; k < column.size(); ++k) {
      const PieMark& m = *column[k];
      // Right-hand boxes start an arm beyond the ellipse; left-hand ones end an arm before it.
      const double x = right ? layout.centre.x + layout.radiusX + arm : layout.centre.x - layout.radiusX - arm - m.mark.width;
      const RectF box{x, tops[k], m.mark.width, m.mark.height};
      // The leader runs from the slice's middle on the rim, 6 out to a knee, then to the middle of
      // the box's near edge.
      const PointF edge{layout.centre.x + layout.radiusX * std::cos(m.middle),
                        layout.centre.y - layout.radiusY * std::sin(m.middle)};
      const PointF knee{layout.centre.x + (layout.radiusX + 6) * std::cos(m.middle),
                        layout.centre.y - (layout.radiusY + 6) * std::sin(m.middle)};
      const PointF end{right ? box.left : box.right(), box.top + box.height / 2};
      layout.labels.push_back(markLabel(m.point, m.mark, box, {edge, knee, end}));
    }
  }
}

// ---- Bars and lines --------------------------------------------------------

// The value axis' numbers, each as it is drawn.
std::vector<std::pair<double, std::string>> axisNumbers(const ValueAxis& axis) {
  std::vector<std::pair<double, std::string>> numbers;
  // The step count is rounded so floating error cannot lose the last tick; e.g. 0 to 10 by 2.5
  // gives 4 steps and 5 numbers.
  const auto count = static_cast<int>(std::lround((axis.maximum - axis.minimum) / axis.step));
  // The step's own precision, so that sums of steps show no stray digits.
  const double unit = std::pow(10.0, std::floor(std::log10(axis.step)) - 2);
  for (int k = 0; k <= count; ++k) {
    double v = axis.minimum + k * axis.step;
    v = std::round(v / unit) * unit;
    // Values within a millionth of a step of zero print as 0, not as a tiny signed number.
    if (std::fabs(v) < axis.step / 1e6) v = 0;
    numbers.emplace_back(v, valueText(v));
  }
  return numbers;
}

// Lays out bars or a line.
ChartLayout placeSeries(const ChartModel& model, const RectF& area, double depth, const LabelMetrics& metrics,
                        const ChartLayout& legend) {
  // Starts from the legend's layout so its legend fields carry over.
  ChartLayout layout = legend;
  const ChartLook& look = model.look();
  const bool horizontal = model.kind() == SeriesKind::HorizontalBar;
  const auto& points = model.points();
  const auto n = static_cast<int>(points.size());
  const double d = depth;
  const double lh = metrics.lineHeight();
  layout.depth = d;
  layout.axis = valueAxis(points);
  const ValueAxis& axis = layout.axis;
  const auto numbers = axisNumbers(axis);
  double numberWidth = 0;
  // The widest number sets the room left of a vertical axis.
  for (const auto& [value, text] : numbers) numberWidth = std::max(numberWidth, metrics.textWidth(text));

  // The category names: how much room they take decides the plot.
  bool anyName = false;
  // Names are laid out only when at least one point has one.
  for (const ChartPoint& point : points) anyName = anyName || !point.label.empty();
  std::vector<std::vector<std::string>> names(static_cast<std::size_t>(n));
  bool staggered = false;  // every other name a row lower
  double namesTop = 0;     // from the plot's bottom to the first row of names
  double secondRow = 0;    // from the first row of names to the second
  RectF plot = area;
  if (horizontal) {
    double nameWidth = 0;
    if (anyName) {
      for (const ChartPoint& point : points) nameWidth = std::max(nameWidth, metrics.textWidth(point.label));
      // Names beside horizontal bars take at most 30% of the area's width.
      nameWidth = std::min(nameWidth, area.width * 0.3);
    }
    plot.left = area.left + (anyName ? nameWidth + 6 : 0);
    // The top leaves room for the 3D depth or half a line, whichever is larger.
    plot.top = area.top + std::max(d, lh / 2);
    // The numbers of a horizontal axis take one line under the plot, plus 2.
    const double bottom = area.bottom() - lh - 2;
    plot.height = std::max(0.0, bottom - plot.top);
    // The last number may reach half its width beyond its tick.
    plot.width = std::max(0.0, area.right() - std::max(d, numberWidth / 2) - plot.left);
    const double slot = n > 0 ? plot.height / n : 0;
    // A name gets as many lines as its slot holds, at most 2, and 0 when the slot is under a line
    // high.
    const int maxLines = std::clamp(static_cast<int>(slot / lh), 0, 2);
    for (int i = 0; i < n && anyName; ++i)
      names[static_cast<std::size_t>(i)] = fitLines(points[static_cast<std::size_t>(i)].label, nameWidth, maxLines, metrics);
  } else {
    plot.left = area.left + numberWidth + 6;
    // The right side keeps the depth free for the 3D faces.
    plot.width = std::max(0.0, area.right() - d - plot.left);
    plot.top = area.top + std::max(d, lh / 2);
    const double slot = n > 0 ? plot.width / n : 0;
    // Each name under its own point when it fits there on one or two lines;
    // else every other name a row lower, each with two points' width.
    for (int i = 0; i < n && anyName && !staggered; ++i)
      staggered = widestLine(wrapLines(points[static_cast<std::size_t>(i)].label, slot - ChartLayout::kGap, metrics),
                             metrics) > slot - ChartLayout::kGap;
    // Staggered names get two slots' width, less a gap; e.g. a 300-wide plot with 10 points gives
    // slot 30 and room 28, or 58 when staggered.
    const double room = (staggered ? 2 * slot : slot) - ChartLayout::kGap;
    std::size_t rowLines[2] = {0, 0};
    for (int i = 0; i < n && anyName; ++i) {
      auto& name = names[static_cast<std::size_t>(i)];
      name = fitLines(points[static_cast<std::size_t>(i)].label, room, 2, metrics);
      // rowLines keeps the most lines used in each row: when staggered, even points fill row 0 and
      // odd ones row 1, otherwise all fill row 0.
      std::size_t& lines = rowLines[staggered ? i % 2 : 0];
      lines = std::max(lines, name.size());
    }
    // Below the lowest number of the axis, which stands half a line under the plot.
    namesTop = lh / 2 + 2;
    // The second row starts below the first row's tallest name and a gap.
    secondRow = static_cast<double>(rowLines[0]) * lh + ChartLayout::kGap;
    // Without names the band is just the half line the lowest number reaches below the plot.
    const double band = rowLines[0] + rowLines[1] > 0
                            ? namesTop + secondRow + static_cast<double>(rowLines[1]) * lh
                            : lh / 2;
    plot.height = std::max(0.0, area.bottom() - band - plot.top);
  }
  layout.plot = plot;
  // A plot with no width or height gets no ticks, shapes or labels.
  if (plot.width <= 0 || plot.height <= 0) return layout;

  // Values run along u, which grows with the value: up or to the right.
  const double sign = horizontal ? 1 : -1;
  const double uLow = horizontal ? plot.left : -plot.bottom();
  const double uHigh = horizontal ? plot.right() : -plot.top;
  // Where the marks may lie along u.
  const double markLow = horizontal ? plot.left : -plot.bottom();
  // Marks may reach past the plot to the area's right or top edge, but not beyond the plot's left
  // or bottom.
  const double markHigh = horizontal ? area.right() : -area.top;
  std::vector<Mark> marks;
  // Marks wrap at 35% of the area's width beside horizontal bars and at a third of the plot's
  // width above vertical ones.
  if (look.marksVisible)
    for (int i = 0; i < n; ++i)
      marks.push_back(markOf(model, i, metrics, horizontal ? area.width * 0.35 : plot.width / 3));
  auto reach = [&](std::size_t i) {  // from a point to the far end of its mark
    // A positive point's anchor is shifted by half the depth, so its mark reaches that much
    // further.
    return ChartLayout::kMarkArrow + (horizontal ? marks[i].width : marks[i].height) + (points[i].value >= 0 ? d / 2 : 0);
  };
  // The axis gives way at either end where a mark would stand out.
  double from = uLow, to = uHigh;
  const double span = axis.maximum - axis.minimum;
  // u maps the axis minimum to from and the maximum to to; moving from and to together shortens
  // the axis.
  auto u = [&](double value) { return from + (value - axis.minimum) / span * (to - from); };
  // Each pass shortens the axis by the furthest overshoot at each end, then measures again since
  // the points have moved; at most 40 passes.
  for (int pass = 0; pass < 40 && !marks.empty(); ++pass) {
    double over = 0, under = 0;
    for (std::size_t i = 0; i < marks.size(); ++i) {
      if (points[i].value >= 0)
        over = std::max(over, u(points[i].value) + reach(i) - markHigh);
      else
        under = std::max(under, markLow - (u(points[i].value) - reach(i)));
    }
    // Overshoots of 0.01 or less count as fitting.
    if (over <= 0.01 && under <= 0.01) break;
    to -= std::max(0.0, over);
    from += std::max(0.0, under);
    // The axis keeps at least a third of its length; the marks then find room elsewhere.
    const double shortest = (uHigh - uLow) / 3;
    // Below a third of its length the axis is set back to exactly a third, the length returned to
    // each end in proportion to its overshoot, and the loop stops; e.g. over 30 and under 10 give
    // 75% back to the upper end.
    if (to - from < shortest) {
      const double back = shortest - (to - from);
      const double share = std::max(0.0, over) / (std::max(0.0, over) + std::max(0.0, under));
      to += back * share;
      from -= back * (1 - share);
      break;
    }
  }
  auto toScreen = [&](double value) { return sign * u(value); };

  // The axis' numbers, each beside its tick: every one, or where they would
  // not stand apart every second, third... counted from zero.
  for (const auto& number : numbers) layout.ticks.push_back(toScreen(number.first));
  std::vector<ChartLabel> labels;
  // Tries strides 1, 2, 3 and so on, keeping the first where each shown number's box, widened by 2
  // each side, clears the one before; numbers whose step count from zero is no multiple of the
  // stride are skipped, e.g. -5..10 by 2.5 at stride 2 shows -5, 0, 5 and 10.
  for (long long stride = 1; stride <= static_cast<long long>(numbers.size()); ++stride) {
    labels.clear();
    bool apart = true;
    for (std::size_t k = 0; k < numbers.size() && apart; ++k) {
      const auto& [value, text] = numbers[k];
      if (std::llround(value / axis.step) % stride != 0) continue;
      ChartLabel label;
      label.kind = LabelKind::Axis;
      label.value = value;
      label.at = toScreen(value);
      label.lines = {text};
      const double w = metrics.textWidth(text);
      // Horizontal-axis numbers are centred under their tick, vertical-axis ones centred beside
      // it, each kept inside the area.
      if (horizontal)
        label.box = {std::clamp(label.at - w / 2, area.left, area.right() - w), plot.bottom() + 2, w, lh};
      else
        label.box = {plot.left - 4 - w, std::clamp(label.at - lh / 2, area.top, area.bottom() - lh), w, lh};
      const RectF spaced{label.box.left - 2, label.box.top, label.box.width + 4, label.box.height};
      // Only neighbours are compared, as the numbers come in axis order.
      apart = labels.empty() || !labels.back().box.intersects(spaced);
      labels.push_back(label);
    }
    if (apart) break;
  }

  // The points' shapes and names.
  const double slot = (horizontal ? plot.height : plot.width) / std::max(1, n);
  const double zero = toScreen(std::clamp(0.0, axis.minimum, axis.maximum));
  std::vector<PointF> anchors;
  for (int i = 0; i < n; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const double value = points[index].value;
    const double end = toScreen(value);
    const double middle = (horizontal ? plot.top : plot.left) + (i + 0.5) * slot;
    const bool up = value >= 0;
    if (horizontal) {
      // A bar fills 70% of its slot, centred in it.
      const RectF bar{std::min(zero, end), middle - slot * 0.35, std::fabs(end - zero), slot * 0.7};
      layout.bars.push_back(bar);
      // A positive bar's anchor is its far end moved by half the depth, onto the middle of its 3D
      // top; a negative bar's anchor is its far end.
      anchors.push_back(up ? PointF{bar.right() + d / 2, middle - d / 2} : PointF{bar.left, middle});
    } else if (model.kind() == SeriesKind::Bar) {
      const RectF bar{middle - slot * 0.35, std::min(zero, end), slot * 0.7, std::fabs(end - zero)};
      layout.bars.push_back(bar);
      anchors.push_back(up ? PointF{middle + d / 2, bar.top - d / 2} : PointF{middle, bar.bottom()});
    } else {
      // A line point's vertex; its anchor shifts like a bar's for positive values.
      layout.vertices.push_back({middle, end});
      anchors.push_back(up ? PointF{middle + d / 2, end - d / 2} : PointF{middle, end});
    }
    const auto& lines = names[index];
    // Points whose names got no lines get no category label.
    if (lines.empty()) continue;
    ChartLabel label;
    label.kind = LabelKind::Category;
    label.point = i;
    label.lines = lines;
    const double w = widestLine(lines, metrics);
    const double h = static_cast<double>(lines.size()) * lh;
    // Vertical-chart names are centred under their slot and kept inside the area; when staggered,
    // odd points drop to the second row.
    if (horizontal)
      label.box = {plot.left - 6 - w, middle - h / 2, w, h};
    else
      label.box = {std::clamp(middle - w / 2, area.left, area.right() - w),
                   plot.bottom() + namesTop + (staggered && i % 2 == 1 ? secondRow : 0), w, h};
    labels.push_back(label);
  }

  // The marks, each as near its point as the others leave room.
  const RectF markRegion = horizontal ? RectF{markLow, area.top, area.right() - markLow, plot.bottom() - area.top}
                                      : RectF{plot.left, area.top, area.right() - plot.left, plot.bottom() - area.top};
  // The region ends at the plot's bottom; the numbers and names are taken first so the marks keep
  // off them.
  LabelPlacer markPlacer(markRegion, !horizontal);
  for (const ChartLabel& label : labels) markPlacer.take(label.box);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const Mark& mark = marks[i];
    const PointF a = anchors[i];
    const bool up = points[i].value >= 0;
    RectF box;
    if (horizontal)
      box = {up ? a.x + ChartLayout::kMarkArrow : a.x - ChartLayout::kMarkArrow - mark.width, a.y - mark.height / 2,
             mark.width, mark.height};
    else
      box = {a.x - mark.width / 2, up ? a.y - ChartLayout::kMarkArrow - mark.height : a.y + ChartLayout::kMarkArrow,
             mark.width, mark.height};
    // When place reports no room the mark is left out; marks go in point order, so earlier points
    // get room first.
    if (!markPlacer.place(box)) continue;
    // The leader runs from the anchor to the nearest point of the box.
    labels.push_back(markLabel(static_cast<int>(i), mark, box, {a, nearestOn(box, a)}));
  }
  layout.labels = std::move(labels);
  return layout;
}

double distance(PointF a, double x, double y) { return std::hypot(a.x - x, a.y - y); }

}  // namespace

ValueAxis valueAxis(const std::vector<ChartPoint>& points, int steps) {
  double low = 0;
  double high = 0;
  for (const ChartPoint& point : points) {
    // Non-finite values are skipped; low and high start at 0, so zero is always on the axis.
    if (!std::isfinite(point.value)) continue;
    low = std::min(low, point.value);
    high = std::max(high, point.value);
  }
  // Equal bounds, as with no points or all zero, get a span of 1.
  if (high - low <= 0) high = low + 1;
  const double rough = (high - low) / std::max(1, steps);
  const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
  const double norm = rough / magnitude;
  // Rounds the rough step up to 1, 2, 2.5, 5 or 10 times its power of ten; e.g. values 0..37 give
  // rough 7.4, norm 7.4, step 10 and the axis 0..40.
  const double step = (norm <= 1 ? 1 : norm <= 2 ? 2 : norm <= 2.5 ? 2.5 : norm <= 5 ? 5 : 10) * magnitude;
  return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

ChartLayout layoutChart(const ChartModel& model, double width, double height, const LabelMetrics& metrics) {
  ChartLayout layout;
  // The legend comes first because it decides the area left for everything else.
  const RectF area = placeLegend(model, width, height, metrics, layout);
  const double depth = depthFor(model.look(), width, height);
  if (model.kind() == SeriesKind::Pie) {
    placePie(model, area, depth, metrics, layout);
    return layout;
  }
  return placeSeries(model, area, depth, metrics, layout);
}

ChartLayout layoutChart(const ChartModel& model, double width, double height) {
  return layoutChart(model, width, height, AverageLabelMetrics());
}

int pointAt(const ChartLayout& layout, SeriesKind kind, double x, double y) {
  switch (kind) {
    case SeriesKind::Pie: {
      // A collapsed pie hits nothing.
      if (layout.radiusX <= 0 || layout.radiusY <= 0) return -1;
      // Dividing by the radii turns the ellipse into a unit circle; outside it there is no hit.
      const double dx = (x - layout.centre.x) / layout.radiusX;
      const double dy = (y - layout.centre.y) / layout.radiusY;
      if (dx * dx + dy * dy > 1) return -1;
      // y is negated because screen y grows downward, giving degrees counter-clockwise from three
      // o'clock like the slices.
      const double angle = std::atan2(-dy, dx) * 180 / kPi;
      for (std::size_t i = 0; i < layout.slices.size(); ++i) {
        const Slice& slice = layout.slices[i];
        if (slice.sweep <= 0) continue;
        // The angle brought into the slice's turn.
        double a = angle;
        while (a < slice.start) a += 360;
        while (a >= slice.start + 360) a -= 360;
        // The angle has been moved into [start, start + 360); e.g. -45 becomes 315 against slice
        // {0, 90} and misses, but stays -45 against {-270, 270} and hits.
        if (a < slice.start + slice.sweep) return static_cast<int>(i);
      }
      return -1;
    }
    case SeriesKind::Bar:
    case SeriesKind::HorizontalBar:
      for (std::size_t i = 0; i < layout.bars.size(); ++i) {
        const RectF& front = layout.bars[i];
        // Bars are tested in order, so the first one containing the position wins.
        if (front.contains(x, y)) return static_cast<int>(i);
        if (layout.depth <= 0) continue;
        // The slanted top and side of a 3D bar belong to it too.
        const double up = front.top - y;
        // The 3D faces slant at 45 degrees: a position up above the front lies on the top face
        // when x - up falls within the front's width, and likewise on the side face with y + over.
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

int pointAt(const ChartModel& model, double width, double height, double x, double y) {
  // Lays out with the average metrics, so the result can differ from a layout measured with the
  // desktop's fonts.
  return pointAt(layoutChart(model, width, height), model.kind(), x, y);
}

}  // namespace kvelbor::platform::charting
