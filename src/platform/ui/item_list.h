#pragma once

#include <vector>

#include "platform/ui/string_list.h"

namespace kvelbor::platform {

// The items of a list box or combo box together with the selected index
// (-1: none). The selection stays on the same item while items are added,
// inserted, deleted or sorted around it; deleting the selected item, or
// replacing all items, selects none.
class ItemList : public StringList {
 public:
  using StringList::StringList;

  int itemIndex() const { return itemIndex_; }
  // An index outside the items selects none.
  void setItemIndex(int index) { itemIndex_ = (index >= 0 && index < count()) ? index : -1; }
  // The selected item, or "" when none is selected.
  std::string selectedText() const { return itemIndex_ < 0 ? std::string() : item(itemIndex_); }

 protected:
  void inserted(int index) override;
  void removed(int index) override;
  void moved(int from, int to) override;
  void reordered(const std::vector<int>& oldIndexAt) override;
  void replaced() override { itemIndex_ = -1; }

 private:
  int itemIndex_ = -1;
};

}  // namespace kvelbor::platform
