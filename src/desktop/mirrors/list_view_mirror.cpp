/*
 * Mirrors a list view component as a read-only table. The table shows the column captions and
 * widths and one row per item, holding the item's caption and then its sub-items, with each row's
 * font and colours taken from the component's draw state. Left presses go to the component through
 * act as row clicks, and the component's item index is mirrored back as Qt's current row.
 * refreshContent compares a Snapshot of columns and rows with the last one shown and rebuilds the
 * whole table only when they differ.
 */
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <functional>

#include "desktop/font_substitution.h"
#include "desktop/form_window.h"
#include "desktop/mirrors/mirrors.h"
#include "platform/ui/list_view.h"

namespace kvelbor::desktop {

namespace {

// A read-only report list: a click on a row (or below the rows) is reported
// to the component, which selects.
class ReportTable : public QTableWidget {
 public:
  std::function<void(int row)> onClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // Only a left press is reported, and Qt's selection handling is skipped entirely; a press
    // below the last row reports -1.
    if (event->button() != Qt::LeftButton || !onClick) return;
    const QModelIndex index = indexAt(event->position().toPoint());
    onClick(index.isValid() ? index.row() : -1);
  }
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent*) override {}
};

class ListViewMirror : public ControlMirror {
 public:
  ListViewMirror(FormWindow& window, platform::ListView& list) : ControlMirror(window, list), list_(list) {
    auto* table = new ReportTable;
    table->verticalHeader()->hide();
    table->setFocusPolicy(Qt::ClickFocus);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    table->setAutoScroll(false);
    table->onClick = [this](int row) { act([this, row] { list_.userClickItem(row); }); };
    table_ = table;
    setWidget(table);
  }

 protected:
  std::optional<QPalette::ColorRole> backgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole textRole() const override { return QPalette::Text; }
  void refreshContent() override {
    QSignalBlocker block(table_);
    QSignalBlocker blockSelection(table_->selectionModel());
    table_->horizontalHeader()->setVisible(list_.showColumnHeaders());
    table_->setShowGrid(list_.gridLines());
    table_->setSelectionBehavior(list_.rowSelect() ? QAbstractItemView::SelectRows
                                                   : QAbstractItemView::SelectItems);
    // Rebuilding only on a changed snapshot keeps the table, and the draw state calls made in
    // rebuild, from being redone on every refresh.
    Snapshot now = snapshot();
    if (now.columns != shown_.columns || now.rows != shown_.rows) {
      shown_ = std::move(now);
      rebuild();
    }
    const int index = list_.itemIndex();
    // The selection is redone when the current row differs, or when no item is chosen but cells
    // are still selected.
    if (table_->currentRow() != index || (index < 0 && !table_->selectedItems().isEmpty())) {
      table_->clearSelection();
      // Column 0 with the Rows flag selects the item's whole row.
      if (index >= 0) table_->setCurrentCell(index, 0, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
      else table_->setCurrentCell(-1, -1, QItemSelectionModel::Clear);
    }
  }

 private:
  struct Snapshot {
    std::vector<std::pair<std::string, int>> columns;
    std::vector<std::vector<std::string>> rows;
  };

  Snapshot snapshot() const {
    Snapshot s;
    for (const platform::ListColumn& c : list_.columns()) s.columns.emplace_back(c.caption, c.width);
    for (int i = 0; i < list_.count(); ++i) {
      const platform::ListItem& item = list_.item(i);
      std::vector<std::string> row{item.caption};
      // The caption fills column 0 and the sub-items fill the columns after it; e.g. caption "a"
      // with sub-items "b" and "c" gives the row {"a", "b", "c"}.
      row.insert(row.end(), item.subItems.begin(), item.subItems.end());
      s.rows.push_back(std::move(row));
    }
    return s;
  }

  void rebuild() {
    const int cols = static_cast<int>(shown_.columns.size());
    table_->clear();
    table_->setColumnCount(cols);
    table_->setRowCount(static_cast<int>(shown_.rows.size()));
    QStringList headers;
    for (int c = 0; c < cols; ++c) {
      headers << QString::fromStdString(shown_.columns[c].first);
      table_->setColumnWidth(c, shown_.columns[c].second);
    }
    table_->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < static_cast<int>(shown_.rows.size()); ++r) {
      // The custom-draw handler is the program's code: it runs inside the error report.
      platform::ListItemDrawState state;
      window().desktop().guarded([&] { state = list_.drawState(r); });
      const QFont font = toScreenQFont(state.font);
      // No cell is made beyond the column count or beyond the row's own strings, so a row shorter
      // than the columns leaves its last cells empty.
      for (int c = 0; c < cols && c < static_cast<int>(shown_.rows[r].size()); ++c) {
        auto* cell = new QTableWidgetItem(QString::fromStdString(shown_.rows[r][c]));
        cell->setFont(font);
        cell->setForeground(qtColor(state.font.color()));
        cell->setBackground(qtColor(state.color));
        table_->setItem(r, c, cell);
      }
      // The row height is the font's line height plus 4 pixels; e.g. a 13-pixel line height gives
      // a 17-pixel row.
      table_->setRowHeight(r, QFontMetrics(font).height() + 4);
    }
  }

  platform::ListView& list_;
  ReportTable* table_;
  Snapshot shown_;
};

}  // namespace

std::unique_ptr<ControlMirror> makeListViewMirror(FormWindow& window, platform::ListView& list) {
  return std::make_unique<ListViewMirror>(window, list);
}

}  // namespace kvelbor::desktop
