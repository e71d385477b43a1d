/*
 * Shows a colour-button component as a Qt tool button whose face carries a swatch of the active
 * colour. refreshContent redraws the swatch and the flat look only when they change, comparing
 * against cached optionals. The palette menu is emptied and rebuilt every time it is about to
 * show, so it always marks the target colour current at that moment. Every pick and the face click
 * reach the component through act.
 */
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "desktop/mirrors/mirrors.h"
#include "platform/ui/color_button.h"

namespace kvelbor::desktop {

namespace {

// The gray outline drawn at width-1 and height-1 covers the last pixel row and column. For 16x16
// it runs over pixels 0 to 15.
QIcon swatch(platform::Color color, int width = 16, int height = 16) {
  QPixmap pixmap(width, height);
  pixmap.fill(qtColor(color));
  QPainter painter(&pixmap);
  painter.setPen(Qt::gray);
  painter.drawRect(0, 0, width - 1, height - 1);
  return QIcon(pixmap);
}

// A colour button: the face shows and applies the current colour, the arrow
// opens the palette with the target colour marked, "Automatická" and
// "Další barvy...". Every choice goes to the component.
class ColorButtonMirror : public ControlMirror {
 public:
  ColorButtonMirror(FormWindow& window, platform::ColorButton& button)
      : ControlMirror(window, button), button_(button) {
    auto* b = new QToolButton;
    b->setFocusPolicy(Qt::NoFocus);
    // In this mode a click on the face emits clicked, while the arrow opens the menu.
    b->setPopupMode(QToolButton::MenuButtonPopup);
    auto* palette = new QMenu(b);
    QObject::connect(palette, &QMenu::aboutToShow, palette, [this, palette] { fillPalette(*palette); });
    b->setMenu(palette);
    QObject::connect(b, &QToolButton::clicked, b, [this] { act([this] { button_.userClick(); }); });
    tool_ = b;
    setWidget(b);
  }

 protected:
  void refreshContent() override {
    // The face uses a wide 24x12 swatch, while menu entries use the default 16x16.
    applyIfChanged(active_, button_.activeColor(), [&](platform::Color c) { tool_->setIcon(swatch(c, 24, 12)); });
    applyIfChanged(flat_, button_.flat(), [&](bool flat) { tool_->setAutoRaise(flat); });
  }

 private:
  void fillPalette(QMenu& menu) {
    // Drops the entries from the previous opening so they do not pile up. When retired, the menu
    // is left empty.
    menu.clear();
    if (retired()) return;
    const platform::Color target = button_.targetColor();
    QAction* automatic = menu.addAction(QString::fromUtf8(platform::ColorButton::automaticCaption));
    automatic->setIcon(swatch(button_.automaticColor()));
    QObject::connect(automatic, &QAction::triggered, &menu,
                     [this] { act([this] { button_.userPickAutomatic(); }); });
    menu.addSeparator();
    for (platform::Color color : platform::ColorButton::paletteColors()) {
      QAction* pick = menu.addAction(swatch(color), QString());
      // Checkable so that Qt draws a check mark on the one colour equal to the target.
      pick->setCheckable(true);
      pick->setChecked(color == target);
      // color is captured by value, so each entry sends its own colour.
      QObject::connect(pick, &QAction::triggered, &menu,
                       [this, color] { act([this, color] { button_.userPickColor(color); }); });
    }
    menu.addSeparator();
    QAction* other = menu.addAction(QString::fromUtf8(platform::ColorButton::otherColorsCaption));
    QObject::connect(other, &QAction::triggered, &menu,
                     [this] { act([this] { button_.userPickOtherColor(); }); });
  }

  platform::ColorButton& button_;
  QToolButton* tool_;
  // Empty until the first refresh, so that refresh always sets the icon and the flat look.
  std::optional<platform::Color> active_;
  std::optional<bool> flat_;
};

}  // namespace

std::unique_ptr<ControlMirror> makeColorButtonMirror(FormWindow& window, platform::ColorButton& button) {
  return std::make_unique<ColorButtonMirror>(window, button);
}

}  // namespace kvelbor::desktop
