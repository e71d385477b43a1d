/*
 * Checks that a label keeps each caption exactly as set, with blanks, an ampersand and the empty
 * string included, and that setting it never runs OnClick.
 */
#include "platform/ui/label.h"

#include <gtest/gtest.h>

namespace kvelbor::platform {
namespace {

TEST(Label, TheCaptionIsKeptExactlyAndSettingItRunsNothing) {
  Label label("konecse");
  int clicks = 0;
  label.onClick = [&](Component*) { ++clicks; };
  for (const char* caption : {"BYLA EDITACE", "               Vybrat záznam              ", "&Tisk", "", " "}) {
    label.setCaption(caption);
    EXPECT_EQ(label.caption(), caption);
  }
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace kvelbor::platform
