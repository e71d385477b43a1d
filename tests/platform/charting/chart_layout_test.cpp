#include "platform/charting/chart_layout.h"

#include <gtest/gtest.h>

#include "platform/charting/chart.h"
#include "platform/errors.h"

namespace kvelbor::platform::charting {
namespace {

// A chart with nothing around its series: no legend, no marks, flat.
ChartModel bare(SeriesKind kind, std::initializer_list<double> values) {
  ChartModel model(kind);
  for (double v : values) model.append(v, "bod", clRed);
  model.look().showInLegend = false;
  model.look().marksVisible = false;
  model.look().view3D = false;
  return model;
}

TEST(ChartHitTest, PieSlicesRunClockwiseFromTwelveOClock) {
  // A quarter, a quarter and a half on a square canvas: the pie is a circle
  // around (100, 100).
  const ChartModel pie = bare(SeriesKind::Pie, {1, 1, 2});
  struct Case {
    double x, y;
    int point;
  };
  const Case cases[] = {
      {150, 60, 0},   // upper right quarter
      {150, 140, 1},  // lower right quarter
      {60, 100, 2},   // the left half
      {60, 40, 2},
      {3, 3, -1},     // a corner, outside the circle
      {198, 100, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pointAt(pie, 200, 200, c.x, c.y), c.point) << c.x << "," << c.y;
}

TEST(ChartHitTest, PieIgnoresZeroSlicesAndTheLegend) {
  ChartModel pie = bare(SeriesKind::Pie, {0, 5});
  EXPECT_EQ(pointAt(pie, 200, 200, 100, 30), 1);  // the only slice is the whole pie
  pie.look().showInLegend = true;
  const ChartLayout layout = layoutChart(pie, 400, 200);
  ASSERT_TRUE(layout.legendShown);
  EXPECT_EQ(pointAt(pie, 400, 200, layout.legend.left + 5, layout.legend.top + 10), -1);
  // The pie gave way to the legend on the right.
  EXPECT_LT(layout.centre.x + layout.radiusX, layout.legend.left);
  // No points: nothing to hit.
  EXPECT_EQ(pointAt(bare(SeriesKind::Pie, {}), 200, 200, 100, 100), -1);
}

TEST(ChartHitTest, ColumnsAreHitOnTheirBarsOnly) {
  ChartModel columns = bare(SeriesKind::Bar, {10, -5, 0});
  const ChartLayout layout = layoutChart(columns, 400, 300);
  ASSERT_EQ(layout.bars.size(), 3u);
  const RectF& up = layout.bars[0];
  const RectF& down = layout.bars[1];
  EXPECT_GT(up.height, 0);
  EXPECT_EQ(down.top, up.bottom());  // both start at the zero line
  EXPECT_EQ(pointAt(columns, 400, 300, up.left + 2, up.top + 2), 0);
  EXPECT_EQ(pointAt(columns, 400, 300, down.left + 2, down.bottom() - 2), 1);
  EXPECT_EQ(pointAt(columns, 400, 300, down.left + 2, up.top + 2), -1);  // above the negative bar
  EXPECT_EQ(pointAt(columns, 400, 300, layout.bars[2].left + 2, layout.bars[2].top), -1);  // a zero bar has no area
  EXPECT_EQ(pointAt(columns, 400, 300, up.right() + 1, up.top + 2), -1);  // beside it, flat

  // In 3D the slanted top and side of a bar belong to it.
  columns.look().view3D = true;
  const ChartLayout deep = layoutChart(columns, 400, 300);
  const RectF& bar = deep.bars[0];
  EXPECT_EQ(pointAt(columns, 400, 300, bar.left + 5, bar.top - 3), 0);     // the top
  EXPECT_EQ(pointAt(columns, 400, 300, bar.right() + 3, bar.top + 20), 0);  // the side
  EXPECT_EQ(pointAt(columns, 400, 300, bar.left + 1, bar.top - deep.depth + 1), -1);  // the empty corner
}

TEST(ChartHitTest, TheChartControlAsksItsOwnSizeAndReportsClicksOnPointsOnly) {
  Chart chart("Chart1", SeriesKind::Pie);
  chart.setBounds(0, 0, 200, 200);
  chart.model() = bare(SeriesKind::Pie, {1, 1, 2});
  int clicked = -2;
  chart.onClickSeries = [&](Component*, int index, int, int) { clicked = index; };
  chart.userMouseDown(3, 3);
  EXPECT_EQ(clicked, -2);
  chart.userMouseDown(150, 140);
  EXPECT_EQ(clicked, 1);
  chart.setSeriesCursor(Cursor::Hand);
  EXPECT_EQ(chart.cursorAt(150, 140), Cursor::Hand);
  EXPECT_EQ(chart.cursorAt(3, 3), Cursor::Default);
}

TEST(ValueAxis, TakesInZeroAndRoundsToNiceSteps) {
  auto axisOf = [](std::initializer_list<double> values) {
    std::vector<ChartPoint> points;
    for (double v : values) points.push_back({v, "", clRed});
    return valueAxis(points);
  };
  const ValueAxis positive = axisOf({120, 480});
  EXPECT_DOUBLE_EQ(positive.minimum, 0);
  EXPECT_DOUBLE_EQ(positive.step, 100);
  EXPECT_DOUBLE_EQ(positive.maximum, 500);
  const ValueAxis mixed = axisOf({-30, 70});
  EXPECT_DOUBLE_EQ(mixed.minimum, -40);
  EXPECT_DOUBLE_EQ(mixed.maximum, 80);
  // Twelve-digit amounts with a small negative total waste little room below zero.
  const ValueAxis wide = axisOf({-12345678900.5, 999999999999});
  EXPECT_DOUBLE_EQ(wide.step, 2.5e11);
  EXPECT_DOUBLE_EQ(wide.minimum, -2.5e11);
  EXPECT_DOUBLE_EQ(wide.maximum, 1e12);
  const ValueAxis zeros = axisOf({0, 0});
  EXPECT_DOUBLE_EQ(zeros.minimum, 0);
  EXPECT_GT(zeros.maximum, 0);
}

TEST(ChartModel, MarksFollowTheStyleAndPointsAreCheckedByIndex) {
  ChartModel model;
  model.append(1500.5, "Příjmy", clMaroon);
  EXPECT_EQ(model.markText(0), "Příjmy");
  model.look().marksStyle = MarksStyle::LabelAndValue;
  EXPECT_EQ(model.markText(0), "Příjmy 1500,5");
  model.setPointColor(0, clLime);
  EXPECT_EQ(model.pointColor(0), clLime);
  EXPECT_THROW(model.pointColor(1), ListIndexError);
  EXPECT_THROW(model.setPointColor(-1, clRed), ListIndexError);
}

}  // namespace
}  // namespace kvelbor::platform::charting
