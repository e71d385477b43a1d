#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace kvelbor::platform {

// A row of a list view: its caption (first column) and the texts of the
// further columns.
struct ListItem {
  std::string caption;
  std::vector<std::string> subItems;
};

struct ListColumn {
  std::string caption;
  int width = 50;
};

// How one row is drawn; a custom-draw handler may change it.
struct ListItemDrawState {
  Font font;
  Color color = clWindow;  // background
};

// A read-only list in report style: rows of columns, optionally without
// headers, with grid lines and whole-row selection. Setting ItemIndex from
// code runs nothing; a user click on a row selects it and runs OnClick.
class ListView : public Control {
 public:
  explicit ListView(std::string name = {});

  void addColumn(std::string caption, int width);
  const std::vector<ListColumn>& columns() const { return columns_; }
  bool showColumnHeaders() const { return showColumnHeaders_; }
  void setShowColumnHeaders(bool s) { showColumnHeaders_ = s; }
  bool gridLines() const { return gridLines_; }
  void setGridLines(bool g) { gridLines_ = g; }
  bool rowSelect() const { return rowSelect_; }
  void setRowSelect(bool r) { rowSelect_ = r; }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool r) { readOnly_ = r; }

  // Appends a row and returns its index.
  int addItem(std::string caption, std::vector<std::string> subItems = {});
  int count() const { return static_cast<int>(items_.size()); }
  // ListIndexError outside 0..count-1.
  ListItem& item(int index);
  const ListItem& item(int index) const;
  void clear();

  int itemIndex() const { return itemIndex_; }
  // -1 or an index outside selects nothing.
  void setItemIndex(int index);

  // Called for each row as it is drawn, with the list's font and colour.
  std::function<void(ListView& sender, int index, ListItemDrawState& state)> onCustomDrawItem;
  // How a row is drawn: the list's font and colour after the custom-draw handler.
  ListItemDrawState drawState(int index);

  // The user clicks a row (-1: below the rows, which selects nothing).
  void userClickItem(int index);

 private:
  std::vector<ListColumn> columns_;
  std::vector<ListItem> items_;
  bool showColumnHeaders_ = true;
  bool gridLines_ = false;
  bool rowSelect_ = false;
  bool readOnly_ = false;
  int itemIndex_ = -1;
};

}  // namespace kvelbor::platform
