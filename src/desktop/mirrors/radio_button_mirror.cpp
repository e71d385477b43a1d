/*
 * Mirrors a radio button and a radio group. Both clicks and Space presses on the button go to the
 * component's userClick through act. The component decides the checked state, and each refresh
 * copies that state back to the Qt button with its signals blocked. The group is a group box whose
 * title follows the group's caption.
 */
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include <QKeyEvent>

#include "desktop/mirrors/mirrors.h"
#include "platform/ui/radio_button.h"

namespace kvelbor::desktop {

namespace {

// A radio button. Qt's exclusivity is off: the component's group decides,
// and may leave every radio unchecked.
class RadioButtonMirror : public ControlMirror {
 public:
  RadioButtonMirror(FormWindow& window, platform::RadioButton& radio)
      : ControlMirror(window, radio), radio_(radio) {
    auto* b = new QRadioButton;
    // With auto-exclusivity off, a click toggles only this button in Qt, and the refresh then
    // replaces that with the component's state.
    b->setAutoExclusive(false);
    b->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(b, &QRadioButton::clicked, b, [this] { act([this] { radio_.userClick(); }); });
    button_ = b;
    setWidget(b);
  }

  // Space presses the focused button, as on the original platform.
  void unusedKey(const QKeyEvent& event) override {
    if (isSpacePress(event)) act([this] { radio_.userClick(); });
  }

 protected:
  std::optional<QPalette::ColorRole> backgroundRole() const override { return QPalette::Window; }
  // The background is filled only when the colour differs from the button face.
  bool fillsBackground() const override { return radio_.color() != platform::clBtnFace; }
  void refreshContent() override {
    applyIfChanged(caption_, qtCaption(radio_.caption()), [&](const QString& c) { button_->setText(c); });
    if (button_->isChecked() != radio_.checked()) {
      // The blocker keeps this programmatic change from emitting the button's signals.
      QSignalBlocker block(button_);
      button_->setChecked(radio_.checked());
    }
  }

 private:
  platform::RadioButton& radio_;
  QRadioButton* button_;
  std::optional<QString> caption_;
};

// The frame of a radio group; its radios are its children.
class RadioGroupMirror : public ControlMirror {
 public:
  RadioGroupMirror(FormWindow& window, platform::RadioGroup& group) : ControlMirror(window, group), group_(group) {
    box_ = new QGroupBox;
    box_->setFocusPolicy(Qt::NoFocus);
    setWidget(box_);
  }

 protected:
  void refreshContent() override {
    // The group box title is set only when the caption changes.
    applyIfChanged(caption_, qtCaption(group_.caption()), [&](const QString& c) { box_->setTitle(c); });
  }

 private:
  platform::RadioGroup& group_;
  QGroupBox* box_;
  std::optional<QString> caption_;
};

}  // namespace

std::unique_ptr<ControlMirror> makeRadioButtonMirror(FormWindow& window, platform::RadioButton& radio) {
  return std::make_unique<RadioButtonMirror>(window, radio);
}

std::unique_ptr<ControlMirror> makeRadioGroupMirror(FormWindow& window, platform::RadioGroup& group) {
  return std::make_unique<RadioGroupMirror>(window, group);
}

}  // namespace kvelbor::desktop
