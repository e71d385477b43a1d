#include <QPushButton>
#include <QSignalBlocker>

#include <QKeyEvent>

#include "desktop/mirrors/mirrors.h"
#include "platform/ui/button.h"

namespace kvelbor::desktop {

namespace {

// A push button. Qt's own default-button handling is off: Enter and Esc are
// the form's to apply.
class ButtonMirror : public ControlMirror {
 public:
  ButtonMirror(FormWindow& window, platform::Button& button) : ControlMirror(window, button), button_(button) {
    auto* b = new QPushButton;
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(b, &QPushButton::clicked, b, [this] { act([this] { button_.userClick(); }); });
    push_ = b;
    setWidget(b);
  }

  // Space presses the focused button, the platform behaviour the window keeps.
  void unusedKey(const QKeyEvent& event) override {
    if (isSpacePress(event)) act([this] { button_.userClick(); });
  }

 protected:
  QPalette::ColorRole textRole() const override { return QPalette::ButtonText; }
  void refreshContent() override {
    applyIfChanged(caption_, qtCaption(button_.caption()), [&](const QString& c) { push_->setText(c); });
  }

 private:
  platform::Button& button_;
  QPushButton* push_;
  std::optional<QString> caption_;
};

}  // namespace

std::unique_ptr<ControlMirror> makeButtonMirror(FormWindow& window, platform::Button& button) {
  return std::make_unique<ButtonMirror>(window, button);
}

}  // namespace kvelbor::desktop
