/*
 * Runs user picks and owner drawing for the combo box: a mouse pick through userPick and an arrow
 * key through controlKeyDown both end in pick, which sets the selection and fires onClick, then
 * fires onChange only when the index moved.
 */
#include "platform/ui/combo_box.h"

#include "platform/ui/list_keys.h"

namespace kvelbor::platform {

ComboBox::ComboBox(std::string name) : Control(std::move(name)) {
  setColor(clWindow);
  setTabStop(true);
}

ItemDrawing ComboBox::drawItem(int index) {
  ItemDrawing drawing{items_.item(index), font()};
  if (ownerDraw_) fire(onDrawItem, this, index, drawing);
  return drawing;
}

void ComboBox::pick(int index) {
  const int before = itemIndex();
  setItemIndex(index);
  fire(onClick, this);
  if (itemIndex() != before) fire(onChange, this);
}

void ComboBox::userPick(int index) {
  // Out-of-range indexes, and input to a control that takes none, are dropped before anything is
  // dispatched.
  if (!effectivelyEnabled() || index < 0 || index >= items_.count()) return;
  dispatchUser([this, index] { pick(index); });
}

bool ComboBox::controlKeyDown(int& key, int /*shift*/) {
  const auto target = listKeyTarget(key, itemIndex(), items_.count(), dropDownCount_);
  if (!target) return false;
  if (*target != itemIndex()) pick(*target);
  return true;
}

}  // namespace kvelbor::platform
