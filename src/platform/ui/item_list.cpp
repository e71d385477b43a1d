/*
 * Keeps itemIndex_ on the same item as items are inserted, removed, moved or reordered; -1 means
 * no selection, and removing the selected item clears it.
 */
#include "platform/ui/item_list.h"

#include <algorithm>

namespace kvelbor::platform {

void ItemList::inserted(int index) {
  if (itemIndex_ >= index) ++itemIndex_;
}

void ItemList::removed(int index) {
  if (itemIndex_ == index)
    itemIndex_ = -1;
  else if (itemIndex_ > index)
    --itemIndex_;
}

void ItemList::moved(int from, int to) {
  if (itemIndex_ < 0) return;
  if (itemIndex_ == from)
    itemIndex_ = to;
  else if (from < itemIndex_ && itemIndex_ <= to)
    --itemIndex_;
  else if (to <= itemIndex_ && itemIndex_ < from)
    ++itemIndex_;
}

void ItemList::reordered(const std::vector<int>& oldIndexAt) {
  if (itemIndex_ < 0) return;
  auto it = std::find(oldIndexAt.begin(), oldIndexAt.end(), itemIndex_);
  itemIndex_ = it == oldIndexAt.end() ? -1 : static_cast<int>(it - oldIndexAt.begin());
}

}  // namespace kvelbor::platform
