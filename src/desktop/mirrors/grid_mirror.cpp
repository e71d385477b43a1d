#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <functional>

#include "desktop/form_window.h"
#include "desktop/grid_model.h"
#include "desktop/mirrors/mirrors.h"
#include "platform/ui/string_grid.h"

namespace kvelbor::desktop {

namespace {

// A table view that leaves the current cell to the grid: mouse presses are
// reported as cell clicks instead of moving Qt's selection, and a right press
// opens the grid's pop-up without touching the current row.
class GridView : public QTableView {
 public:
  std::function<void(const QModelIndex&)> onClick;
  std::function<void(const QModelIndex&)> onDblClick;
  std::function<void(const QPoint& global)> onRightClick;
  std::function<void()> onResize;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && onClick) onClick(index);
    if (event->button() == Qt::RightButton && onRightClick) onRightClick(event->globalPosition().toPoint());
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && onDblClick) onDblClick(index);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() == Qt::NoButton) QTableView::mouseMoveEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent*) override {}
  // The right press opened the pop-up already; the context menu key comes
  // to the form as a key.
  void contextMenuEvent(QContextMenuEvent*) override {}
  void resizeEvent(QResizeEvent* event) override {
    QTableView::resizeEvent(event);
    if (onResize) onResize();
  }
};

class GridMirror : public ControlMirror {
 public:
  GridMirror(FormWindow& window, platform::StringGrid& grid)
      : ControlMirror(window, grid), grid_(grid), model_(grid) {
    auto* view = new GridView;
    view_ = view;
    view->setModel(&model_);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setAutoScroll(false);
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->setCornerButtonEnabled(false);
    view->setFocusPolicy(Qt::ClickFocus);
    view->onClick = [this](const QModelIndex& i) {
      act([&] { grid_.userClickCell(i.column(), i.row()); });
    };
    view->onDblClick = [this](const QModelIndex& i) {
      act([&] { grid_.userDblClickCell(i.column(), i.row()); });
    };
    view->onRightClick = [this](const QPoint& global) {
      if (!retired()) this->window().openPopup(grid_, global);
    };
    view->onResize = [this] { reportVisibleRows(); };
    // The user's scrolling is the grid's top row.
    QObject::connect(view->verticalScrollBar(), &QScrollBar::valueChanged, view, [this] {
      if (retired()) return;
      const int top = view_->rowAt(0);
      if (top < 0) return;
      topRow_ = top;
      grid_.setTopRow(top);
    });
    setWidget(view);
    layoutRows(true);
  }

  ~GridMirror() override {
    // The view goes first; then the model it reads.
    delete widget();
  }

 protected:
  std::optional<QPalette::ColorRole> backgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole textRole() const override { return QPalette::Text; }

