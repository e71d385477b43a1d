/*
 * Tests for ComboBox. Setting the index from code is silent, and an out-of-range index clears it.
 * A user pick or navigation key runs onClick, then onChange only when the index changed. Reading
 * an item outside the list throws ListIndexError with the index in its text. A disabled box
 * ignores picks, a throwing handler is reported and cuts the event short, and owner drawing lets
 * onDrawItem shape the drawing.
 */
#include "platform/ui/combo_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/events.h"
#include "platform/ui/form.h"
#include "test_desktop.h"

namespace kvelbor::platform {
namespace {

// The tax base switch: two items, handlers that record the index they saw.
struct ComboBoxTaxBase : ::testing::Test {
  ComboBox dan;
  std::vector<std::string> events;

  void SetUp() override {
    // Three items give valid indexes 0 to 2, so keys can be tried at both ends.
    dan.items().assign({"Ovlivňující základ daně", "Neovlivňující základ daně", "Třetí"});
    // Each handler records the index it saw, so the expected lists check both the order of events
    // and the index at that moment.
    dan.onClick = [this](Component*) { events.push_back("click " + std::to_string(dan.itemIndex())); };
    dan.onChange = [this](Component*) { events.push_back("change " + std::to_string(dan.itemIndex())); };
  }
};

TEST_F(ComboBoxTaxBase, SettingTheIndexFromCodeRunsNothing) {
  dan.setItemIndex(1);
  EXPECT_EQ(dan.text(), "Neovlivňující základ daně");
  dan.setItemIndex(-1);
  EXPECT_EQ(dan.text(), "");
  // Index 3 is past the last of three items, so itemIndex reads -1.
  dan.setItemIndex(3);
  EXPECT_EQ(dan.itemIndex(), -1);
  EXPECT_TRUE(events.empty());
}

TEST_F(ComboBoxTaxBase, AUserPickClicksAlwaysAndChangesOnlyOnAChange) {
  using Events = std::vector<std::string>;
  struct Case {
    const char* name;
    int start;
    std::function<void(ComboBox&)> act;
    int itemIndex;
    Events events;
  };
  // controlKeyDown takes the key by reference and returns whether it handled it; every key here
  // must be handled, even one that moves nowhere.
  auto key = [](int k) {
    return [k](ComboBox& c) {
      int code = k;
      EXPECT_TRUE(c.controlKeyDown(code, 0));
    };
  };
  // A key at an end that leaves the index unchanged runs nothing, while picking the already
  // selected item still clicks; a pick outside the items is ignored entirely.
  const Case cases[] = {
      {"pick another item", 0, [](ComboBox& c) { c.userPick(1); }, 1, {"click 1", "change 1"}},
      {"pick the selected item", 1, [](ComboBox& c) { c.userPick(1); }, 1, {"click 1"}},
      {"pick with none selected", -1, [](ComboBox& c) { c.userPick(0); }, 0, {"click 0", "change 0"}},
      {"pick outside the items", 0, [](ComboBox& c) { c.userPick(3); }, 0, {}},
      {"down on the closed list", 0, key(vk::Down), 1, {"click 1", "change 1"}},
      {"down with none selected", -1, key(vk::Down), 0, {"click 0", "change 0"}},
      {"up", 2, key(vk::Up), 1, {"click 1", "change 1"}},
      {"down on the last item", 2, key(vk::Down), 2, {}},
      {"up on the first item", 0, key(vk::Up), 0, {}},
      {"end", 0, key(vk::End), 2, {"click 2", "change 2"}},
      {"home", 2, key(vk::Home), 0, {"click 0", "change 0"}},
  };
  for (const Case& c : cases) {
    dan.setItemIndex(c.start);
    events.clear();
    c.act(dan);
    EXPECT_EQ(dan.itemIndex(), c.itemIndex) << c.name;
    EXPECT_EQ(events, c.events) << c.name;
  }
}

TEST_F(ComboBoxTaxBase, ReadingAnItemOutsideTheListFails) {
  try {
    (void)dan.items().item(5);
    ADD_FAILURE() << "no error";
  } catch (const ListIndexError& e) {
    EXPECT_STREQ(e.what(), "Index seznamu je mimo rozsah (5)");
  }
  dan.setItemIndex(-1);
  // With no selection itemIndex is -1, which item() rejects like any other out-of-range index.
  EXPECT_THROW((void)dan.items().item(dan.itemIndex()), ListIndexError);
}

TEST(ComboBox, ADisabledBoxIgnoresPicksAndAFailingHandlerIsReported) {
  testing::TestDesktop desktop;
  Application app(desktop);
  Form& form = app.createForm<Form>("main");
  form.show();
  ComboBox& box = form.make<ComboBox>("ComboBox1");
  box.items().assign({"Arial", "MS Sans Serif"});
  // Picked at 1, this reads item 6, hence the 6 in the report. The index has already moved when
  // the throw abandons the event, so onChange never runs.
  box.onClick = [&](Component*) { (void)box.items().item(box.itemIndex() + 5); };
  box.onChange = [](Component*) { ADD_FAILURE() << "the rest of the event is abandoned"; };
  box.userPick(1);
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Index seznamu je mimo rozsah (6)");
  EXPECT_EQ(box.itemIndex(), 1);

  box.setEnabled(false);
  box.userPick(0);
  EXPECT_EQ(box.itemIndex(), 1);
  EXPECT_EQ(desktop.messages.size(), 1u);
}

TEST(ComboBox, OwnerDrawnItemsAreDrawnAsTheHandlerSays) {
  ComboBox fonts;
  fonts.items().assign({"Arial", "MS Sans Serif"});
  fonts.onDrawItem = [](Component*, int, ItemDrawing& d) {
    d.font.setName(d.text);
    d.left = d.top = 2;
  };
  // Without owner draw the handler is skipped and the control's own font is used.
  EXPECT_EQ(fonts.drawItem(0).font.name(), fonts.font().name()) << "not owner-drawn: the handler does not run";
  fonts.setOwnerDraw(true);
  const ItemDrawing drawing = fonts.drawItem(0);
  EXPECT_EQ(drawing.text, "Arial");
  EXPECT_EQ(drawing.font.name(), "Arial");
  EXPECT_EQ(drawing.left, 2);
  // Index 2 is past the two items.
  EXPECT_THROW(fonts.drawItem(2), ListIndexError);
}

}  // namespace
}  // namespace kvelbor::platform
