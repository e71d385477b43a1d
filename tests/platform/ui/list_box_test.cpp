/*
 * Tests a list box's two ways of changing the selection. Code that sets the index runs no handler.
 * User clicks and navigation keys run OnClick with the new index. The fixture's handlers write
 * their name and the index they saw into a shared log, and each test compares that log.
 */
#include "platform/ui/list_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/events.h"

namespace kvelbor::platform {
namespace {

// A list of five items that records its handlers and the index each one saw.
struct ListBoxPresets : ::testing::Test {
  ListBox list;
  std::vector<std::string> events;

  void SetUp() override {
    list.items().assign({"Cesta", "Hotel", "Chata", "Nájem", "Tržba"});
    list.setHeight(3 * list.itemHeight());  // a page of three items
    list.onClick = [this](Component*) { events.push_back("click " + std::to_string(list.itemIndex())); };
    list.onDblClick = [this](Component*) { events.push_back("dblclick " + std::to_string(list.itemIndex())); };
  }
};

TEST_F(ListBoxPresets, SettingTheIndexFromCodeRunsNothing) {
  // The calls run through a repeated 2, an in-range 4, past-the-end 5 and -7. The last one, -7,
  // lies outside the items and leaves none selected, and no call logs anything.
  for (int index : {2, 2, -1, 4, 5, -7}) list.setItemIndex(index);
  EXPECT_EQ(list.itemIndex(), -1);  // outside the items selects none
  EXPECT_TRUE(events.empty());
}

TEST_F(ListBoxPresets, TheUserSelectsByMouseAndKeyboard) {
  using Events = std::vector<std::string>;
  struct Case {
    const char* name;
    int start;
    std::function<void(ListBox&)> act;
    Events events;
  };
  auto key = [](int k) {
    return [k](ListBox& l) {
      int code = k;
      EXPECT_TRUE(l.controlKeyDown(code, 0));
    };
  };
  // Keys that cannot move, such as down on the last item or up on the first, log nothing. Page
  // keys move by the three-item page: page down from 0 lands on 3, and page up from 4 lands on 1.
  const Case cases[] = {
      {"click an item", 0, [](ListBox& l) { l.userClickItem(3); }, {"click 3"}},
      {"click the selected item", 3, [](ListBox& l) { l.userClickItem(3); }, {"click 3"}},
      {"click below the items", 3, [](ListBox& l) { l.userClickItem(-1); }, {"click -1"}},
      {"click past the last item", 3, [](ListBox& l) { l.userClickItem(5); }, {"click -1"}},
      {"double click", 0,
       [](ListBox& l) {
         l.userClickItem(1);
         l.userDblClick();
       },
       {"click 1", "dblclick 1"}},
      {"down", 1, key(vk::Down), {"click 2"}},
      {"down with none selected", -1, key(vk::Down), {"click 0"}},
      {"up", 2, key(vk::Up), {"click 1"}},
      {"down on the last item", 4, key(vk::Down), {}},
      {"up on the first item", 0, key(vk::Up), {}},
      {"page down", 0, key(vk::Next), {"click 3"}},
      {"page up", 4, key(vk::Prior), {"click 1"}},
      {"home", 3, key(vk::Home), {"click 0"}},
      {"end", 1, key(vk::End), {"click 4"}},
  };
  for (const Case& c : cases) {
    list.setItemIndex(c.start);
    events.clear();
    c.act(list);
    EXPECT_EQ(events, c.events) << c.name;
  }
}

TEST_F(ListBoxPresets, OtherKeysAndADisabledListAreLeftAlone) {
  list.setItemIndex(1);
  int key = vk::Left;
  EXPECT_FALSE(list.controlKeyDown(key, 0));
  // Once the list is disabled, user clicks and double clicks change neither the index nor the log.
  list.setEnabled(false);
  list.userClickItem(3);
  list.userDblClick();
  EXPECT_EQ(list.itemIndex(), 1);
  EXPECT_TRUE(events.empty());
}

TEST(ListBox, SortedItemsKeepCzechOrderAndTheSelection) {
  ListBox list;
  list.items().assign({"Hotel", "Chata", "Cesta"});
  list.setItemIndex(1);
  // Sorting uses Czech order, where Ch follows H. The selection follows its item, so the selected
  // Chata moves from index 1 to 2. Adding dům returns its sorted place, 1, which pushes Chata to
  // 3.
  list.setSorted(true);
  EXPECT_EQ(list.items().items(), (std::vector<std::string>{"Cesta", "Hotel", "Chata"}));
  EXPECT_EQ(list.itemIndex(), 2);
  EXPECT_EQ(list.items().add("dům"), 1);
  EXPECT_EQ(list.itemIndex(), 3);
}

}  // namespace
}  // namespace kvelbor::platform
