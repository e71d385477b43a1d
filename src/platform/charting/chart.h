#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/charting/chart_layout.h"
#include "platform/charting/chart_model.h"
#include "platform/charting/label_metrics.h"
#include "platform/ui/control.h"

namespace kvelbor::platform::charting {

// A chart on a form: the model drawn over the control's area.
// - Moving the mouse over it runs OnMouseMove with the position.
// - Pressing the mouse on a point runs OnClickSeries with the point's index;
//   beside the points nothing runs.
// The cursor over a point is the hand cursor when SeriesCursor says so.
class Chart : public Control {
 public:
  using ClickSeriesEvent = std::function<void(Component* sender, int pointIndex, int x, int y)>;

  explicit Chart(std::string name = {}, SeriesKind kind = SeriesKind::Pie) : Control(std::move(name)), model_(kind) {}

  ChartModel& model() { return model_; }
  const ChartModel& model() const { return model_; }

  Cursor seriesCursor() const { return seriesCursor_; }
  void setSeriesCursor(Cursor c) { seriesCursor_ = c; }

  // The metrics of the font the chart is drawn with (the desktop's once it
  // shows the chart; the average ones before).
  void setLabelMetrics(std::shared_ptr<const LabelMetrics> metrics) { metrics_ = std::move(metrics); }
  const LabelMetrics& labelMetrics() const;
  // Where everything lies at the control's size.
  ChartLayout layout() const;

  // The point under (x, y) of the control's area, or -1.
  int pointAt(int x, int y) const;
  // The cursor the desktop shows at (x, y).
  Cursor cursorAt(int x, int y) const;

  ClickSeriesEvent onClickSeries;

  // User input from the desktop (or a test), run inside the application's error report.
  void userMouseMove(int x, int y);
  void userMouseDown(int x, int y);

 private:
  ChartModel model_;
  Cursor seriesCursor_ = Cursor::Default;
  std::shared_ptr<const LabelMetrics> metrics_;
};

}  // namespace kvelbor::platform::charting
