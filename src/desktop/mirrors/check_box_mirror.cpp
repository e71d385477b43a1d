#include <QCheckBox>
#include <QSignalBlocker>

#include <QKeyEvent>

#include "desktop/mirrors/mirrors.h"
#include "platform/ui/check_box.h"

namespace kvelbor::desktop {

namespace {

// A check box. A click goes to the component, which toggles and runs its
// handler; the refresh then shows the component's state.
class CheckBoxMirror : public ControlMirror {
 public:
  CheckBoxMirror(FormWindow& window, platform::CheckBox& box) : ControlMirror(window, box), box_(box) {
    auto* b = new QCheckBox;
    b->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(b, &QCheckBox::clicked, b, [this] { act([this] { box_.userClick(); }); });
    check_ = b;
    setWidget(b);
  }

  // Space presses the focused button, as on the original platform.
  void unusedKey(const QKeyEvent& event) override {
    if (isSpacePress(event)) act([this] { box_.userClick(); });
  }

 protected:
  std::optional<QPalette::ColorRole> backgroundRole() const override { return QPalette::Window; }
  bool fillsBackground() const override { return box_.color() != platform::clBtnFace; }
  void refreshContent() override {
    applyIfChanged(caption_, qtCaption(box_.caption()), [&](const QString& c) { check_->setText(c); });
    if (check_->isChecked() != box_.checked()) {
      QSignalBlocker block(check_);
      check_->setChecked(box_.checked());
    }
  }

 private:
  platform::CheckBox& box_;
  QCheckBox* check_;
  std::optional<QString> caption_;
};

}  // namespace

std::unique_ptr<ControlMirror> makeCheckBoxMirror(FormWindow& window, platform::CheckBox& box) {
  return std::make_unique<CheckBoxMirror>(window, box);
}

}  // namespace kvelbor::desktop
