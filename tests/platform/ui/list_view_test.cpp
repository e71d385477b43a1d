/*
 * Tests a list view's per-row draw hook and its selection. The hook starts from the list's own
 * font and colour and may change them row by row. Only a user click, not code, runs OnClick.
 */
#include "platform/ui/list_view.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace kvelbor::platform {
namespace {

TEST(ListView, TheCustomDrawHookDecidesEachRowsFontAndColour) {
  ListView list("ListView1");
  list.setColor(clInfoBk);
  list.addColumn("", 190);
  list.addColumn("", 115);
  for (const char* caption : {"Soubor byl vytvořen", "ovlivňující základ daně >"}) list.addItem(caption, {"1.1.2024"});
  list.onCustomDrawItem = [](ListView& sender, int index, ListItemDrawState& state) {
    // Only the row whose caption contains "daně >" gets the bold red font. Row 0 keeps the list's
    // font and its info-background colour.
    if (sender.item(index).caption.find("daně >") != std::string::npos) {
      state.font.setStyle(fsBold);
      state.font.setColor(clRed);
      state.font.setSize(8);
    }
  };
  const ListItemDrawState plain = list.drawState(0);
  const ListItemDrawState heading = list.drawState(1);
  EXPECT_EQ(plain.font, list.font());
  EXPECT_EQ(plain.color, clInfoBk);
  EXPECT_TRUE(heading.font.bold());
  EXPECT_EQ(heading.font.color(), clRed);
  EXPECT_EQ(list.item(1).subItems.at(0), "1.1.2024");
  // With two items, index 2 is out of range and throws.
  EXPECT_THROW(list.item(2), ListIndexError);
}

TEST(ListView, SelectingFromCodeRunsNothingAndAUserClickRunsOnClick) {
  ListView list;
  for (int i = 0; i < 3; ++i) list.addItem("");
  int clicks = 0;
  list.onClick = [&](Component*) { ++clicks; };
  struct Step {
    bool byUser;
    int index;
    int expectedIndex;
    int expectedClicks;
  };
  // Setting 9 from code selects none and runs nothing. A user click at -1 clears the selection and
  // still counts as a click.
  const Step steps[] = {{false, 0, 0, 0}, {false, 9, -1, 0}, {true, 2, 2, 1}, {true, -1, -1, 2}};
  for (const Step& s : steps) {
    if (s.byUser)
      list.userClickItem(s.index);
    else
      list.setItemIndex(s.index);
    EXPECT_EQ(list.itemIndex(), s.expectedIndex);
    EXPECT_EQ(clicks, s.expectedClicks);
  }
}

}  // namespace
}  // namespace kvelbor::platform
