/*
 * Mirrors a speed button into a checkable Qt tool button that shows text only. A click goes to the
 * component through act. Each refresh applies the caption and the flat look on change, and makes
 * the checked state match the component's down state.
 */
#include <QSignalBlocker>
#include <QToolButton>

#include "desktop/mirrors/mirrors.h"
#include "platform/ui/speed_button.h"

namespace kvelbor::desktop {

namespace {

// A flat button that never takes the focus; its pressed state is the
// component's Down.
class SpeedButtonMirror : public ControlMirror {
 public:
  SpeedButtonMirror(FormWindow& window, platform::SpeedButton& button)
      : ControlMirror(window, button), button_(button) {
    auto* b = new QToolButton;
    b->setFocusPolicy(Qt::NoFocus);
    // The button is checkable so it can show as held down. Qt's own toggle on a click is
    // overwritten by the next refresh.
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(b, &QToolButton::clicked, b, [this] { act([this] { button_.userClick(); }); });
    tool_ = b;
    setWidget(b);
  }

 protected:
  QPalette::ColorRole textRole() const override { return QPalette::ButtonText; }
  void refreshContent() override {
    applyIfChanged(caption_, qtCaption(button_.caption()), [&](const QString& c) { tool_->setText(c); });
    applyIfChanged(flat_, button_.flat(), [&](bool flat) { tool_->setAutoRaise(flat); });
    if (tool_->isChecked() != button_.down()) {
      // The blocker keeps the match to the component's state from raising the button's signals.
      QSignalBlocker block(tool_);
      tool_->setChecked(button_.down());
    }
  }

 private:
  platform::SpeedButton& button_;
  QToolButton* tool_;
  std::optional<QString> caption_;
  std::optional<bool> flat_;
};

}  // namespace

std::unique_ptr<ControlMirror> makeSpeedButtonMirror(FormWindow& window, platform::SpeedButton& button) {
  return std::make_unique<SpeedButtonMirror>(window, button);
}

}  // namespace kvelbor::desktop
