#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSignalBlocker>

#include "desktop/mirrors/mirrors.h"
#include "platform/ui/check_box.h"
#include "platform/ui/radio_button.h"

namespace kvelbor::desktop {

namespace {

// A check box or radio button. A click goes to the component, which decides
// the new state and runs its handler; the refresh then shows that state.
// Qt's exclusivity is off: a radio's group is the component's to rule, and
// may leave every radio unchecked.
template <typename Component, typename Box>
class ToggleMirror : public ControlMirror {
 public:
  ToggleMirror(FormWindow& window, Component& component) : ControlMirror(window, component), component_(component) {
    auto* b = new Box;
    b->setAutoExclusive(false);
    b->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(b, &Box::clicked, b, [this] { act([this] { component_.userClick(); }); });
    box_ = b;
    setWidget(b);
  }

  // Space presses the focused button, the platform behaviour the window keeps.
  void unusedKey(const QKeyEvent& event) override {
    if (isSpacePress(event)) act([this] { component_.userClick(); });
  }

 protected:
  std::optional<QPalette::ColorRole> backgroundRole() const override { return QPalette::Window; }
  bool fillsBackground() const override { return component_.color() != platform::clBtnFace; }
  void refreshContent() override {
    applyIfChanged(caption_, qtCaption(component_.caption()), [&](const QString& c) { box_->setText(c); });
    if (box_->isChecked() != component_.checked()) {
      QSignalBlocker block(box_);
      box_->setChecked(component_.checked());
    }
  }

 private:
  Component& component_;
  Box* box_;
  std::optional<QString> caption_;
};

}  // namespace

std::unique_ptr<ControlMirror> makeCheckBoxMirror(FormWindow& window, platform::CheckBox& box) {
  return std::make_unique<ToggleMirror<platform::CheckBox, QCheckBox>>(window, box);
}

std::unique_ptr<ControlMirror> makeRadioButtonMirror(FormWindow& window, platform::RadioButton& radio) {
  return std::make_unique<ToggleMirror<platform::RadioButton, QRadioButton>>(window, radio);
}

}  // namespace kvelbor::desktop
