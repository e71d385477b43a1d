#pragma once

// Where each part of a chart lies on a canvas of a given size: the legend,
// the plotting area, the value axis and every point's shape. The painter
// draws from it, and finding the point under the mouse reads the same
// shapes, so what is hit is what is seen.

#include <vector>

#include "platform/charting/chart_model.h"

namespace kvelbor::platform::charting {

struct RectF {
  double left = 0, top = 0, width = 0, height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
  bool contains(double x, double y) const { return x >= left && x < right() && y >= top && y < bottom(); }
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

struct ChartLayout {
  static constexpr double kMargin = 10;
  static constexpr double kDepth = 15;           // the 3D depth of bars, lines and the pie
  static constexpr double kLegendRow = 17;       // one legend entry's height
  static constexpr double kLegendSymbol = 12;    // its colour box
  static constexpr double kCharWidth = 6;        // an average character of the 8 point font
  static constexpr double kMarkArrow = 8;        // from a point to its mark
  static constexpr double kMarkRoom = 34;        // kept around the pie for the marks
  static constexpr double kAxisLabelWidth = 64;  // the value axis' labels
  static constexpr double kAxisLabelHeight = 18;

  bool legendShown = false;
  RectF legend;                   // the legend's box
  std::vector<RectF> legendRows;  // one a point, in point order
  RectF plot;                     // the plotting area (inside the axes)
  double depth = 0;               // 0 without 3D

  // Pie.
  PointF centre;
  double radiusX = 0, radiusY = 0;
  std::vector<Slice> slices;  // one a point; a zero value has a zero sweep

  // Bars and lines.
  ValueAxis axis;
  std::vector<RectF> bars;        // the front face of every bar
  std::vector<PointF> vertices;   // the line's points
  std::vector<PointF> labelAnchors;  // where each point's category label goes
};

ChartLayout layoutChart(const ChartModel& model, double width, double height);

// The index of the point under (x, y) on a canvas of the size, or -1.
int pointAt(const ChartModel& model, double width, double height, double x, double y);

// The value axis over the values: zero always included, rounded out to
// steps of 1, 2 or 5 times a power of ten.
ValueAxis valueAxis(const std::vector<ChartPoint>& points);

}  // namespace kvelbor::platform::charting
