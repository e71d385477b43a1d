/*
 * Holds a report-style list's columns, rows and selected row. Row access is bounds-checked, and a
 * custom-draw handler may change each row's font and colour.
 */
#include "platform/ui/list_view.h"

#include "platform/ui/list_index.h"

namespace kvelbor::platform {

ListView::ListView(std::string name) : Control(std::move(name)) {
  setBounds(0, 0, 250, 150);
  setColor(clWindow);
  setTabStop(true);
}

void ListView::addColumn(std::string caption, int width) { columns_.push_back({std::move(caption), width}); }

int ListView::addItem(std::string caption, std::vector<std::string> subItems) {
  items_.push_back({std::move(caption), std::move(subItems)});
  // The new row is last, so its index is the new count less one.
  return count() - 1;
}

ListItem& ListView::item(int index) {
  checkListIndex(index, count());
  return items_[static_cast<std::size_t>(index)];
}

const ListItem& ListView::item(int index) const {
  checkListIndex(index, count());
  return items_[static_cast<std::size_t>(index)];
}

void ListView::clear() {
  items_.clear();
  // The selection is reset because no row remains for it to refer to.
  itemIndex_ = -1;
}

void ListView::setItemIndex(int index) { itemIndex_ = (index >= 0 && index < count()) ? index : -1; }

ListItemDrawState ListView::drawState(int index) {
  ListItemDrawState state{font(), color()};
  // The handler runs only for rows that exist; for any other index the list's own font and colour
  // come back.
  if (onCustomDrawItem && index >= 0 && index < count()) onCustomDrawItem(*this, index, state);
  return state;
}

void ListView::userClickItem(int index) {
  if (!effectivelyEnabled()) return;
  dispatchUser([this, index] {
    setItemIndex(index);
    fire(onClick, this);
  });
}

}  // namespace kvelbor::platform
