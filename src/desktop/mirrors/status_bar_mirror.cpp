/*
 * Lays out and paints the fields of a status bar. statusFieldBoxes turns each field's set width
 * and measured text width into side-by-side boxes across the bar, shrinking earlier fields when
 * the last one would be too narrow for its text. StatusBarWidget measures its fields and draws
 * them into those boxes on each paint. The mirror copies the component's panels into fields on
 * every refresh, and the widget repaints only when the fields differ.
 */
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include "desktop/mirrors/mirrors.h"
#include "platform/ui/status_bar.h"

namespace kvelbor::desktop {

// The text is measured as laid out in a very large rect, so line breaks count and the widest line
// sets the width. Empty text measures 0.
int statusFieldTextWidth(const QFontMetrics& metrics, const QString& text) {
  if (text.isEmpty()) return 0;
  return metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text).width();
}

// Returns one box per entry of widths. textWidths may be shorter, and a field with no entry counts
// as needing no room.
std::vector<QRect> statusFieldBoxes(const std::vector<int>& widths, const std::vector<int>& textWidths,
                                    const QSize& bar) {
  const std::size_t count = widths.size();
  if (count == 0) return {};
  auto need = [&](std::size_t i) {
    // A field's need is its text width plus a margin on each side, or 0 when it has no text.
    return i < textWidths.size() && textWidths[i] > 0 ? textWidths[i] + 2 * kStatusFieldMargin : 0;
  };
  // Every field but the last as wide as its own width or its text, whichever
  // is more.
  std::vector<int> w(count, 0);
  int used = 0;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    w[i] = std::max(widths[i], need(i));
    used += w[i];
  }
  // When that leaves the last field less than its text needs, the fields
  // nearest to it with room to spare beyond their text give it up.
  int missing = used + need(count - 1) - bar.width();
  // The loop walks from the field next to the last back to the first, and no field shrinks below
  // its own text need.
  for (std::size_t i = count - 1; i-- > 0 && missing > 0;) {
    const int spare = std::min(missing, w[i] - need(i));
    if (spare <= 0) continue;
    w[i] -= spare;
    missing -= spare;
  }
  std::vector<QRect> boxes;
  int x = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const int rest = std::max(0, bar.width() - x);
    // The last field takes whatever remains. The others are cut at the bar's right edge, so a
    // field starting past it gets width 0.
    const int width = i + 1 == count ? rest : std::min(w[i], rest);
    boxes.emplace_back(x, 0, width, bar.height());
    x += width;
  }
  return boxes;
}

namespace {

// The fields of a status bar, drawn side by side from the left; the last one
// takes the rest of the width.
class StatusBarWidget : public QWidget {
 public:
  struct Field {
    QString text;
    int width;
    platform::Bevel bevel;
    platform::Alignment alignment;
    friend bool operator==(const Field&, const Field&) = default;
  };

  void setFields(std::vector<Field> fields) {
    // Equal fields cause no repaint.
    if (fields == fields_) return;
    fields_ = std::move(fields);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    std::vector<int> widths;
    std::vector<int> textWidths;
    for (const Field& f : fields_) {
      widths.push_back(f.width);
      textWidths.push_back(statusFieldTextWidth(painter.fontMetrics(), f.text));
    }
    const std::vector<QRect> boxes = statusFieldBoxes(widths, textWidths, size());
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      const Field& f = fields_[i];
      const QRect& box = boxes[i];
      // Zero-width boxes, pushed off the bar, are not drawn.
      if (box.width() <= 0) continue;
      if (f.bevel != platform::Bevel::None) {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        // The frame is inset one pixel at the top and bottom and two on the right, which leaves a
        // gap between neighbouring fields.
        frame.rect = box.adjusted(0, 1, -2, -1);
        frame.lineWidth = 1;
        frame.state |= f.bevel == platform::Bevel::Lowered ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
      }
      painter.drawText(box.adjusted(kStatusFieldMargin, 0, -kStatusFieldMargin, 0), qtAlignment(f.alignment) | Qt::AlignVCenter, f.text);
    }
  }

 private:
  std::vector<Field> fields_;
};

class StatusBarMirror : public ControlMirror {
 public:
  StatusBarMirror(FormWindow& window, platform::StatusBar& bar) : ControlMirror(window, bar), bar_(bar) {
    fields_ = new StatusBarWidget;
    fields_->setFocusPolicy(Qt::NoFocus);
    setWidget(fields_);
  }

 protected:
  std::optional<QPalette::ColorRole> backgroundRole() const override { return QPalette::Window; }
  void refreshContent() override {
    std::vector<StatusBarWidget::Field> fields;
    // All fields are rebuilt on every refresh, and setFields decides whether anything repaints.
    for (int i = 0; i < bar_.panelCount(); ++i) {
      const platform::StatusPanel& p = bar_.panel(i);
      fields.push_back({QString::fromStdString(p.text()), p.width(), p.bevel(), p.alignment()});
    }
    fields_->setFields(std::move(fields));
  }

 private:
  platform::StatusBar& bar_;
  StatusBarWidget* fields_;
};

}  // namespace

std::unique_ptr<ControlMirror> makeStatusBarMirror(FormWindow& window, platform::StatusBar& bar) {
  return std::make_unique<StatusBarMirror>(window, bar);
}

}  // namespace kvelbor::desktop
