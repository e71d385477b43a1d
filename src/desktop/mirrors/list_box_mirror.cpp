/*
 * Mirrors a list box component in a QListWidget whose mouse handling reports clicks to the
 * component instead of selecting items itself. The component owns the selected index.
 * refreshContent rebuilds the rows when the component's strings differ from the copy in items_,
 * then moves Qt's selection to the component's index. Signals are blocked throughout, so these
 * changes are not reported back.
 */
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <functional>

#include "desktop/mirrors/mirrors.h"
#include "platform/ui/list_box.h"

namespace kvelbor::desktop {

namespace {

// A list that leaves the selection to the component: a click (on an item or
// on the empty area below them) is reported when the button is released.
class ListWidget : public QListWidget {
 public:
  std::function<void(int row)> onClick;
  std::function<void()> onDblClick;

 protected:
  // A press only arms the click; Qt's own press handling, which would select an item, is skipped.
  void mousePressEvent(QMouseEvent* event) override { pressed_ = event->button() == Qt::LeftButton; }
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!pressed_ || event->button() != Qt::LeftButton) return;
    pressed_ = false;
    // A release outside the list is dropped, so pressing and then moving off the list cancels the
    // click.
    if (!viewport()->rect().contains(event->position().toPoint())) return;
    const QModelIndex index = indexAt(event->position().toPoint());
    // A release on the empty area below the items reports row -1.
    if (onClick) onClick(index.isValid() ? index.row() : -1);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    pressed_ = false;  // the release that follows is no click
    if (event->button() == Qt::LeftButton && onDblClick) onDblClick();
  }

 private:
  bool pressed_ = false;
};

class ListBoxMirror : public ControlMirror {
 public:
  ListBoxMirror(FormWindow& window, platform::ListBox& list) : ControlMirror(window, list), list_(list) {
    auto* view = new ListWidget;
    view->setFocusPolicy(Qt::ClickFocus);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setUniformItemSizes(true);
    view->setAutoScroll(false);
    view->onClick = [this](int row) { act([this, row] { list_.userClickItem(row); }); };
    view->onDblClick = [this] { act([this] { list_.userDblClick(); }); };
    view_ = view;
    setWidget(view);
  }

 protected:
  std::optional<QPalette::ColorRole> backgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole textRole() const override { return QPalette::Text; }
  void refreshContent() override {
    QSignalBlocker block(view_);
    QSignalBlocker blockSelection(view_->selectionModel());
    const auto& items = list_.items().items();
    if (items != items_) {
      items_ = items;
      view_->clear();
      for (const std::string& item : items_) view_->addItem(QString::fromStdString(item));
      // -2 matches no index, -1 included, so the selection is always reapplied after a rebuild.
      shownIndex_ = -2;
    }
    const int index = list_.itemIndex();
    if (index != shownIndex_) {
      shownIndex_ = index;
      view_->clearSelection();
      if (index >= 0) {
        view_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        view_->scrollToItem(view_->item(index));
      } else {
        view_->setCurrentRow(-1, QItemSelectionModel::Clear);
      }
      view_->viewport()->update();
    }
  }

 private:
  platform::ListBox& list_;
  ListWidget* view_;
  std::vector<std::string> items_;
  // Starts at -2, so the first refresh applies even an index of -1.
  int shownIndex_ = -2;
};

}  // namespace

std::unique_ptr<ControlMirror> makeListBoxMirror(FormWindow& window, platform::ListBox& list) {
  return std::make_unique<ListBoxMirror>(window, list);
}

}  // namespace kvelbor::desktop
