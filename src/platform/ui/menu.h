#pragma once

#include <string>

#include "platform/ui/component.h"
#include "platform/ui/menu_item.h"

namespace kvelbor::platform {

class Control;
class ImageList;

// A menu: a root item whose sub-items are the top-level items, and the image
// list its pictures come from.
class Menu : public Component {
 public:
  explicit Menu(std::string name = {});

  MenuItem& items() const { return *root_; }
  ImageList* images() const { return images_; }
  // Switches the pictures; items keep their indices. Null or an empty list shows none.
  void setImages(ImageList* images) { images_ = images; }

  // A key pressed in the form: an available item with this shortcut runs
  // inside the error report and the key is used (true). The key of an item
  // that is disabled or hidden, or below one that is, is not used.
  bool handleShortCut(int key, int shift);

 private:
  MenuItem* root_;
  ImageList* images_ = nullptr;
};

// The menu bar of a form.
class MainMenu : public Menu {
 public:
  using Menu::Menu;
};

// A menu that opens beside a control (a right click on a grid, a tool
// button's drop-down arrow).
class PopupMenu : public Menu {
 public:
  using Menu::Menu;

  // Runs before the menu shows.
  NotifyEvent onPopup;
  // The control the menu last opened for, or null.
  Control* popupComponent() const { return popupComponent_; }

  // Opens the menu beside anchor: OnPopup runs, then the desktop shows it;
  // a picked item runs its command through the item's userClick().
  void popup(Control& anchor);

 private:
  Control* popupComponent_ = nullptr;
};

}  // namespace kvelbor::platform
