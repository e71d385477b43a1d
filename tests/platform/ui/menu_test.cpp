/*
 * Tests menus: a tree of items addressed by position, shortcut lookup, radio grouping of checks,
 * image lists read by index, and popups handed to the desktop. A shortcut runs an item only when
 * that item and each heading above it are enabled and visible. The shortcut fixture's handlers
 * check their sender and append the item's name to a trace, so each case reads which handler ran.
 * A handler that throws during a shortcut or a user click ends up as a desktop message.
 */
#include "platform/ui/menu.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include "test_desktop.h"

namespace kvelbor::platform {
namespace {

// Joins the captions of an item's direct children, each followed by a bar, so order and separators
// show in one string. A separator shows as "-".
std::string captions(const MenuItem& parent) {
  std::string s;
  for (const MenuItem* item : parent.items()) s += item->caption() + "|";
  return s;
}

TEST(MenuItem, SubItemsAreAddressedByPositionSeparatorsIncluded) {
  MainMenu menu("MainMenu1");
  MenuItem& file = menu.items().add("Soubor1", "&Soubor");
  file.add("Novy1", "&Nový");
  file.addSeparator("N1");
  MenuItem& end = file.add("Konec1", "&Konec  ");
  // Inserting at 2 puts the entry after the separator and moves Konec from index 2 to 3.
  file.insert(2, "recent0", "1 a.ucet");
  EXPECT_EQ(captions(file), "&Nový|-|1 a.ucet|&Konec  |");
  EXPECT_TRUE(file.item(1).isSeparator());
  EXPECT_EQ(end.menuIndex(), 3);
  EXPECT_EQ(end.caption(), "&Konec  ") << "trailing blanks are kept";
  EXPECT_EQ(end.parentItem(), &file);
  EXPECT_EQ(file.parentItem(), &menu.items());
  EXPECT_EQ(end.menu(), &menu);

  file.remove(2);
  EXPECT_EQ(captions(file), "&Nový|-|&Konec  |");
  // After the removal three items remain, so 3 and -1 are both out of range.
  EXPECT_THROW(file.item(3), ListIndexError);
  EXPECT_THROW(file.item(-1), ListIndexError);

  // Destroying an item by its owner also takes it out of the list.
  file.destroyOwned(file.item(0));
  EXPECT_EQ(captions(file), "-|&Konec  |");
  file.clear();
  EXPECT_EQ(file.count(), 0);
}

// Shortcut handling over a small menu bar:
//   Soubor: Nový (F2), Uložit (Ctrl+S)
//   Úpravy: Najít (F3), Najít (F3 again, second place)
struct ShortCutMenu {
  MainMenu menu{"MainMenu1"};
  MenuItem& file = menu.items().add("Soubor1", "&Soubor");
  MenuItem& newItem = file.add("Novy1", "&Nový");
  MenuItem& save = file.add("Ulozit1", "&Uložit");
  MenuItem& edit = menu.items().add("Upravy1", "Ú&pravy");
  MenuItem& find = edit.add("Najit1", "&Najít");
  MenuItem& findAgain = edit.add("Najit2", "Najít &znovu");
  std::string trace;

