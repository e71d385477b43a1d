#pragma once

#include <functional>
#include <string>

#include "platform/charting/chart_model.h"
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
};

}  // namespace kvelbor::platform::charting
