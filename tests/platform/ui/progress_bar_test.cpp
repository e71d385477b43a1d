/*
 * Checks that a progress bar keeps its position between zero and the maximum, both when the
 * position is set and when the maximum is later lowered below it.
 */
#include "platform/ui/progress_bar.h"

#include <gtest/gtest.h>

namespace kvelbor::platform {
namespace {

TEST(ProgressBar, ThePositionStaysWithinTheRange) {
  struct Case {
    int max;
    int position;
    int expected;
  };
  for (const Case c : {Case{63, 10, 10}, Case{63, 70, 63}, Case{63, -1, 0}, Case{70, 70, 70}}) {
    ProgressBar bar;
    bar.setMax(c.max);
    bar.setPosition(c.position);
    EXPECT_EQ(bar.position(), c.expected);
  }
  ProgressBar bar;
  bar.setMax(70);
  bar.setPosition(70);
  bar.setMax(58);
  EXPECT_EQ(bar.position(), 58) << "a lower maximum pulls the position down";
}

}  // namespace
}  // namespace kvelbor::platform
