/*
 * Checks that an Image placed on a plain Control runs its onClick handler on a user click only
 * while it is enabled.
 */
#include "platform/ui/image.h"

#include <gtest/gtest.h>

namespace kvelbor::platform {
namespace {

TEST(Image, ADisabledPictureIgnoresClicks) {
  struct Case {
    bool enabled;
    int expectedClicks;
  };
  for (const Case c : {Case{true, 1}, Case{false, 0}}) {
    Control panel;
    Image& arrow = panel.make<Image>("sipka");
    arrow.setEnabled(c.enabled);
    int clicks = 0;
    arrow.onClick = [&](Component*) { ++clicks; };
    arrow.userClick();
    EXPECT_EQ(clicks, c.expectedClicks);
  }
}

}  // namespace
}  // namespace kvelbor::platform
