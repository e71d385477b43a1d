/*
 * Mirrors tool bars and their buttons. A click on a tool button goes to the component's click
 * handler, and in drop-down style a press on the arrow part goes to its drop-down handler, so the
 * component opens its own menu. Each refresh derives the Qt look from the button's style and from
 * its parent tool bar's flat and caption settings. The icon, text and raise look are applied only
 * when they change. The tool bar itself is a plain frame.
 */
#include <QFrame>
#include <QIcon>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <functional>

#include "desktop/mirrors/mirrors.h"
#include "desktop/picture.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor::desktop {

namespace {

// A tool button whose drop-down arrow is reported instead of opening a Qt
// menu: the component opens its own pop-up menu.
class ArrowToolButton : public QToolButton {
 public:
  std::function<void()> onArrow;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // The arrow part is checked only in the split popup mode and for the left mouse button; any
    // other press goes on to Qt as usual.
    if (popupMode() == QToolButton::MenuButtonPopup && event->button() == Qt::LeftButton) {
      QStyleOptionToolButton option;
      initStyleOption(&option);
      const QRect arrow = style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, this);
      // A press on the arrow is consumed here, so Qt neither opens a menu nor presses the button.
      if (arrow.contains(event->position().toPoint())) {
        if (onArrow) onArrow();
        return;
      }
    }
    QToolButton::mousePressEvent(event);
  }
};

class ToolButtonMirror : public ControlMirror {
 public:
  ToolButtonMirror(FormWindow& window, platform::ToolButton& button)
      : ControlMirror(window, button), button_(button) {
    auto* b = new ArrowToolButton;
    b->setFocusPolicy(Qt::NoFocus);
    // Arrow presses go to the component's drop-down handler, not to its click handler.
    b->onArrow = [this] { act([this] { button_.userDropDown(); }); };
    QObject::connect(b, &QToolButton::clicked, b, [this] { act([this] { button_.userClick(); }); });
    // An action gives the button its arrow; it is never shown as a menu.
    arrowAction_ = new QAction(b);
    tool_ = b;
    setWidget(b);
  }

 protected:
  QPalette::ColorRole textRole() const override { return QPalette::ButtonText; }
  void refreshContent() override {
    // Signals are blocked for the whole refresh, so the checkable, popup and checked changes below
    // emit nothing.
    QSignalBlocker block(tool_);
    const platform::ToolButtonStyle style = button_.style();
    applyIfChanged(style_, style, [&](platform::ToolButtonStyle s) {
      using platform::ToolButtonStyle;
      // Only the Check style is checkable, and leaving it makes the button uncheckable again.
      tool_->setCheckable(s == ToolButtonStyle::Check);
      // The DropDown style attaches the action and splits the button into a main part and an
      // arrow. Any other style detaches it and returns to the delayed popup mode.
      if (s == ToolButtonStyle::DropDown) {
        tool_->addAction(arrowAction_);
        tool_->setPopupMode(QToolButton::MenuButtonPopup);
      } else {
        tool_->removeAction(arrowAction_);
        tool_->setPopupMode(QToolButton::DelayedPopup);
      }
    });
    // Qt repaints a button on every set of its icon or raise look, changed
    // or not: only a change is applied.
    const bool separator = style == platform::ToolButtonStyle::Separator;
    // A separator lets mouse presses pass through it.
    tool_->setAttribute(Qt::WA_TransparentForMouseEvents, separator);
    // The flat and caption settings come from the parent tool bar. With no tool bar parent, the
    // button is auto-raised and shows no captions.
    const auto* bar = dynamic_cast<const platform::ToolBar*>(button_.parent());
    // A gap: nothing drawn, nothing to press.
    applyIfChanged(picture_, separator ? std::string() : button_.picture(),
                   [&](const std::string& p) { tool_->setIcon(pictureIcon(p)); });
    applyIfChanged(caption_, separator ? std::string() : button_.caption(),
                   [&](const std::string& c) { tool_->setText(qtCaption(c)); });
    // Auto-raise is on for separators, for buttons outside a tool bar and for buttons on flat
    // bars, so only a non-flat tool bar shows its buttons raised all the time.
    applyIfChanged(autoRaise_, separator || !bar || bar->flat(), [&](bool raise) { tool_->setAutoRaise(raise); });
    // A separator stops here and keeps its previous button style and checked state.
    if (separator) return;
    const bool captions = bar && bar->showCaptions();
    // A button with no icon shows text only. With an icon, the text appears under it only when the
    // bar shows captions.
    const Qt::ToolButtonStyle look = tool_->icon().isNull() ? Qt::ToolButtonTextOnly
                                     : captions        ? Qt::ToolButtonTextUnderIcon
                                                       : Qt::ToolButtonIconOnly;
    if (tool_->toolButtonStyle() != look) tool_->setToolButtonStyle(look);
    // Only a checkable button follows the component's down state.
    if (tool_->isCheckable() && tool_->isChecked() != button_.down()) tool_->setChecked(button_.down());
  }

 private:
  platform::ToolButton& button_;
  ArrowToolButton* tool_;
  // Parented to the button, which owns it as a QObject child.
  QAction* arrowAction_;
  std::optional<platform::ToolButtonStyle> style_;
  std::optional<std::string> picture_;
  std::optional<std::string> caption_;
  std::optional<bool> autoRaise_;
};

// A tool bar: the area its buttons (placed by the component) sit in.
class ToolBarMirror : public ControlMirror {
 public:
  ToolBarMirror(FormWindow& window, platform::ToolBar& bar) : ControlMirror(window, bar) {
    auto* frame = new QFrame;
    frame->setFocusPolicy(Qt::NoFocus);
    setWidget(frame);
  }

 protected:
  std::optional<QPalette::ColorRole> backgroundRole() const override { return QPalette::Window; }
  // Nothing to refresh: the frame has no content of its own.
  void refreshContent() override {}
};

}  // namespace

std::unique_ptr<ControlMirror> makeToolButtonMirror(FormWindow& window, platform::ToolButton& button) {
  return std::make_unique<ToolButtonMirror>(window, button);
}

std::unique_ptr<ControlMirror> makeToolBarMirror(FormWindow& window, platform::ToolBar& bar) {
  return std::make_unique<ToolBarMirror>(window, bar);
}

}  // namespace kvelbor::desktop