  void onRetire() override { model_.detach(); }
  void refreshContent() override {
    QTableView& view = *view_;
    if (model_.update() || layoutVersion_ != grid_.version() || lineWidth_ != lineWidth()) layoutRows(false);
    applyIfChanged(rowSelect_, grid_.rowSelect(), [&](bool rows) {
      view.setSelectionBehavior(rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
      current_.reset();
    });
    applyIfChanged(gridLines_, grid_.gridLines(), [&](bool on) { view.setShowGrid(on); });
    applyIfChanged(selectedColors_, std::pair(grid_.selectedColor(), grid_.selectedTextColor()),
                   [&](const std::pair<platform::Color, platform::Color>& colors) {
                     QPalette p = view.palette();
                     for (auto group : {QPalette::Active, QPalette::Inactive}) {
                       p.setColor(group, QPalette::Highlight, qtColor(colors.first));
                       p.setColor(group, QPalette::HighlightedText, qtColor(colors.second));
                     }
                     view.setPalette(p);
                   });
    applyIfChanged(scrollBars_, grid_.scrollBars(), [&](platform::ScrollBars bars) {
      using platform::ScrollBars;
      const bool horz = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
      const bool vert = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
      view.setHorizontalScrollBarPolicy(horz ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
      view.setVerticalScrollBarPolicy(vert ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    });
    // The scroll bar's signal is what scrolls the view's contents, so it is
    // not blocked; the user-scrolling handler then reads back the top row
    // the view really shows.
    applyIfChanged(topRow_, grid_.topRow(), [&](int top) {
      view.verticalScrollBar()->setValue(view.verticalHeader()->sectionPosition(top));
    });
    const QModelIndex current = model_.index(grid_.row(), grid_.col());
    applyIfChanged(current_, std::pair(grid_.row(), grid_.col()), [&](const std::pair<int, int>&) {
      QItemSelectionModel::SelectionFlags mode = QItemSelectionModel::ClearAndSelect;
      if (grid_.rowSelect()) mode |= QItemSelectionModel::Rows;
      view.selectionModel()->setCurrentIndex(current, mode);
    });
    reportVisibleRows();
  }
  // Only setting the current row, or moving it, scrolls: the user may have
  // scrolled it out of sight meanwhile, and a change of cells leaves that
  // alone. It runs at the view's new size, where the grid has just grown or
  // shrunk.
  void refreshPlaced() override {
    applyIfChanged(shownRow_, std::pair(grid_.row(), grid_.rowShows()),
                   [&](const std::pair<int, std::uint64_t>& shown) { showRow(shown.first); });
  }

 private:
  // The grid line between two cells: a cell's width and height are its
  // content's, and the line comes on top, where Qt draws it inside the cell.
  int lineWidth() const { return grid_.gridLines() ? 1 : 0; }

  // Row heights (0 hides a row) and column widths from the grid.
  void layoutRows(bool all) {
    QTableView& view = *view_;
    const int line = lineWidth();
    QHeaderView& rows = *view.verticalHeader();
    const int defaultHeight = std::max(1, grid_.defaultRowHeight() + line);
    if (all || rows.defaultSectionSize() != defaultHeight) rows.setDefaultSectionSize(defaultHeight);
    for (int r = 0, n = grid_.rowCount(); r < n; ++r) {
      const int h = grid_.rowHeight(r);
      const bool hidden = h <= 0;
      if (rows.isSectionHidden(r) != hidden) rows.setSectionHidden(r, hidden);
      if (!hidden && rows.sectionSize(r) != h + line) rows.resizeSection(r, h + line);
    }
    QHeaderView& cols = *view.horizontalHeader();
    for (int c = 0, n = grid_.colCount(); c < n; ++c) {
      const int w = grid_.colWidth(c);
      const bool hidden = w <= 0;
      if (cols.isSectionHidden(c) != hidden) cols.setSectionHidden(c, hidden);
      if (!hidden && cols.sectionSize(c) != w + line) cols.resizeSection(c, w + line);
    }
    lineWidth_ = line;
    layoutVersion_ = grid_.version();
    current_.reset();
    topRow_.reset();
  }

  // Scrolls vertically just enough to show the row whole. The grid's top row
  // counts rows of the default height; this keeps the current row on screen
  // also where rows are taller or hidden.
  void showRow(int row) {
    const QHeaderView& rows = *view_->verticalHeader();
    if (row < 0 || row >= rows.count() || rows.isSectionHidden(row)) return;
    const int top = rows.sectionViewportPosition(row);
    const int bottom = top + rows.sectionSize(row);
    const int height = view_->viewport()->height();
    QScrollBar& bar = *view_->verticalScrollBar();
    if (top < 0)
      bar.setValue(bar.value() + top);
    else if (bottom > height)
      bar.setValue(bar.value() + std::min(top, bottom - height));
  }

  void reportVisibleRows() {
    if (retired()) return;
    const int height = view_->viewport()->height();
    if (height > 0)
      grid_.setVisibleRowCount(std::max(1, height / std::max(1, grid_.defaultRowHeight() + lineWidth())));
  }

  platform::StringGrid& grid_;
  GridModel model_;
  QTableView* view_ = nullptr;
  std::uint64_t layoutVersion_ = 0;
  int lineWidth_ = 0;
  std::optional<bool> rowSelect_;
  std::optional<bool> gridLines_;
  std::optional<std::pair<platform::Color, platform::Color>> selectedColors_;
  std::optional<platform::ScrollBars> scrollBars_;
  std::optional<std::pair<int, int>> current_;
  std::optional<int> topRow_;
  std::optional<std::pair<int, std::uint64_t>> shownRow_;
};

}  // namespace

std::unique_ptr<ControlMirror> makeGridMirror(FormWindow& window, platform::StringGrid& grid) {
  return std::make_unique<GridMirror>(window, grid);
}

}  // namespace kvelbor::desktop
