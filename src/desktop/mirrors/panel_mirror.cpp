/*
 * Mirrors a panel component into a click area. Clicks and double-clicks go to the component
 * through act. Each refresh copies the caption, alignment and bevels to the widget, each only when
 * it differs from what was last applied. The bevels map onto a single Qt frame, so at most one of
 * the outer and inner bevels shows.
 */
#include "desktop/click_area.h"
#include "desktop/mirrors/mirrors.h"
#include "platform/ui/panel.h"

namespace kvelbor::desktop {

namespace {

QFrame::Shadow shadowOf(platform::Bevel bevel) {
  // Any bevel other than Lowered maps to Raised. The refresh handles None before it calls this.
  return bevel == platform::Bevel::Lowered ? QFrame::Sunken : QFrame::Raised;
}

// A panel: caption, bevels and colour; it holds controls and reports clicks
// while enabled.
class PanelMirror : public ControlMirror {
 public:
  PanelMirror(FormWindow& window, platform::Panel& panel) : ControlMirror(window, panel), panel_(panel) {
    auto* area = new ClickArea;
    area->setFocusPolicy(Qt::NoFocus);
    area->setTextFormat(Qt::PlainText);
    area->onClick = [this] { act([this] { panel_.userClick(); }); };
    area->onDblClick = [this] { act([this] { panel_.userDblClick(); }); };
    area_ = area;
    setWidget(area);
  }

 protected:
  std::optional<QPalette::ColorRole> backgroundRole() const override { return QPalette::Window; }
  // Disabling a panel only stops its clicks: the column headers of an empty
  // journal keep their coloured captions.
  bool showsDisabled() const override { return false; }
  void refreshContent() override {
    applyIfChanged(caption_, plainCaption(panel_.caption()), [&](const QString& c) { area_->setText(c); });
    applyIfChanged(alignment_, panel_.alignment(), [&](platform::Alignment a) {
      // Vertical centring is always added to the component's horizontal alignment.
      area_->setAlignment(qtAlignment(a) | Qt::AlignVCenter);
    });
    const platform::Bevel outer = panel_.bevelOuter();
    const platform::Bevel inner = panel_.bevelInner();
    // The three bevel values are compared together, so a change of width alone also reapplies the
    // frame.
    applyIfChanged(bevels_, std::tuple(outer, inner, panel_.bevelWidth()),
                   [&](const std::tuple<platform::Bevel, platform::Bevel, int>&) {
                     // The outer bevel wins, and the inner one shows only when the outer is None:
                     // outer Raised with inner Lowered draws a raised frame.
                     const platform::Bevel shown = outer != platform::Bevel::None ? outer : inner;
                     if (shown == platform::Bevel::None) {
                       area_->setFrameStyle(QFrame::NoFrame);
                     } else {
                       area_->setFrameStyle(QFrame::Panel | shadowOf(shown));
                       // A bevel width of 0 or less still draws a 1-pixel line.
                       area_->setLineWidth(std::max(1, panel_.bevelWidth()));
                     }
                   });
  }

 private:
  platform::Panel& panel_;
  ClickArea* area_;
  // Empty optionals mean nothing has been applied yet, so the first refresh sets every value.
  std::optional<QString> caption_;
  std::optional<platform::Alignment> alignment_;
  std::optional<std::tuple<platform::Bevel, platform::Bevel, int>> bevels_;
};

}  // namespace

std::unique_ptr<ControlMirror> makePanelMirror(FormWindow& window, platform::Panel& panel) {
  return std::make_unique<PanelMirror>(window, panel);
}

}  // namespace kvelbor::desktop
