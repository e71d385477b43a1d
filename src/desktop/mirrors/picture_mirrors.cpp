/*
 * Mirrors three drawing components into Qt widgets: shapes, scrolling text and animations. Each
 * mirror keeps the last value it applied in an optional, and on refresh it pushes a new value to
 * its widget only when that value differs. Shapes are drawn by a custom widget that paints its
 * stored look. Scrolling text and animation frames go into labels.
 */
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "desktop/mirrors/mirrors.h"
#include "desktop/picture.h"
#include "platform/ui/animation.h"
#include "platform/ui/scrolling_text.h"
#include "platform/ui/shape.h"

namespace kvelbor::desktop {

namespace {

// Draws a shape or colour swatch with the look it was given.
class ShapeWidget : public QWidget {
 public:
  using Look = std::tuple<platform::ShapeKind, platform::Color, platform::Color, int>;
  // Storing a look schedules a repaint, and the mirror only passes a changed look.
  void setLook(const Look& look) {
    look_ = look;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const auto [kind, brush, penColor, penWidth] = look_;
    QPainter painter(this);
    // A pen width below 1 is drawn as 1.
    const int pen = std::max(1, penWidth);
    painter.setPen(QPen(qtColor(penColor), pen));
    painter.setBrush(qtColor(brush));
    // The rect is inset by half the pen so the stroke stays inside the widget. With an odd width
    // the extra pixel goes to the right and bottom: pen 3 insets 1 at the top-left and 2 at the
    // bottom-right.
    QRect r = rect().adjusted(pen / 2, pen / 2, -(pen + 1) / 2, -(pen + 1) / 2);
    using platform::ShapeKind;
    if (kind == ShapeKind::Square || kind == ShapeKind::RoundSquare || kind == ShapeKind::Circle) {
      const int side = std::min(r.width(), r.height());
      // The square kinds use the largest centred square. A 100x60 rect becomes 60x60, offset 20
      // from the left.
      r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    }
    switch (kind) {
      case ShapeKind::Rectangle:
      case ShapeKind::Square: painter.drawRect(r); break;
      case ShapeKind::RoundRect:
      // In relative mode the radii are 25 percent of half the rect's width and height.
      case ShapeKind::RoundSquare: painter.drawRoundedRect(r, 25, 25, Qt::RelativeSize); break;
      case ShapeKind::Ellipse:
      case ShapeKind::Circle: painter.drawEllipse(r); break;
    }
  }

 private:
  // The look used until the first refresh: a white-filled rectangle with a black 1-pixel pen.
  Look look_{platform::ShapeKind::Rectangle, platform::clWhite, platform::clBlack, 1};
};

class ShapeMirror : public ControlMirror {
 public:
  ShapeMirror(FormWindow& window, platform::Shape& shape) : ControlMirror(window, shape), shape_(shape) {
    drawing_ = new ShapeWidget;
    setWidget(drawing_);
  }

 protected:
  void refreshContent() override {
    // The four look values are compared as one tuple, so any single change repaints.
    applyIfChanged(look_, ShapeWidget::Look(shape_.shape(), shape_.brushColor(), shape_.penColor(), shape_.penWidth()),
                   [&](const ShapeWidget::Look& look) { drawing_->setLook(look); });
  }

 private:
  platform::Shape& shape_;
  ShapeWidget* drawing_;
  std::optional<ShapeWidget::Look> look_;
};

// A panel whose text scrolls by the component's offset.
class ScrollingTextMirror : public ControlMirror {
 public:
  ScrollingTextMirror(FormWindow& window, platform::ScrollingText& text)
      : ControlMirror(window, text), text_(text) {
    label_ = new QLabel;
    label_->setTextFormat(Qt::PlainText);
    label_->setFocusPolicy(Qt::NoFocus);
    setWidget(label_);
  }

 protected:
  std::optional<QPalette::ColorRole> backgroundRole() const override { return QPalette::Window; }
  void refreshContent() override {
    // The offset drops that many leading characters. QString::mid returns an empty string when the
    // offset is past the end of the text.
    applyIfChanged(shown_, QString::fromStdString(text_.text()).mid(text_.offset()),
                   [&](const QString& s) { label_->setText(s); });
  }

 private:
  platform::ScrollingText& text_;
  QLabel* label_;
  std::optional<QString> shown_;
};

// An animated picture showing the component's current frame.
class AnimationMirror : public ControlMirror {
 public:
  AnimationMirror(FormWindow& window, platform::Animation& animation)
      : ControlMirror(window, animation), animation_(animation) {
    label_ = new QLabel;
    label_->setFocusPolicy(Qt::NoFocus);
    label_->setAlignment(Qt::AlignCenter);
    setWidget(label_);
  }

 protected:
  void refreshContent() override {
    // The frame is compared as its picture string, so the pixmap is reloaded only when the current
    // frame changes.
    applyIfChanged(frame_, animation_.currentFrame(), [&](const std::string& p) { label_->setPixmap(picturePixmap(p)); });
  }

 private:
  platform::Animation& animation_;
  QLabel* label_;
  std::optional<std::string> frame_;
};

}  // namespace

std::unique_ptr<ControlMirror> makeShapeMirror(FormWindow& window, platform::Shape& shape) {
  return std::make_unique<ShapeMirror>(window, shape);
}

std::unique_ptr<ControlMirror> makeScrollingTextMirror(FormWindow& window, platform::ScrollingText& text) {
  return std::make_unique<ScrollingTextMirror>(window, text);
}

std::unique_ptr<ControlMirror> makeAnimationMirror(FormWindow& window, platform::Animation& animation) {
  return std::make_unique<AnimationMirror>(window, animation);
}

}  // namespace kvelbor::desktop
