/*
 * Tests ToolButton and ToolBar. setDown from code changes the state without calling onClick.
 * userClick calls it and toggles the down state only for Check buttons, while Separators ignore
 * it. Check buttons on one bar toggle independently, and only the drop-down arrow opens the menu
 * through the desktop. arrange places visible buttons left to right with 8-wide separators and
 * recomputes when visibility changes, and pictures follow the bar's image list.
 */
#include "platform/ui/tool_button.h"

#include <gtest/gtest.h>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include "platform/ui/menu.h"
#include "platform/ui/tool_bar.h"
#include "test_desktop.h"

namespace kvelbor::platform {
namespace {

TEST(ToolButton, DownFromCodeRunsNothingAndAUserClickTogglesOnlyACheckButton) {
  enum class Act { CodeDown, CodeUp, UserClick };
  struct Case {
    ToolButtonStyle style;
    bool initiallyDown;
    Act act;
    bool expectedDown;
    int expectedClicks;
  };
  const Case cases[] = {
      {ToolButtonStyle::Check, false, Act::CodeDown, true, 0},
      {ToolButtonStyle::Check, true, Act::CodeUp, false, 0},
      {ToolButtonStyle::Check, false, Act::UserClick, true, 1},
      {ToolButtonStyle::Check, true, Act::UserClick, false, 1},
      {ToolButtonStyle::Button, false, Act::UserClick, false, 1},
      {ToolButtonStyle::DropDown, false, Act::UserClick, false, 1},
      {ToolButtonStyle::Separator, false, Act::UserClick, false, 0},
  };
  for (const Case& c : cases) {
    ToolBar bar("ToolBar1");
    ToolButton& button = bar.make<ToolButton>("tucnes");
    button.setStyle(c.style);
    button.setDown(c.initiallyDown);
    int clicks = 0;
    // Starts opposite to the expected state, so a handler that never sees the new state fails the
    // later check.
    bool downSeen = !c.expectedDown;
    button.onClick = [&](Component*) {
      ++clicks;
      downSeen = button.down();
    };
    switch (c.act) {
      case Act::CodeDown: button.setDown(true); break;
      case Act::CodeUp: button.setDown(false); break;
      case Act::UserClick: button.userClick(); break;
    }
    EXPECT_EQ(button.down(), c.expectedDown) << static_cast<int>(c.style) << " " << static_cast<int>(c.act);
    EXPECT_EQ(clicks, c.expectedClicks) << static_cast<int>(c.style) << " " << static_cast<int>(c.act);
    if (clicks) {
      EXPECT_EQ(downSeen, c.expectedDown) << "the handler sees the new state";
    }
  }
}

TEST(ToolButton, CheckButtonsAreIndependent) {
  ToolBar bar;
  ToolButton* styles[3];
  for (auto*& b : styles) {
    b = &bar.make<ToolButton>();
    b->setStyle(ToolButtonStyle::Check);
  }
  // Three check buttons on one bar: clicking the first and third leaves the second up.
  bar.arrange();
  styles[0]->userClick();
  styles[2]->userClick();
  EXPECT_TRUE(styles[0]->down());
  EXPECT_FALSE(styles[1]->down());
  EXPECT_TRUE(styles[2]->down());
}

TEST(ToolButton, TheDropDownArrowOpensItsMenuAndTheFaceDoesNot) {
  testing::TestDesktop desktop;
  Application app(desktop);
  Form& form = app.createForm<Form>("main");
  form.show();
  ToolBar& bar = form.make<ToolBar>("ToolBar1");
  PopupMenu& menu = form.make<PopupMenu>("mailmenu");
  ToolButton& button = bar.make<ToolButton>("mailvyber");
  button.setStyle(ToolButtonStyle::DropDown);
  button.setDropdownMenu(&menu);

  button.userClick();
  EXPECT_TRUE(desktop.popups.empty());
  // The face click above did not reach the desktop; userDropDown asks it to show the menu anchored
  // to the button.
  button.userDropDown();
  ASSERT_EQ(desktop.popups.size(), 1u);
  EXPECT_EQ(desktop.popups[0].first, &menu);
  EXPECT_EQ(desktop.popups[0].second, &button);
}

TEST(ToolBar, AHiddenButtonLeavesNoGapAndPicturesFollowTheImageList) {
  ToolBar bar;
  ImageList set1, set2;
  set1.add("1/open.png");
  set2.add("2/open.png");
  ToolButton* b[4];
  for (auto*& button : b) {
    button = &bar.make<ToolButton>();
    button->setWidth(23);
  }
  b[2]->setStyle(ToolButtonStyle::Separator);
  b[0]->setImageIndex(0);
  bar.arrange();
  // Buttons 0 and 1 are 23 wide and the separator is 8, so button 3 starts at 54.
  EXPECT_EQ(b[3]->left(), 23 + 23 + 8);
  b[1]->setVisible(false);
  // Hiding button 1 moves the later buttons left with no new arrange call: the separator to 23 and
  // button 3 to 31.
  EXPECT_EQ(b[2]->left(), 23);
  EXPECT_EQ(b[3]->left(), 23 + 8);
  b[1]->setVisible(true);
  EXPECT_EQ(b[3]->left(), 23 + 23 + 8);

  // With no image list the picture is empty, even though button 0 has an image index.
  EXPECT_EQ(b[0]->picture(), "");
  bar.setImages(&set1);
  EXPECT_EQ(b[0]->picture(), "1/open.png");
  bar.setImages(&set2);
  // Swapping the list changes the picture without setting the index again.
  EXPECT_EQ(b[0]->picture(), "2/open.png");
  // Button 1 never got an index, so it has no picture.
  EXPECT_EQ(b[1]->picture(), "");
}

}  // namespace
}  // namespace kvelbor::platform
