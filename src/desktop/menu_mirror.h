#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/retirable.h"
#include "platform/ui/short_cut.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace kvelbor::platform {
class MenuItem;
class Menu;
}  // namespace kvelbor::platform

namespace kvelbor::desktop {

// Qt menus that show the sub-items of a menu item: captions with their "&"
// keys and the shortcut's text, checks and radio marks, pictures, and
// enabled exactly when the item is available (the item and every item above
// it enabled and visible). Shortcut keys are not registered with Qt: the
// form's keyboard pipeline runs them.
class MenuMirror : public Retirable {
 public:
  // onPick runs when the user picks an item (not for headings).
  using PickHandler = std::function<void(platform::MenuItem&)>;

  explicit MenuMirror(PickHandler onPick);
  ~MenuMirror() override;

  // Fills a pop-up menu with the sub-items of root; the picked action maps
  // back through itemFor().
  void fill(QMenu& menu, platform::MenuItem& root);
  // Puts the sub-items of root on a menu bar.
  void fillBar(QMenuBar& bar, platform::MenuItem& root);
  // Brings the actions up to date with the items; false when items were
  // added, removed or moved, so that the menus must be built anew.
  bool update();
  bool showsRoot(const platform::MenuItem& root) const { return root_ == &root; }
  platform::MenuItem* itemFor(const QAction* action) const;
  // Stops reaching the items (they may be gone).
  void retire() { retired_ = true; }

 private:
  // What an action shows, as last applied from its item.
  struct Shown {
    bool visible = false;
    bool enabled = false;
    bool checkable = false;
    bool checked = false;
    std::string caption;
    platform::ShortCut shortCut;
    bool operator==(const Shown&) const = default;
  };
  struct Entry {
    platform::MenuItem* item;
    QPointer<QAction> action;
    // The sub-menu the action sits in, whose pictures wait until it first
    // opens; null when the action shows at once (bar or pop-up root).
    QMenu* waitsFor = nullptr;
    std::optional<Shown> shown;
    std::optional<std::string> picture;
  };
  void add(QWidget& menu, platform::MenuItem& item, QMenu* waitsFor);
  void apply(Entry& entry) const;
  void applyPicture(Entry& entry) const;
  // The sub-menu opens: its actions get their pictures.
  void opening(QMenu* menu);
  std::vector<platform::MenuItem*> structure(platform::MenuItem& root) const;
  // Whether root still has the items in the order structure_ holds, from at on.
  bool sameStructure(const platform::MenuItem& root, std::size_t& at) const;

  PickHandler onPick_;
  platform::MenuItem* root_ = nullptr;
  std::vector<Entry> entries_;
  std::vector<platform::MenuItem*> structure_;
  std::vector<std::unique_ptr<QMenu>> menus_;
  std::vector<const QMenu*> opened_;  // sub-menus that showed at least once
  std::unique_ptr<QObject> actions_;  // parent of every command's action
  bool retired_ = false;
};

}  // namespace kvelbor::desktop
