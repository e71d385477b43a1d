#pragma once

#include <string>

#include "platform/ui/control.h"
#include "platform/ui/item_list.h"

namespace kvelbor::platform {

// A list of texts with at most one selected item.
//
// Setting itemIndex() from code runs nothing. A user click on an item selects
// it and runs onClick, also when it was selected already; a click inside the
// list below the last item selects none and runs onClick as well. A keyboard
// move of the selection runs onClick; a key that cannot move it (Down on the
// last item) runs nothing.
class ListBox : public Control {
 public:
  explicit ListBox(std::string name = {});

  ItemList& items() { return items_; }
  const ItemList& items() const { return items_; }
  // -1: none selected.
  int itemIndex() const { return items_.itemIndex(); }
  void setItemIndex(int index) { items_.setItemIndex(index); }
  bool sorted() const { return items_.sorted(); }
  void setSorted(bool on) { items_.setSorted(on); }

  int itemHeight() const { return itemHeight_; }
  void setItemHeight(int height) { itemHeight_ = height; }
  // Items that fit in the height: the page of PageUp and PageDown.
  int visibleItemCount() const;

  // A click on item index; an index outside the items is the empty area.
  void userClickItem(int index);
  bool controlKeyDown(int& key, int shift) override;

 private:
  ItemList items_;
  int itemHeight_ = 13;
};

}  // namespace kvelbor::platform
