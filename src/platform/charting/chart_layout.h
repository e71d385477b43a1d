#pragma once

// Where each part of a chart lies on a canvas of a given size: the legend,
// the plotting area, the value axis, every point's shape and every label.
// Each label is measured with the metrics given and placed so that it lies
// inside the chart, off the legend and off every other label; the plot
// gives way to the labels. The painter draws from the layout, and finding
// the point under the mouse reads the same shapes, so what is hit is what is
// seen.

#include <string>
#include <vector>

#include "platform/charting/chart_model.h"
#include "platform/charting/label_metrics.h"

namespace kvelbor::platform::charting {

struct RectF {
  double left = 0, top = 0, width = 0, height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
  bool contains(double x, double y) const { return x >= left && x < right() && y >= top && y < bottom(); }
  // Whether the two share any area.
  bool intersects(const RectF& other) const {
    return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
  }
};

struct PointF {
  double x = 0, y = 0;
};

// One pie slice: angles in degrees, counter-clockwise from three o'clock.
struct Slice {
  double start = 0;
  double sweep = 0;
};

struct ValueAxis {
  double minimum = 0;
  double maximum = 1;
  double step = 1;  // between two labelled ticks
};

enum class LabelKind {
  Mark,      // a point's mark, in a box, with a leader line to its point
  Category,  // a point's name beside the category axis
  Axis,      // a number of the value axis
};

struct ChartLabel {
  LabelKind kind = LabelKind::Mark;
  int point = -1;    // the point of a mark or a category name
  double value = 0;  // the number of an axis label
  double at = 0;     // an axis label's tick: x on a horizontal axis, y on a vertical one
  std::vector<std::string> lines;  // one or two, each centred in the box
  RectF box;
  std::vector<PointF> leader;  // a mark's line from its point to its box
};

struct ChartLayout {
  static constexpr double kLegendRow = 17;     // one legend entry's height
  static constexpr double kLegendSymbol = 12;  // its colour box
  static constexpr double kMarkArrow = 8;      // from a point to its mark
  static constexpr double kMarkPadding = 3;    // between a mark's text and its frame, each side
  static constexpr double kGap = 2;            // kept between two labels

  bool legendShown = false;
  RectF legend;                          // the legend's box
  RectF legendShadow;                    // its shadow (empty without one)
  std::vector<RectF> legendRows;         // one a point, in point order
  std::vector<std::string> legendTexts;  // the names shown, shortened only when the legend has no room
  RectF plot;                            // the plotting area (inside the axes)
  double depth = 0;                      // 0 without 3D

  // Pie.
  PointF centre;
  double radiusX = 0, radiusY = 0;
  std::vector<Slice> slices;  // one a point; a zero value has a zero sweep

  // Bars and lines.
  ValueAxis axis;
  std::vector<double> ticks;     // every step of the axis: x on a horizontal axis, y on a vertical one
  std::vector<RectF> bars;       // the front face of every bar
  std::vector<PointF> vertices;  // the line's points

  std::vector<ChartLabel> labels;
};

ChartLayout layoutChart(const ChartModel& model, double width, double height, const LabelMetrics& metrics);
// The same with the average metrics.
ChartLayout layoutChart(const ChartModel& model, double width, double height);

// The index of the point under (x, y) on a canvas of the size, or -1.
int pointAt(const ChartLayout& layout, SeriesKind kind, double x, double y);
int pointAt(const ChartModel& model, double width, double height, double x, double y);

// The value axis over the values: zero always included, rounded out to
// steps of 1, 2, 2.5 or 5 times a power of ten, about `steps` of them.
ValueAxis valueAxis(const std::vector<ChartPoint>& points, int steps = 5);

}  // namespace kvelbor::platform::charting
