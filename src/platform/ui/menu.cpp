/*
 * Routes shortcut keys to menu items and opens popup menus through the application's desktop.
 */
#include "platform/ui/menu.h"

#include "platform/ui/application.h"
#include "platform/ui/user_event.h"

namespace kvelbor::platform {

Menu::Menu(std::string name) : Component(std::move(name)), root_(&make<MenuItem>()) {}

bool Menu::handleShortCut(int key, int shift) {
  MenuItem* item = root_->findShortCut({key, shift});
  if (!item) return false;
  // findShortCut returns only available items, so click() runs directly without a second check.
  runUserEvent(*item, [item] { item->click(); });
  return true;
}

void PopupMenu::popup(Control& anchor) {
  popupComponent_ = &anchor;
  fire(onPopup, this);
  if (Application* app = application()) app->desktop().showPopupMenu(*this, anchor);
}

}  // namespace kvelbor::platform
