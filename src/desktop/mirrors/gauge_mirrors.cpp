/*
 * Mirrors a progress bar component and a slider component into Qt widgets. Each refreshContent
 * copies the component's range and position into the widget, setting only what differs. The slider
 * also sends the user's moves to the component through act, and the value the component settles on
 * comes back at the next refresh.
 */
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSlider>

#include "desktop/mirrors/mirrors.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/slider.h"

namespace kvelbor::desktop {

namespace {

// A progress bar without text.
class ProgressBarMirror : public ControlMirror {
 public:
  ProgressBarMirror(FormWindow& window, platform::ProgressBar& bar) : ControlMirror(window, bar), bar_(bar) {
    progress_ = new QProgressBar;
    progress_->setTextVisible(false);
    progress_->setFocusPolicy(Qt::NoFocus);
    setWidget(progress_);
  }

 protected:
  void refreshContent() override {
    if (progress_->minimum() != bar_.min() || progress_->maximum() != bar_.max())
      progress_->setRange(bar_.min(), std::max(bar_.min(), bar_.max()));
    if (progress_->value() != bar_.position()) progress_->setValue(bar_.position());
  }

 private:
  platform::ProgressBar& bar_;
  QProgressBar* progress_;
};

// A slider: the user's moves (dragging, clicks beside the thumb, the wheel)
// go to the component, which settles on a reachable value; its keys come
// through the form's keyboard pipeline.
class SliderMirror : public ControlMirror {
 public:
  SliderMirror(FormWindow& window, platform::Slider& slider) : ControlMirror(window, slider), slider_(slider) {
    qslider_ = new QSlider;
    qslider_->setFocusPolicy(Qt::ClickFocus);
    qslider_->setTickPosition(QSlider::TicksBelow);
    // When actionTriggered fires, sliderPosition already holds the position the user aimed for,
    // while value does not yet; the component decides which value is kept.
    QObject::connect(qslider_, &QSlider::actionTriggered, qslider_, [this](int) {
      const int wanted = qslider_->sliderPosition();
      act([this, wanted] { slider_.userSetValue(wanted); });
    });
    setWidget(qslider_);
  }

 protected:
  void refreshContent() override {
    // Signals are blocked so the setters below emit nothing back while the widget is brought in
    // line with the component.
    QSignalBlocker block(qslider_);
    // Wider than tall gives a horizontal slider, so a square one is horizontal.
    qslider_->setOrientation(slider_.width() >= slider_.height() ? Qt::Horizontal : Qt::Vertical);
    if (qslider_->minimum() != slider_.minValue() || qslider_->maximum() != slider_.maxValue())
      qslider_->setRange(slider_.minValue(), std::max(slider_.minValue(), slider_.maxValue()));
    qslider_->setSingleStep(slider_.increment());
    qslider_->setPageStep(slider_.increment());
    qslider_->setTickInterval(slider_.increment());
    if (qslider_->value() != slider_.value()) qslider_->setValue(slider_.value());
  }

 private:
  platform::Slider& slider_;
  QSlider* qslider_;
};

}  // namespace

std::unique_ptr<ControlMirror> makeProgressBarMirror(FormWindow& window, platform::ProgressBar& bar) {
  return std::make_unique<ProgressBarMirror>(window, bar);
}

std::unique_ptr<ControlMirror> makeSliderMirror(FormWindow& window, platform::Slider& slider) {
  return std::make_unique<SliderMirror>(window, slider);
}

}  // namespace kvelbor::desktop
