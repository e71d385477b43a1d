/*
 * Shows a chart component in a widget that paints it through paintChart and passes mouse events on
 * as callbacks. ChartMirror sets those callbacks: moves and left presses reach the component
 * through act, and a left release inside the widget becomes a click. The cursor turns into a
 * pointing hand wherever the chart reports Cursor::Hand. A refresh only schedules a repaint, and
 * each paint reads the chart's model again unless the mirror is retired.
 */
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "desktop/chart_painter.h"
#include "desktop/mirrors/mirrors.h"
#include "platform/charting/chart.h"

namespace kvelbor::desktop {

namespace {

// Draws the chart; mouse moves and presses go to the component, and the
// cursor follows what lies under the mouse.
class ChartWidget : public QWidget {
 public:
  // The callbacks stay empty until ChartMirror sets them. Each is checked before use, so an event
  // whose callback is unset is ignored.
  std::function<void(QPainter&, const QRectF&)> paint;
  std::function<void(int, int)> moved;
  std::function<void(int, int)> pressed;
  std::function<void()> released;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (paint) paint(painter, QRectF(rect()));
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (moved) moved(event->position().toPoint().x(), event->position().toPoint().y());
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && pressed)
      pressed(event->position().toPoint().x(), event->position().toPoint().y());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A release counts only inside the widget, so pressing, dragging out and letting go gives no
    // click.
    if (event->button() == Qt::LeftButton && released && rect().contains(event->position().toPoint())) released();
  }
};

class ChartMirror : public ControlMirror {
 public:
  ChartMirror(FormWindow& window, platform::charting::Chart& chart) : ControlMirror(window, chart), chart_(chart) {
    // The chart measures its label text through these desktop metrics.
    chart_.setLabelMetrics(std::make_shared<ChartTextMetrics>());
    auto* widget = new ChartWidget;
    widget->setFocusPolicy(Qt::NoFocus);
    // With tracking on, moves arrive without a button held, so the component and the cursor follow
    // a plain hover.
    widget->setMouseTracking(true);
    widget->paint = [this](QPainter& painter, const QRectF& area) {
      if (!retired()) paintChart(painter, chart_.model(), area);
    };
    widget->moved = [this, widget](int x, int y) {
      act([this, x, y] { chart_.userMouseMove(x, y); });
      // Runs after the move reached the component, so the cursor reflects its state after that
      // move. It is skipped once the mirror is retired, as the paint is.
      if (!retired())
        widget->setCursor(chart_.cursorAt(x, y) == platform::Cursor::Hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    };
    widget->pressed = [this](int x, int y) { act([this, x, y] { chart_.userMouseDown(x, y); }); };
    widget->released = [this] { act([this] { chart_.userClick(); }); };
    widget_ = widget;
    setWidget(widget);
  }

 protected:
  // Schedules a repaint rather than painting now; paintEvent then draws the current model.
  void refreshContent() override { widget_->update(); }

 private:
  platform::charting::Chart& chart_;
  ChartWidget* widget_;
};

}  // namespace

std::unique_ptr<ControlMirror> makeChartMirror(FormWindow& window, platform::charting::Chart& chart) {
  return std::make_unique<ChartMirror>(window, chart);
}

}  // namespace kvelbor::desktop