  ShortCutMenu() {
    // F3 goes to two items, and a shortcut runs the first of them that is available.
    newItem.setShortCut(functionKey(2));
    save.setShortCut(ctrlKey('s'));
    find.setShortCut(functionKey(3));
    findAgain.setShortCut(functionKey(3));
    for (MenuItem* item : {&newItem, &save, &find, &findAgain})
      item->onClick = [this, item](Component* sender) {
        EXPECT_EQ(sender, item);
        trace += item->name() + ";";
      };
  }
};

TEST(Menu, AShortCutRunsOnlyAnAvailableItemAndAnUnavailableOnePassesTheKeyOn) {
  enum class Off { None, ItemDisabled, ItemHidden, HeadingDisabled, HeadingHidden, FirstOfTwoDisabled };
  struct Case {
    Off off;
    ShortCut key;
    bool expectedUsed;
    const char* expectedTrace;
  };
  // Ctrl+Shift+S does not match Ctrl+S, and the empty shortcut matches nothing. With the first F3
  // item disabled, the second one runs instead.
  const Case cases[] = {
      {Off::None, functionKey(2), true, "Novy1;"},
      {Off::None, {'S', ssCtrl}, true, "Ulozit1;"},
      {Off::None, {'S', ssCtrl | ssShift}, false, ""},
      {Off::None, functionKey(4), false, ""},
      {Off::None, {0, 0}, false, ""},
      {Off::ItemDisabled, functionKey(2), false, ""},
      {Off::ItemHidden, functionKey(2), false, ""},
      {Off::HeadingDisabled, {'S', ssCtrl}, false, ""},
      {Off::HeadingHidden, functionKey(2), false, ""},
      {Off::None, functionKey(3), true, "Najit1;"},
      {Off::FirstOfTwoDisabled, functionKey(3), true, "Najit2;"},
  };
  for (const Case& c : cases) {
    ShortCutMenu m;
    switch (c.off) {
      case Off::None: break;
      case Off::ItemDisabled: m.newItem.setEnabled(false); break;
      case Off::ItemHidden: m.newItem.setVisible(false); break;
      case Off::HeadingDisabled: m.file.setEnabled(false); break;
      case Off::HeadingHidden: m.file.setVisible(false); break;
      case Off::FirstOfTwoDisabled: m.find.setEnabled(false); break;
    }
    // The result tells whether the key was used. False means no available item took it.
    EXPECT_EQ(m.menu.handleShortCut(c.key.key, c.key.shift), c.expectedUsed) << static_cast<int>(c.off);
    EXPECT_EQ(m.trace, c.expectedTrace) << static_cast<int>(c.off);
  }
}

TEST(Menu, AvailabilityFollowsTheItemAndEveryItemAboveIt) {
  ShortCutMenu m;
  EXPECT_TRUE(m.save.available());
  // Disabling the Soubor heading makes Uložit unavailable. Items under Úpravy stay available.
  m.file.setEnabled(false);
  EXPECT_FALSE(m.save.available());
  EXPECT_TRUE(m.find.available());
  m.save.userClick();
  EXPECT_EQ(m.trace, "") << "an unavailable item cannot be picked";
  // click() runs the handler even on an unavailable item. Only userClick checks availability.
  m.save.click();
  EXPECT_EQ(m.trace, "Ulozit1;") << "code still runs it";
  m.file.setEnabled(true);
  m.save.userClick();
  EXPECT_EQ(m.trace, "Ulozit1;Ulozit1;");
}

TEST(Menu, AShortCutRunsInsideTheErrorReport) {
  testing::TestDesktop desktop;
  Application app(desktop);
  Form& form = app.createForm<Form>("main");
  MainMenu& menu = form.make<MainMenu>("MainMenu1");
  MenuItem& item = menu.items().add("File").add("Save", "Uložit");
  item.setShortCut(ctrlKey('S'));
  item.onClick = [](Component*) { throw std::runtime_error("Chyba při ukládání"); };
  // The thrown error becomes one desktop message, and the shortcut still counts as used. A user
  // click that throws adds a second message.
  EXPECT_TRUE(menu.handleShortCut('S', ssCtrl));
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Chyba při ukládání");
  item.userClick();
  EXPECT_EQ(desktop.messages.size(), 2u);
}

TEST(MenuItem, CheckingRunsNothingAndARadioItemUnchecksItsGroup) {
  // Zoom marks: radio items of group 1, then an independent tick and a radio of group 2.
  MainMenu menu;
  MenuItem& zoom = menu.items().add("Zoom");
  MenuItem* items[5];
  for (int i = 0; i < 5; ++i) {
    items[i] = &zoom.add("z" + std::to_string(i));
    // Items 0 to 2 are radios of group 1. Item 3 is a plain tick in group 1, and item 4 is a radio
    // alone in group 2.
    items[i]->setRadioItem(i < 3 || i == 4);
    items[i]->setGroupIndex(i == 4 ? 2 : 1);
    items[i]->setChecked(true);
  }
  int clicks = 0;
  for (MenuItem* item : items) item->onClick = [&](Component*) { ++clicks; };
  struct Step {
    int item;
    bool check;
    const char* expected;
  };
  // Checking 0 unchecks 2, and checking 1 unchecks 0. Unchecking a radio checks no other. The
  // plain tick 3 unchecks without touching the radios.
  const Step steps[] = {
      {0, true, "10011"}, {1, true, "01011"}, {1, false, "00011"}, {3, false, "00001"}, {2, true, "00101"},
  };
  // Creation checked each in turn: within group 1 only the last stays checked.
  auto marks = [&] {
    std::string s;
    for (MenuItem* item : items) s += item->checked() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(marks(), "00111");
  for (const Step& s : steps) {
    items[s.item]->setChecked(s.check);
    EXPECT_EQ(marks(), s.expected) << s.item;
  }
  // No setChecked, from creation on, ran OnClick.
  EXPECT_EQ(clicks, 0);
}

TEST(Menu, SwitchingImageListsKeepsIndices) {
  ImageList first("ikony1");
  ImageList second("ikony2");
  ImageList empty("zadne");
  for (const char* p : {"a1.png", "b1.png"}) first.add(p);
  for (const char* p : {"a2.png", "b2.png"}) second.add(p);
  MainMenu menu;
  MenuItem& item = menu.items().add("File").add("Open");
  item.setImageIndex(1);
  MenuItem& plain = menu.items().item(0).add("Plain");
  struct Case {
    ImageList* list;
    const char* expected;
  };
  // The item keeps image index 1 across lists. It shows the second picture of each filled list and
  // nothing for an empty list or no list.
  for (const Case& c : {Case{&first, "b1.png"}, Case{&second, "b2.png"}, Case{&empty, ""}, Case{nullptr, ""}}) {
    menu.setImages(c.list);
    EXPECT_EQ(item.picture(), c.expected);
    EXPECT_EQ(plain.picture(), "") << "no image index, no picture";
  }
}

TEST(PopupMenu, PopupRunsOnPopupThenAsksTheDesktop) {
  testing::TestDesktop desktop;
  Application app(desktop);
  Form& form = app.createForm<Form>("main");
  Control& grid = form.make<Control>("prehled");
  PopupMenu& menu = form.make<PopupMenu>("PopupMenu1");
  std::size_t shownBeforeOnPopup = 99;
  // Reading the popup count inside OnPopup shows that the handler runs before the desktop is asked
  // to show the menu.
  menu.onPopup = [&](Component* sender) {
    EXPECT_EQ(sender, &menu);
    shownBeforeOnPopup = desktop.popups.size();
  };
  menu.popup(grid);
  EXPECT_EQ(shownBeforeOnPopup, 0u);
  ASSERT_EQ(desktop.popups.size(), 1u);
  EXPECT_EQ(desktop.popups[0].first, &menu);
  EXPECT_EQ(desktop.popups[0].second, &grid);
  EXPECT_EQ(menu.popupComponent(), &grid);
}

TEST(ShortCut, KeysAndTheirTexts) {
  struct Case {
    ShortCut shortCut;
    ShortCut expected;
    const char* text;
  };
  // Each helper must build the same key and shift pair as the value beside it. ctrlKey upper-cases
  // a lower-case letter, and the empty shortcut has empty text.
  const Case cases[] = {
      {functionKey(2), {113, 0}, "F2"},
      {functionKey(12), {123, 0}, "F12"},
      {ctrlKey('s'), {'S', ssCtrl}, "Ctrl+S"},
      {ctrlKey('P'), {'P', ssCtrl}, "Ctrl+P"},
      {{vk::Delete, ssCtrl | ssShift}, {46, ssCtrl | ssShift}, "Ctrl+Shift+Del"},
      {{}, {0, 0}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.shortCut, c.expected) << c.text;
    EXPECT_EQ(shortCutText(c.shortCut), c.text);
  }
}

}  // namespace
}  // namespace kvelbor::platform
