#pragma once

// What every chart layout must keep, whatever the data and the look: each
// label inside the chart, off the legend and off every other label, every
// point with its mark and name, the marks saying what the model says and the
// value axis' numbers reading back as the ticks they stand at.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/charting/chart_layout.h"

namespace kvelbor::platform::charting {

inline double readNumber(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  std::size_t used = 0;
  const double value = std::stod(text, &used);
  EXPECT_EQ(used, text.size()) << text;
  return value;
}

inline std::string describe(const ChartLabel& label) {
  std::string text;
  for (const std::string& line : label.lines) text += (text.empty() ? "" : " / ") + line;
  return text;
}

// What every layout must keep, whatever the data and the look.
inline void checkChartLabels(const ChartModel& model, const ChartLayout& layout, double width, double height) {
  const RectF chart{0, 0, width, height};
  for (std::size_t i = 0; i < layout.labels.size(); ++i) {
    const ChartLabel& a = layout.labels[i];
    const RectF& box = a.box;
    EXPECT_TRUE(box.left >= chart.left && box.top >= chart.top && box.right() <= chart.right() &&
                box.bottom() <= chart.bottom())
        << describe(a) << " leaves the chart";
    if (layout.legendShown) {
      EXPECT_FALSE(box.intersects(layout.legend)) << describe(a) << " touches the legend";
      EXPECT_FALSE(box.intersects(layout.legendShadow)) << describe(a) << " touches the legend's shadow";
    }
    for (std::size_t j = i + 1; j < layout.labels.size(); ++j)
      EXPECT_FALSE(box.intersects(layout.labels[j].box)) << describe(a) << " meets " << describe(layout.labels[j]);
  }
  // Every point keeps its mark (a pie's empty slices have none) and its name.
  for (std::size_t p = 0; p < model.count(); ++p) {
    auto has = [&](LabelKind kind) {
      for (const ChartLabel& label : layout.labels)
        if (label.kind == kind && label.point == static_cast<int>(p)) return true;
      return false;
    };
    const bool emptySlice = model.kind() == SeriesKind::Pie && model.points()[p].value == 0;
    if (model.look().marksVisible && !emptySlice) {
      EXPECT_TRUE(has(LabelKind::Mark)) << "no mark for point " << p;
    }
    if (model.kind() != SeriesKind::Pie && !model.points()[p].label.empty()) {
      EXPECT_TRUE(has(LabelKind::Category)) << "no name for point " << p;
    }
  }
  // The marks say what the model says, sign and all, on one line or two.
  for (const ChartLabel& label : layout.labels) {
    if (label.kind != LabelKind::Mark) continue;
    std::string joined;
    for (const std::string& line : label.lines) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, model.markText(label.point));
  }
  if (model.kind() == SeriesKind::Pie) return;
  // The axis' numbers read back as the ticks they stand at, whole, evenly
  // from the axis' start on, zero among them when the axis holds it, one
  // stride of steps apart.
  std::vector<const ChartLabel*> numbers;
  for (const ChartLabel& label : layout.labels)
    if (label.kind == LabelKind::Axis) numbers.push_back(&label);
  ASSERT_GE(numbers.size(), 2u);
  const double step = layout.axis.step;
  const double stride = std::round((numbers[1]->value - numbers[0]->value) / step);
  EXPECT_LT(numbers.front()->value - stride * step, layout.axis.minimum + step * 1e-9);
  EXPECT_GT(numbers.back()->value + stride * step, layout.axis.maximum - step * 1e-9);
  bool zero = false;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    ASSERT_EQ(numbers[k]->lines.size(), 1u);
    const double shown = readNumber(numbers[k]->lines[0]);
    EXPECT_NEAR(shown, numbers[0]->value + static_cast<double>(k) * stride * step, step * 1e-9) << numbers[k]->lines[0];
    EXPECT_NEAR(std::remainder(shown / step, 1), 0, 1e-9) << numbers[k]->lines[0];
    EXPECT_DOUBLE_EQ(numbers[k]->value, shown);
    zero = zero || shown == 0;
    // Beside its own tick.
    const ChartLabel& number = *numbers[k];
    const auto steps = static_cast<std::size_t>(std::llround((shown - layout.axis.minimum) / step));
    ASSERT_LT(steps, layout.ticks.size());
    EXPECT_DOUBLE_EQ(number.at, layout.ticks[steps]);
    if (model.kind() == SeriesKind::HorizontalBar)
      EXPECT_TRUE(number.box.left <= number.at && number.at <= number.box.right()) << number.lines[0];
    else
      EXPECT_TRUE(number.box.top <= number.at && number.at <= number.box.bottom()) << number.lines[0];
  }
  EXPECT_TRUE(zero);
  for (const ChartPoint& point : model.points()) {
    EXPECT_LE(layout.axis.minimum, point.value);
    EXPECT_GE(layout.axis.maximum, point.value);
  }
}

}  // namespace kvelbor::platform::charting
