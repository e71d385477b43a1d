/*
 * Ties a Chart control to the layout code: each query rebuilds the layout at the control's current
 * size with its label metrics, and mouse input does nothing while the control is not effectively
 * enabled.
 */
#include "platform/charting/chart.h"

namespace kvelbor::platform::charting {

const LabelMetrics& Chart::labelMetrics() const {
  static const AverageLabelMetrics average;
  return metrics_ ? *metrics_ : average;
}

ChartLayout Chart::layout() const { return layoutChart(model_, width(), height(), labelMetrics()); }

int Chart::pointAt(int x, int y) const { return charting::pointAt(layout(), model_.kind(), x, y); }

// Over a point the series cursor, elsewhere whatever cursor() gives.
Cursor Chart::cursorAt(int x, int y) const { return pointAt(x, y) >= 0 ? seriesCursor_ : cursor(); }

void Chart::userMouseMove(int x, int y) {
  if (!effectivelyEnabled()) return;
  dispatchUser([this, x, y] {
    if (onMouseMove) onMouseMove(this, 0, x, y);
  });
}

void Chart::userMouseDown(int x, int y) {
  if (!effectivelyEnabled()) return;
  dispatchUser([this, x, y] {
    const int index = pointAt(x, y);
    if (index >= 0 && onClickSeries) onClickSeries(this, index, x, y);
  });
}

}  // namespace kvelbor::platform::charting
