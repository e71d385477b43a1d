#pragma once

// The chart model: one series of points (value, label, colour) and the look
// of the chart around it. It is what the windows change and what the tests
// read; the desktop only draws it.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/ui/color.h"

namespace kvelbor::platform::charting {

enum class SeriesKind {
  Pie,            // one slice a point, in the order appended
  Bar,            // vertical bars from left to right
  HorizontalBar,  // horizontal bars from top to bottom
  Line,           // a line through the points, without markers
};

enum class LegendAlignment { Top, Bottom, Right, Left };
enum class MarksStyle { Label, LabelAndValue };

struct ChartPoint {
  double value = 0;
  std::string label;
  Color color = clBlack;
  friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// Everything of the look that the windows and the settings files change.
// Fixed parts of the design (3D elevation 315, rotation 360, perspective 0,
// gradient from the centre outwards, mark arrows of length 8, title hidden)
// are constants of the painter.
struct ChartLook {
  bool view3D = true;
  Color panelColor = clBtnFace;  // shown while the gradient is hidden
  bool gradientVisible = false;
  Color gradientStart = clBlue;
  Color gradientEnd = clYellow;

  LegendAlignment legendAlignment = LegendAlignment::Right;
  Color legendColor = clWhite;
  bool dividingLinesVisible = false;
  Color dividingLinesColor = clBlack;
  Color legendShadowColor = clBlack;
  int legendShadowSize = 2;  // drawn clamped to 0..100
  bool showInLegend = true;  // the series is listed in the legend

  bool marksVisible = true;
  MarksStyle marksStyle = MarksStyle::Label;
  Color marksBackColor = clYellow;

  bool usePatterns = false;  // pie: hatched slices
  bool circled = false;      // pie: round whatever the proportions
  bool dark3D = true;        // bars and lines: darker 3D sides

  friend bool operator==(const ChartLook&, const ChartLook&) = default;
};

class ChartModel {
 public:
  explicit ChartModel(SeriesKind kind = SeriesKind::Pie) : kind_(kind) {}

  SeriesKind kind() const { return kind_; }
  ChartLook& look() { return look_; }
  const ChartLook& look() const { return look_; }

  const std::vector<ChartPoint>& points() const { return points_; }
  std::size_t count() const { return points_.size(); }
  void clear() { points_.clear(); }
  void append(double value, std::string label, Color color);
  // The colour of point index; an index outside the series raises ListIndexError.
  Color pointColor(int index) const;
  void setPointColor(int index, Color color);

  // The text a point's mark shows in the current marks style.
  std::string markText(int index) const;

  friend bool operator==(const ChartModel&, const ChartModel&) = default;

 private:
  const ChartPoint& at(int index) const;

  SeriesKind kind_;
  ChartLook look_;
  std::vector<ChartPoint> points_;
};

// A value as a mark and an axis label show it: the amount form ("1500,5").
std::string valueText(double value);

}  // namespace kvelbor::platform::charting
