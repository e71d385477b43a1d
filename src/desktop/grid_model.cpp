/*
 * Presents a string grid to Qt views as a table whose cells are read from the grid only when the
 * view asks for them, using the grid's version counter to notice changes. The model keeps just the
 * row count, column count and last seen version. update compares that version: a new row or column
 * count resets the model, and any other change marks every cell as changed. detach drops the grid
 * and empties the table, so data and update then return nothing.
 */
#include "desktop/grid_model.h"

#include <QBrush>

#include "desktop/control_mirror.h"
#include "desktop/mirrors/mirrors.h"
#include "platform/ui/string_grid.h"

namespace kvelbor::desktop {

GridModel::GridModel(const platform::StringGrid& grid)
    : grid_(&grid), rows_(grid.rowCount()), cols_(grid.colCount()), version_(grid.version()) {}

bool GridModel::update() {
  // An unchanged version means there is nothing to redraw. After detach the grid is null, so every
  // later call returns false.
  if (!grid_ || grid_->version() == version_) return false;
  version_ = grid_->version();
  if (grid_->rowCount() != rows_ || grid_->colCount() != cols_) {
    beginResetModel();
    rows_ = grid_->rowCount();
    cols_ = grid_->colCount();
    endResetModel();
    return true;
  }
  // The size is the same, so every cell is marked changed and the view rereads only the rows it
  // shows. Its row heights and column widths survive, so the result is false.
  emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
  return false;
}

void GridModel::detach() {
  beginResetModel();
  grid_ = nullptr;
  rows_ = cols_ = 0;
  endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }


QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!grid_ || !index.isValid()) return {};
  const int col = index.column();
  const int row = index.row();
  switch (role) {
    case Qt::DisplayRole: {
      // The grid takes the column first, then the row.
      const std::string_view text = grid_->cell(col, row);
      return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    case Qt::TextAlignmentRole: return QVariant::fromValue(qtAlignment(grid_->columnAlignment(col)) | Qt::AlignVCenter);
    case Qt::BackgroundRole: return QBrush(qtColor(grid_->columnColor(col)));
    case Qt::ForegroundRole: return QBrush(qtColor(grid_->font().color()));
    default: return {};
  }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  // Selectable for the current-row mark; never editable.
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace kvelbor::desktop
