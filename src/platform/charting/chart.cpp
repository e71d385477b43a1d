#include "platform/charting/chart.h"

#include "platform/charting/chart_layout.h"

namespace kvelbor::platform::charting {

int Chart::pointAt(int x, int y) const { return charting::pointAt(model_, width(), height(), x, y); }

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
