#pragma once

#include <functional>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/font.h"
#include "platform/ui/item_list.h"

namespace kvelbor::platform {

// How an owner-drawn item is drawn: the text in the font at the offset from
// the item's top-left corner.
struct ItemDrawing {
  std::string text;
  Font font;
  int left = 0;
  int top = 0;
};
using DrawItemEvent = std::function<void(Component* sender, int index, ItemDrawing& drawing)>;

// A drop-down list: the user picks one of the items and cannot type text.
//
// Setting itemIndex() from code runs nothing; callers run the change handler
// themselves. A user pick (with the mouse, or an arrow key on the closed
// list) runs onClick every time and then onChange when the selection changed.
// An arrow key that cannot move the selection picks nothing.
class ComboBox : public Control {
 public:
  explicit ComboBox(std::string name = {});

  ItemList& items() { return items_; }
  const ItemList& items() const { return items_; }
  // -1: none selected, and the box shows no text.
  int itemIndex() const { return items_.itemIndex(); }
  void setItemIndex(int index) { items_.setItemIndex(index); }
  // The text shown: the selected item or "".
  std::string text() const { return items_.selectedText(); }
  bool sorted() const { return items_.sorted(); }
  void setSorted(bool on) { items_.setSorted(on); }

  // Items shown at once in the open list.
  int dropDownCount() const { return dropDownCount_; }
  void setDropDownCount(int count) { dropDownCount_ = count; }

  // Owner drawing: every item is drawn as onDrawItem says, at a fixed height.
  bool ownerDraw() const { return ownerDraw_; }
  void setOwnerDraw(bool on) { ownerDraw_ = on; }
  int itemHeight() const { return itemHeight_; }
  void setItemHeight(int height) { itemHeight_ = height; }
  DrawItemEvent onDrawItem;
  // How to draw item index: its text in the box's font, as onDrawItem
  // changes it when the box is owner-drawn.
  ItemDrawing drawItem(int index);

  NotifyEvent onChange;

  // The user picked item index from the open list.
  void userPick(int index);
  bool controlKeyDown(int& key, int shift) override;

 private:
  void pick(int index);

  ItemList items_;
  int dropDownCount_ = 8;
  bool ownerDraw_ = false;
  int itemHeight_ = 16;
};

}  // namespace kvelbor::platform
