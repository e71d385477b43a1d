#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/component.h"
#include "platform/ui/events.h"
#include "platform/ui/short_cut.h"

namespace kvelbor::platform {

class Menu;

// A command of a menu, or a heading holding sub-items. The caption is kept
// exactly ("&" access keys, trailing blanks); the caption "-" is a separator.
// Sub-items are owned by their parent item and addressed by position,
// separators included. Setting a property runs nothing.
class MenuItem : public Component {
 public:
  explicit MenuItem(std::string name = {}, std::string caption = {});
  ~MenuItem() override;

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption) { caption_ = std::move(caption); }
  bool isSeparator() const { return caption_ == "-"; }
  ShortCut shortCut() const { return shortCut_; }
  void setShortCut(ShortCut s) { shortCut_ = s; }
  bool checked() const { return checked_; }
  // Checking a radio item unchecks the radio items of its group among its siblings.
  void setChecked(bool checked);
  bool radioItem() const { return radioItem_; }
  void setRadioItem(bool r) { radioItem_ = r; }
  int groupIndex() const { return groupIndex_; }
  void setGroupIndex(int g) { groupIndex_ = g; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool e) { enabled_ = e; }
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  const std::string& hint() const { return hint_; }
  void setHint(std::string h) { hint_ = std::move(h); }
  int imageIndex() const { return imageIndex_; }
  void setImageIndex(int i) { imageIndex_ = i; }
  // The picture from the menu's current image list, or "" for none.
  std::string picture() const;

  // The item and every item above it are enabled and visible: its command
  // and its shortcut work.
  bool available() const;

  NotifyEvent onClick;
  // Code runs the command.
  void click();
  // The user picks the item (or the desktop runs it for a key): it runs
  // inside the error report, and only while it is available.
  void userClick();

  // Sub-items.
  int count() const { return static_cast<int>(items_.size()); }
  // The sub-item at a position; ListIndexError outside 0..count-1.
  MenuItem& item(int index) const;
  const std::vector<MenuItem*>& items() const { return items_; }
  MenuItem& add(std::string name = {}, std::string caption = {});
  MenuItem& insert(int index, std::string name = {}, std::string caption = {});
  MenuItem& addSeparator(std::string name = {});
  // Destroys the sub-item at a position.
  void remove(int index);
  void clear();
  int indexOf(const MenuItem& child) const;
  // The position in the parent item, or -1 for a menu's root.
  int menuIndex() const;
  // The item holding this one; for a top-level item, the menu's root.
  MenuItem* parentItem() const { return parent_; }
  // The menu this item belongs to, or null.
  Menu* menu() const;
  // The first available item at or below this one with the shortcut, or null.
  MenuItem* findShortCut(ShortCut shortCut);

 private:
  std::string caption_;
  ShortCut shortCut_;
  bool checked_ = false;
  bool radioItem_ = false;
  int groupIndex_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  std::string hint_;
  int imageIndex_ = -1;
  MenuItem* parent_ = nullptr;
  std::vector<MenuItem*> items_;
};

}  // namespace kvelbor::platform
