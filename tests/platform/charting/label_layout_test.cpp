/*
 * Runs chart layouts against fixed data sets and checks the results. The main test walks 2 canvas
 * sizes × 5 data sets × 4 series kinds × 4 legend sides × flat or 3D × 2 mark styles, which is 640
 * layouts. Each layout goes through layoutChart, then through the shared checkChartLabels, and
 * must keep a plot of reasonable size. Further tests cover the width of value-axis numbers, tiny
 * chooser tiles, and where pie marks sit with their leader lines. The last test checks fitLines,
 * which wraps a name onto a second line before elided shortens it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/charting/chart_label_checks.h"
#include "platform/charting/chart_layout.h"
#include "platform/charting/label_placement.h"

namespace kvelbor::platform::charting {
namespace {

// The name only labels failures; points are appended in order, so a pair's position is its point
// index.
struct DataSet {
  const char* name;
  std::vector<std::pair<double, std::string>> points;
};

// Built once as a function-local static; other tests pick sets by position ([0] small values
// beside a large one, [2] twelve-digit amounts), so reordering changes what they test.
const std::vector<DataSet>& dataSets() {
  static const std::vector<DataSet> sets = {
      {"small values beside a large one",
       {{1250000, "Příjmy"}, {35, "Výdaje"}, {12, "Materiál"}, {0.5, "S. + Z. pojištění"}, {8, "Provozní režie"},
        {2400, "Celkem"}}},
      {"a single non-zero column",
       {{0, "Příjmy"}, {0, "Výdaje"}, {0, "Materiál"}, {0, "S. + Z. pojištění"}, {5400, "Provozní režie"}, {0, "Celkem"}}},
      {"twelve-digit amounts",
       {{123456789012.5, "Peněžní vklady"}, {987654321098, "Ostatní"}, {456789012345.25, "Osobní spotřeba"},
        {5, "Ostatní"}, {1111111111110.5, "Celkem - Příjmy"}, {456789012350.25, "Celkem - Výdaje"}}},
      {"thirteen points",
       {{150000, "Příjmy"}, {98000, "Výdaje"}, {120000, "Prodej zboží"}, {25000, "Výrobky, služby"}, {5000, "Ostatní"},
        {31000, "Materiál"}, {28000, "Zboží"}, {12000, "Mzdy"}, {1500, "Srážky z mezd"}, {4300, "S. + Z. pojištění"},
        {3900, "S. + Z. p. p."}, {17300, "Provozní režie"}, {52000, "Celkem"}}},
      {"negative totals",
       {{1200, "Příjmy"}, {5300.5, "Výdaje"}, {800, "Materiál"}, {400, "S. + Z. pojištění"}, {2100, "Provozní režie"},
        {-4100.5, "Celkem"}}},
  };
  return sets;
}

// Every point is red and the look is left as ChartModel starts, so legend and marks follow its
// defaults unless a test sets them.
ChartModel modelOf(SeriesKind kind, const DataSet& set) {
  ChartModel model(kind);
  for (const auto& [value, label] : set.points) model.append(value, label, clRed);
  return model;
}

TEST(ChartLabels, StayInsideApartAndOffTheLegendForEveryDataSetKindAndLook) {
  // The chart's size in the narrowest window, and a smaller one.
  const std::pair<double, double> sizes[] = {{651, 413}, {560, 360}};
  // Loops are nested, not sampled: every combination is laid out and checked.
  for (const auto& [width, height] : sizes)
    for (const DataSet& set : dataSets())
      for (SeriesKind kind : {SeriesKind::Pie, SeriesKind::Bar, SeriesKind::HorizontalBar, SeriesKind::Line})
        for (LegendAlignment legend :
             {LegendAlignment::Top, LegendAlignment::Bottom, LegendAlignment::Right, LegendAlignment::Left})
          for (bool threeD : {false, true})
            for (MarksStyle style : {MarksStyle::Label, MarksStyle::LabelAndValue}) {
              ChartModel model = modelOf(kind, set);
              // The legend's shadow at its widest (in the window) keeps off the labels too.
              model.look().legendShadowSize = width > 600 && threeD && style == MarksStyle::Label ? 100 : 2;
              model.look().legendAlignment = legend;
              model.look().view3D = threeD;
              model.look().marksStyle = style;
              model.look().circled = style == MarksStyle::LabelAndValue;  // pie only
              // Failures raised inside checkChartLabels carry this trace; kind and legend side
              // print as their enum numbers.
              SCOPED_TRACE(std::string(set.name) + ", kind " + std::to_string(static_cast<int>(kind)) + ", legend " +
                           std::to_string(static_cast<int>(legend)) + (threeD ? ", 3D" : ", flat") +
                           (style == MarksStyle::LabelAndValue ? ", with values" : "") + ", " +
                           std::to_string(static_cast<int>(width)) + " wide");
              const ChartLayout layout = layoutChart(model, width, height);
              checkChartLabels(model, layout, width, height);
              // At 651 × 413 the plot must exceed 130.2 by 82.6 whatever the legend and labels
              // take.
              EXPECT_GT(layout.plot.width, width / 5);
              EXPECT_GT(layout.plot.height, height / 5);
            }
}

TEST(ChartLabels, TheValueAxisIsAsWideAsItsWidestNumber) {
  // Measures with the same label metrics type the layout is checked against, so each axis number's
  // box must hold its own text's measured width.
  const AverageLabelMetrics metrics;
  ChartModel model = modelOf(SeriesKind::Bar, dataSets()[2]);
  const ChartLayout layout = layoutChart(model, 651, 413);
  for (const ChartLabel& label : layout.labels) {
    if (label.kind != LabelKind::Axis) continue;
    EXPECT_GE(label.box.width, metrics.textWidth(label.lines[0]));
    // Numbers sit left of the plot and still inside the chart.
    EXPECT_LE(label.box.right(), layout.plot.left);
    EXPECT_GE(label.box.left, 0);
  }
}

TEST(ChartLabels, SmallPicturesKeepAPlotAndNumbersApart) {
  // The chooser's tiles: no legend, no marks, no names.
  for (SeriesKind kind : {SeriesKind::Pie, SeriesKind::Bar, SeriesKind::HorizontalBar, SeriesKind::Line}) {
    // Empty names and hidden marks mean checkChartLabels requires neither category nor mark
    // labels, only the axis numbers.
    ChartModel model(kind);
    for (double v : {3.0, 5.0, 2.0, 4.0}) model.append(v, {}, clRed);
    model.look().showInLegend = false;
    model.look().marksVisible = false;
    const ChartLayout layout = layoutChart(model, 97, 65);
    checkChartLabels(model, layout, 97, 65);
    if (kind == SeriesKind::Pie) {
      // Radius above 20 in a 65-high tile means the pie keeps most of the height.
      EXPECT_GT(layout.radiusY, 20);
    } else {
      EXPECT_GT(layout.plot.width, 50) << static_cast<int>(kind);
      EXPECT_GT(layout.plot.height, 30) << static_cast<int>(kind);
    }
  }
}

TEST(ChartLabels, PieMarksSitOutsideThePieOnTheirSlicesSide) {
  ChartModel model = modelOf(SeriesKind::Pie, dataSets()[0]);
  model.look().marksStyle = MarksStyle::LabelAndValue;
  const ChartLayout layout = layoutChart(model, 651, 413);
  for (const ChartLabel& label : layout.labels) {
    // label.point indexes the slices, which follow point order.
    const Slice& slice = layout.slices[static_cast<std::size_t>(label.point)];
    // Takes the slice's middle angle in degrees, converts it to radians, and counts a non-negative
    // cosine as the right side.
    const bool right = std::cos((slice.start + slice.sweep / 2) * 3.14159265358979 / 180) >= 0;
    // Beyond the pie's width, a leader line from the slice's rim.
    if (label.box.left >= layout.centre.x)
      EXPECT_GE(label.box.left, layout.centre.x + layout.radiusX);
    else
      EXPECT_LE(label.box.right(), layout.centre.x - layout.radiusX);
    EXPECT_EQ(label.box.left >= layout.centre.x, right) << describe(label);
    ASSERT_GE(label.leader.size(), 2u);
    const PointF rim = label.leader.front();
    // Normalises the leader's start by the radii; a rim point at (centre.x + radiusX, centre.y)
    // gives dx = 1, dy = 0, so the sum is 1, i.e. on the pie's ellipse.
    const double dx = (rim.x - layout.centre.x) / layout.radiusX;
    const double dy = (rim.y - layout.centre.y) / layout.radiusY;
    EXPECT_NEAR(dx * dx + dy * dy, 1, 1e-9);
  }
}

TEST(LabelText, NamesWrapToASecondLineBeforeTheyAreShortened) {
  const AverageLabelMetrics m;
  const double pojisteni = m.textWidth("pojištění");
  struct Case {
    std::string text;
    double width;
    int maxLines;
    std::vector<std::string> lines;
  };
  // Exact full width fits one line; the width of "pojištění" forces the break after "S. + Z."; one
  // allowed line or a width one short of a single word falls back to elided; empty text gives no
  // lines.
  const Case cases[] = {
      {"Provozní režie", m.textWidth("Provozní režie"), 2, {"Provozní režie"}},
      {"S. + Z. pojištění", pojisteni, 2, {"S. + Z.", "pojištění"}},
      {"Celkem - Příjmy", m.textWidth("Celkem -"), 2, {"Celkem -", "Příjmy"}},
      {"S. + Z. pojištění", pojisteni, 1, {elided("S. + Z. pojištění", pojisteni, m)}},
      {"Materiál", m.textWidth("Materiál") - 1, 2, {elided("Materiál", m.textWidth("Materiál") - 1, m)}},
      {"", 50, 2, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(fitLines(c.text, c.width, c.maxLines, m), c.lines) << c.text;
  const std::string cut = elided("Materiál", m.textWidth("Materiál") - 1, m);
  // The ellipsis is three bytes in UTF-8, hence the last three bytes; the shortened text must also
  // fit the narrowed width.
  EXPECT_EQ(cut.substr(cut.size() - 3), "…");
  EXPECT_LE(m.textWidth(cut), m.textWidth("Materiál") - 1);
}

}  // namespace
}  // namespace kvelbor::platform::charting
