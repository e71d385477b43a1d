#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSize>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "desktop/font_substitution.h"
#include "desktop/form_window.h"
#include "desktop/mirrors/mirrors.h"
#include "platform/ui/combo_box.h"

namespace kvelbor::desktop {

namespace {

// A closed drop-down list that holds the keyboard focus shows it by its item
// highlighted, however the focus came (a key, a click, the program, a window
// that became active), so that no key changes its item unseen.
class FocusShowingComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (hasFocus() && !view()->isVisible()) {
      const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
      painter.fillRect(field, option.palette.brush(QPalette::Highlight));
      for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
        option.palette.setBrush(role, option.palette.brush(QPalette::HighlightedText));
    }
    painter.setPen(option.palette.color(QPalette::Text));
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
  }
};

// A drop-down list without free text. The selection shown is the
// component's ItemIndex; a pick in the open list goes to the component, which
// runs its handlers. Owner-drawn boxes show each item in the font the draw
// handler gives it (font lists show each family in its own face), at the
// box's item height.
class ComboBoxMirror : public ControlMirror {
 public:
  ComboBoxMirror(FormWindow& window, platform::ComboBox& combo) : ControlMirror(window, combo), combo_(combo) {
    auto* box = new FocusShowingComboBox;
    box->setEditable(false);
    box->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(box, &QComboBox::activated, box, [this](int index) {
      act([this, index] { combo_.userPick(index); });
    });
    box_ = box;
    setWidget(box);
  }

  void unusedKey(const QKeyEvent& event) override {
    const bool opens = event.key() == Qt::Key_F4 ||
                       ((event.key() == Qt::Key_Down || event.key() == Qt::Key_Up) &&
                        (event.modifiers() & Qt::AltModifier));
    if (opens && combo_.effectivelyEnabled()) box_->showPopup();
  }

 protected:
  std::optional<QPalette::ColorRole> backgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole textRole() const override { return QPalette::Text; }
  void refreshContent() override {
    QSignalBlocker block(box_);
    const auto& items = combo_.items().items();
    if (items != items_ || ownerDraw_ != combo_.ownerDraw()) {
      items_ = items;
      ownerDraw_ = combo_.ownerDraw();
      box_->clear();
      for (const std::string& item : items_) box_->addItem(QString::fromStdString(item));
      // An owner-drawn list opens as a list below the box that shows its
      // drop-down count of items at once, each at the fixed item height.
      box_->setStyleSheet(ownerDraw_ ? QStringLiteral("QComboBox { combobox-popup: 0; }") : QString());
      if (ownerDraw_) drawItems();
    }
    box_->setMaxVisibleItems(std::max(1, combo_.dropDownCount()));
    if (box_->currentIndex() != combo_.itemIndex()) box_->setCurrentIndex(combo_.itemIndex());
  }

 private:
  void drawItems() {
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
      platform::ItemDrawing drawing;
      // The draw handler is the program's code: it runs inside the error report.
      window().desktop().guarded([&] { drawing = combo_.drawItem(i); });
      box_->setItemText(i, QString::fromStdString(drawing.text));
      box_->setItemData(i, toScreenQFont(drawing.font), Qt::FontRole);
      box_->setItemData(i, QSize(0, combo_.itemHeight()), Qt::SizeHintRole);
    }
  }

  platform::ComboBox& combo_;
  QComboBox* box_;
  std::vector<std::string> items_;
  bool ownerDraw_ = false;
};

}  // namespace

std::unique_ptr<ControlMirror> makeComboBoxMirror(FormWindow& window, platform::ComboBox& combo) {
  return std::make_unique<ComboBoxMirror>(window, combo);
}

}  // namespace kvelbor::desktop
