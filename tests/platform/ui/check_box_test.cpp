/*
 * Tests for CheckBox. Setting the state from code runs onClick only when the value changes, and a
 * user click always toggles and runs it, with the handler seeing the new state. A setChecked
 * inside one handler runs the other box's handler nested inside the first. A disabled box ignores
 * the user but not code.
 */
#include "platform/ui/check_box.h"

#include <gtest/gtest.h>

namespace kvelbor::platform {
namespace {

TEST(CheckBox, CodeRunsOnClickOnlyWhenTheStateChangesAndTheUserAlwaysToggles) {
  struct Case {
    bool initial;
    bool byUser;
    bool set;  // the value code sets
    bool expected;
    int expectedClicks;
  };
  // The third and fourth rows set the value already held, so no click runs; in the last two rows
  // set is unused because the user toggles.
  const Case cases[] = {
      {false, false, true, true, 1},  {true, false, false, false, 1},
      {false, false, false, false, 0}, {true, false, true, true, 0},
      {false, true, false, true, 1},  {true, true, false, false, 1},
  };
  for (const Case& c : cases) {
    CheckBox box("box");
    box.setChecked(c.initial);
    int clicks = 0;
    // This starts opposite to the expected state, so a handler that never saw the change is
    // caught.
    bool stateSeen = !c.expected;
    box.onClick = [&](Component* sender) {
      EXPECT_EQ(sender, &box);
      ++clicks;
      stateSeen = box.checked();
    };
    if (c.byUser)
      box.userClick();
    else
      box.setChecked(c.set);
    EXPECT_EQ(box.checked(), c.expected);
    EXPECT_EQ(clicks, c.expectedClicks);
    if (clicks) {
      EXPECT_EQ(stateSeen, c.expected) << "the handler sees the new state";
    }
  }
}

TEST(CheckBox, HandlersSetOtherBoxesAndTheirHandlersRunNested) {
  Control panel;
  CheckBox& first = panel.make<CheckBox>("pocitat");
  CheckBox& second = panel.make<CheckBox>("tisknout");
  second.setTop(20);
  std::string trace;
  first.onClick = [&](Component*) {
    trace += "first(";
    second.setChecked(first.checked());
    trace += ")";
  };
  second.onClick = [&](Component*) { trace += "second"; };
  first.userClick();
  EXPECT_EQ(trace, "first(second)");
  EXPECT_TRUE(second.checked());
}

TEST(CheckBox, ADisabledBoxIgnoresTheUser) {
  CheckBox box;
  int clicks = 0;
  box.onClick = [&](Component*) { ++clicks; };
  box.setEnabled(false);
  box.userClick();
  EXPECT_FALSE(box.checked());
  box.setChecked(true);
  // Code still changes a disabled box, and that change counts as a click.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace kvelbor::platform
