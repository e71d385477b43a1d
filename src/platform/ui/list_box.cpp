/*
 * Turns user clicks and navigation keys into selection changes of the item list, each of which
 * runs onClick.
 */
#include "platform/ui/list_box.h"

#include <algorithm>

#include "platform/ui/list_keys.h"

namespace kvelbor::platform {

ListBox::ListBox(std::string name) : Control(std::move(name)) {
  setColor(clWindow);
  setTabStop(true);
}

// Both maxima keep the page at least one item and keep a zero item height from dividing: a height
// of 20 with items of 13 gives 1.
int ListBox::visibleItemCount() const { return std::max(1, height() / std::max(1, itemHeight_)); }

void ListBox::userClickItem(int index) {
  if (!effectivelyEnabled()) return;
  dispatchUser([this, index] {
    setItemIndex(index);
    fire(onClick, this);
  });
}

bool ListBox::controlKeyDown(int& key, int /*shift*/) {
  const auto target = listKeyTarget(key, itemIndex(), items_.count(), visibleItemCount());
  if (!target) return false;
  if (*target != itemIndex()) {
    setItemIndex(*target);
    fire(onClick, this);
  }
  return true;
}

}  // namespace kvelbor::platform
