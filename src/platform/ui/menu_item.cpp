/*
 * Keeps a tree of menu items in which each parent owns its sub-items and keeps them in order, and
 * each child holds a pointer back to its parent. Availability, the owning menu and the menu index
 * come from walking up that chain; the shortcut search walks down the sub-item lists; radio
 * checking scans the siblings. A user click passes the availability check before running the
 * command, while a click from code runs it at once.
 */
#include "platform/ui/menu_item.h"

#include <algorithm>

#include "platform/ui/list_index.h"
#include "platform/ui/image_list.h"
#include "platform/ui/menu.h"
#include "platform/ui/user_event.h"

namespace kvelbor::platform {

MenuItem::MenuItem(std::string name, std::string caption)
    : Component(std::move(name)), caption_(std::move(caption)) {}

MenuItem::~MenuItem() {
  // The sub-items are destroyed after this body; they must not reach back.
  for (MenuItem* child : items_) child->parent_ = nullptr;
  items_.clear();
  if (parent_) {
    auto& siblings = parent_->items_;
    // Removes this item from its parent's list so that the parent holds no dangling pointer;
    // clear() loops until items_ is empty and depends on this erase.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

void MenuItem::setChecked(bool checked) {
  // Only a checked radio item that has a parent affects siblings; unchecking, or a plain item,
  // changes only itself.
  if (checked && radioItem_ && parent_) {
    for (MenuItem* sibling : parent_->items_)
      if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_) sibling->checked_ = false;
  }
  checked_ = checked;
}

std::string MenuItem::picture() const {
  const Menu* m = menu();
  if (!m || !m->images()) return {};
  return m->images()->picture(imageIndex_);
}

bool MenuItem::available() const {
  // Walks up to the root: an item under a disabled or hidden heading is unavailable even though
  // its own flags are set.
  for (const MenuItem* item = this; item; item = item->parent_)
    if (!item->enabled_ || !item->visible_) return false;
  return true;
}

void MenuItem::click() { fire(onClick, this); }

void MenuItem::userClick() {
  if (!available()) return;
  runUserEvent(*this, [this] { click(); });
}

MenuItem& MenuItem::item(int index) const {
  checkListIndex(index, count());
  return *items_[static_cast<std::size_t>(index)];
}

MenuItem& MenuItem::add(std::string name, std::string caption) {
  return insert(count(), std::move(name), std::move(caption));
}

MenuItem& MenuItem::insert(int index, std::string name, std::string caption) {
  // count() + 1 allows inserting at the end: with 3 sub-items, index 3 appends and index 4 throws
  // ListIndexError.
  checkListIndex(index, count() + 1);
  MenuItem& child = make<MenuItem>(std::move(name), std::move(caption));
  child.parent_ = this;
  items_.insert(items_.begin() + index, &child);
  return child;
}

MenuItem& MenuItem::addSeparator(std::string name) { return add(std::move(name), "-"); }

// item() checks the index first, so an out-of-range position throws before anything is destroyed.
void MenuItem::remove(int index) { destroyOwned(item(index)); }

// Destroys from the back; each child's destructor erases it from items_, which ends the loop.
void MenuItem::clear() {
  while (!items_.empty()) destroyOwned(*items_.back());
}

int MenuItem::indexOf(const MenuItem& child) const {
  auto it = std::find(items_.begin(), items_.end(), &child);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

int MenuItem::menuIndex() const { return parent_ ? parent_->indexOf(*this) : -1; }

Menu* MenuItem::menu() const {
  const MenuItem* root = this;
  while (root->parent_) root = root->parent_;
  // dynamic_cast gives null when the root's owner is not a Menu.
  return dynamic_cast<Menu*>(root->owner());
}

MenuItem* MenuItem::findShortCut(ShortCut shortCut) {
  if (shortCut.empty()) return nullptr;
  if (!enabled_ || !visible_) return nullptr;  // nothing below is available
  // available() still walks the ancestors, because the search may start below a disabled or hidden
  // heading.
  if (shortCut_ == shortCut && available()) return this;
  for (MenuItem* child : items_)
    if (MenuItem* found = child->findShortCut(shortCut)) return found;
  return nullptr;
}

}  // namespace kvelbor::platform
