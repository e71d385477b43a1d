#include "desktop/menu_mirror.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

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
  for (platform::MenuItem* item : root.items()) add(menu, *item);
}

void MenuMirror::fillBar(QMenuBar& bar, platform::MenuItem& root) {
  root_ = &root;
  structure_ = structure(root);
  for (platform::MenuItem* item : root.items()) add(bar, *item);
}

bool MenuMirror::update() {
  if (retired_ || !root_) return false;
  if (structure(*root_) != structure_) return false;
  for (const Entry& entry : entries_) apply(entry);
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
  for (platform::MenuItem* item : root.items()) {
    out.push_back(item);
    std::vector<platform::MenuItem*> below = structure(*item);
    out.insert(out.end(), below.begin(), below.end());
    out.push_back(nullptr);
  }
  return out;
}

void MenuMirror::add(QWidget& menu, platform::MenuItem& item) {
  QAction* action = nullptr;
  if (item.count() > 0) {
    auto sub = std::make_unique<QMenu>();
    for (platform::MenuItem* child : item.items()) add(*sub, *child);
    action = sub->menuAction();
    menus_.push_back(std::move(sub));
  } else {
    action = new QAction(actions_.get());
    if (item.isSeparator()) {
      action->setSeparator(true);
    } else {
      QObject::connect(action, &QAction::triggered, action, [this, &item] {
        if (!retired_ && onPick_) onPick_(item);
      });
    }
  }
  menu.addAction(action);
  if (item.radioItem() && !item.isSeparator()) {
    // A radio item shows a round mark; the item decides which one is checked.
    auto* group = new QActionGroup(action);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    group->addAction(action);
  }
  entries_.push_back({&item, action});
  apply(entries_.back());
}

void MenuMirror::apply(const Entry& entry) const {
  QAction* action = entry.action;
  if (!action) return;
  const platform::MenuItem& item = *entry.item;
  action->setVisible(item.visible());
  if (item.isSeparator()) return;
  QString text = QString::fromStdString(item.caption());
  if (!item.shortCut().empty())
    text += u'\t' + QString::fromStdString(platform::shortCutText(item.shortCut()));
  if (action->text() != text) action->setText(text);
  action->setEnabled(item.available());
  const bool checkable = item.checked() || item.radioItem();
  action->setCheckable(checkable);
  if (checkable) action->setChecked(item.checked());
  const QString picture = QString::fromStdString(item.picture());
  if (action->property("picture").toString() != picture) {
    action->setProperty("picture", picture);
    action->setIcon(pictureIcon(item.picture()));
  }
}

}  // namespace kvelbor::desktop
