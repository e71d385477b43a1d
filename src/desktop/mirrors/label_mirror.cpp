#include "desktop/click_area.h"
#include "desktop/mirrors/mirrors.h"
#include "platform/ui/label.h"

namespace kvelbor::desktop {

namespace {

// A static text; its "&" marks are not shown as such. An auto-sized label
// takes the size of its text. A label shows its parent through unless it has
// a colour of its own (or is transparent).
class LabelMirror : public ControlMirror {
 public:
  LabelMirror(FormWindow& window, platform::Label& label) : ControlMirror(window, label), label_(label) {
    auto* area = new ClickArea;
    area->setFocusPolicy(Qt::NoFocus);
    area->setTextFormat(Qt::PlainText);
    area->onClick = [this] { act([this] { label_.userClick(); }); };
    area->onDblClick = [this] { act([this] { label_.userDblClick(); }); };
    area_ = area;
    setWidget(area);
  }

 protected:
  std::optional<QPalette::ColorRole> backgroundRole() const override { return QPalette::Window; }
  bool fillsBackground() const override {
    return !label_.transparent() && label_.color() != platform::clBtnFace;
  }
  QRect placement(const QWidget& container) const override {
    QRect r = ControlMirror::placement(container);
    if (label_.autoSize() && !label_.wordWrap()) r.setSize(area_->sizeHint());
    return r;
  }
  void refreshContent() override {
    applyIfChanged(caption_, label_.caption(), [&](const std::string& c) { area_->setText(plainCaption(c)); });
    applyIfChanged(alignment_, label_.alignment(), [&](platform::Alignment a) {
      area_->setAlignment(qtAlignment(a) | Qt::AlignTop);
    });
    applyIfChanged(wordWrap_, label_.wordWrap(), [&](bool w) { area_->setWordWrap(w); });
  }

 private:
  platform::Label& label_;
  ClickArea* area_;
  std::optional<std::string> caption_;
  std::optional<platform::Alignment> alignment_;
  std::optional<bool> wordWrap_;
};

}  // namespace

std::unique_ptr<ControlMirror> makeLabelMirror(FormWindow& window, platform::Label& label) {
  return std::make_unique<LabelMirror>(window, label);
}

}  // namespace kvelbor::desktop
