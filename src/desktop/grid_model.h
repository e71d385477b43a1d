#pragma once

#include <QAbstractTableModel>
#include <cstdint>

namespace kvelbor::platform {
class StringGrid;
}

namespace kvelbor::desktop {

// The cells of a string grid as a Qt table, read on demand: nothing is
// copied, so a grid of 100 000 rows costs the view only the rows it shows.
class GridModel : public QAbstractTableModel {
 public:
  explicit GridModel(const platform::StringGrid& grid);

  // Catches up with the grid: a new size resets the model, other changes
  // redraw it. True when the size changed (the view then lost its row
  // heights and column widths).
  bool update();
  // Stops reading the grid (it may be gone); the table becomes empty.
  void detach();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  const platform::StringGrid* grid_;
  int rows_ = 0;
  int cols_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace kvelbor::desktop
