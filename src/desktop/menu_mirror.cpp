/*
 * Builds Qt menus and actions from a tree of menu items and keeps them in step with it. fill or
 * fillBar records the root and a flattened snapshot of the tree's shape, then add creates one
 * action per item and an Entry that remembers what was last shown. update reapplies every entry
 * only while the tree still matches the snapshot; otherwise it returns false and leaves the
 * actions untouched. Pictures of items inside a submenu are set only after that submenu first
 * opens. Once retired, updates, lookups and picks do nothing.
 */
#include "desktop/menu_mirror.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "desktop/picture.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/short_cut.h"

namespace kvelbor::desktop {

MenuMirror::MenuMirror(PickHandler onPick)
    : onPick_(std::move(onPick)), actions_(std::make_unique<QObject>()) {}

MenuMirror::~MenuMirror() {
  // Deleted actions leave the menus and bars that show them.
  menus_.clear();
  actions_.reset();
}

void MenuMirror::fill(QMenu& menu, platform::MenuItem& root) {
  root_ = &root;
  structure_ = structure(root);
  for (platform::MenuItem* item : root.items()) add(menu, *item, nullptr);
}

void MenuMirror::fillBar(QMenuBar& bar, platform::MenuItem& root) {
  root_ = &root;
  structure_ = structure(root);
  for (platform::MenuItem* item : root.items()) add(bar, *item, nullptr);
}

bool MenuMirror::update() {
  if (retired_ || !root_) return false;
  std::size_t at = 0;
  // The walk must match each snapshot slot and stop exactly at its end. A tree that lost its last
  // top-level item ends early and fails the second test.
  if (!sameStructure(*root_, at) || at != structure_.size()) return false;
  for (Entry& entry : entries_) apply(entry);
  return true;
}

platform::MenuItem* MenuMirror::itemFor(const QAction* action) const {
  if (retired_) return nullptr;
  for (const Entry& entry : entries_)
    if (entry.action == action) return entry.item;
  return nullptr;
}

std::vector<platform::MenuItem*> MenuMirror::structure(platform::MenuItem& root) const {
  // Items in depth-first order with a marker where each level ends.
  std::vector<platform::MenuItem*> out;
  // Each item is followed by its descendants and then a null. A root whose item A holds child B
  // gives A, B, null, null.
  for (platform::MenuItem* item : root.items()) {
    out.push_back(item);
    std::vector<platform::MenuItem*> below = structure(*item);
    out.insert(out.end(), below.begin(), below.end());
    out.push_back(nullptr);
  }
  return out;
}

bool MenuMirror::sameStructure(const platform::MenuItem& root, std::size_t& at) const {
  for (platform::MenuItem* item : root.items()) {
    if (at >= structure_.size() || structure_[at++] != item) return false;
    if (!sameStructure(*item, at)) return false;
    if (at >= structure_.size() || structure_[at++] != nullptr) return false;
  }
  return true;
}

void MenuMirror::add(QWidget& menu, platform::MenuItem& item, QMenu* waitsFor) {
  QAction* action = nullptr;
  // An item with children becomes a submenu, and its menuAction stands for it. menus_ owns the
  // QMenu.
  if (item.count() > 0) {
    auto sub = std::make_unique<QMenu>();
    QMenu* shown = sub.get();
    // Pictures are painted when a menu first opens, not for every menu of
    // the bar when the window is built.
    QObject::connect(shown, &QMenu::aboutToShow, shown, [this, shown] { opening(shown); });
    for (platform::MenuItem* child : item.items()) add(*sub, *child, shown);
    action = sub->menuAction();
    menus_.push_back(std::move(sub));
  } else {
    // Leaf actions are children of actions_, so resetting it deletes them all.
    action = new QAction(actions_.get());
    if (item.isSeparator()) {
      action->setSeparator(true);
    } else {
      // The lambda captures the item by reference, and it checks retired_ when the user picks the
      // item.
      QObject::connect(action, &QAction::triggered, action, [this, &item] {
        if (!retired_ && onPick_) onPick_(item);
      });
    }
  }
  menu.addAction(action);
  if (item.radioItem() && !item.isSeparator()) {
    // A radio item shows a round mark; the item decides which one is checked.
    auto* group = new QActionGroup(action);
    // Each radio item gets a group of its own, so checking one never unchecks another.
    // ExclusiveOptional also lets it be unchecked.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    group->addAction(action);
  }
  // Both remembered states start empty, so this first apply always writes to the action.
  entries_.push_back({&item, action, waitsFor, std::nullopt, std::nullopt});
  apply(entries_.back());
}

void MenuMirror::apply(Entry& entry) const {
  QAction* action = entry.action;
  if (!action) return;
  const platform::MenuItem& item = *entry.item;
  // Only what changed reaches the action: a refresh runs on every tick.
  Shown now;
  now.visible = item.visible();
  if (!item.isSeparator()) {
    now.caption = item.caption();
    now.shortCut = item.shortCut();
    now.enabled = item.available();
    now.checked = item.checked();
    // A plain item is checkable only while it is checked. A radio item stays checkable so that its
    // mark can show.
    now.checkable = now.checked || item.radioItem();
  }
  if (entry.shown != now) {
    action->setVisible(now.visible);
    if (!item.isSeparator()) {
      QString text = QString::fromStdString(now.caption);
      if (!now.shortCut.empty()) text += u'\t' + QString::fromStdString(platform::shortCutText(now.shortCut));
      if (action->text() != text) action->setText(text);
      action->setEnabled(now.enabled);
      action->setCheckable(now.checkable);
      if (now.checkable) action->setChecked(now.checked);
    }
    entry.shown = now;
  }
  if (item.isSeparator()) return;
  // Top-level items, whose waitsFor is null, get their picture at once. Other items get it only
  // once their menu is in opened_.
  if (!entry.waitsFor || std::find(opened_.begin(), opened_.end(), entry.waitsFor) != opened_.end())
    applyPicture(entry);
}

void MenuMirror::applyPicture(Entry& entry) const {
  std::string picture = entry.item->picture();
  // An unchanged picture name skips loading the icon again.
  if (entry.picture == picture) return;
  entry.action->setIcon(pictureIcon(picture));
  entry.picture = std::move(picture);
}

void MenuMirror::opening(QMenu* menu) {
  // Only the first opening paints the pictures. After that, apply keeps them current.
  if (retired_ || std::find(opened_.begin(), opened_.end(), menu) != opened_.end()) return;
  opened_.push_back(menu);
  for (Entry& entry : entries_)
    if (entry.waitsFor == menu && entry.action && !entry.item->isSeparator()) applyPicture(entry);
}

}  // namespace kvelbor::desktop
