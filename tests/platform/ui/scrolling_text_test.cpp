/*
 * Checks two cycling counters. A scrolling text's offset wraps to 0 after its last character, and
 * an empty text stays at 0. An animation steps through its frames and wraps around.
 */
#include "platform/ui/scrolling_text.h"

#include <gtest/gtest.h>

#include "platform/ui/animation.h"

namespace kvelbor::platform {
namespace {

TEST(ScrollingText, TheOffsetStartsOverAfterTheLastCharacter) {
  ScrollingText text;
  text.setText("Děkuji");
  for (int step = 1; step <= 7; ++step) {
    text.advance();
    // "Děkuji" counts six characters although ě takes two bytes, so step 7 gives 1.
    EXPECT_EQ(text.offset(), step % 6);
  }
  text.setText("");
  text.advance();
  EXPECT_EQ(text.offset(), 0);
}

TEST(Animation, FramesCycle) {
  Animation animation;
  EXPECT_EQ(animation.currentFrame(), "");
  animation.advance();
  animation.setFrames({"a.png", "b.png", "c.png"});
  const char* expected[] = {"b.png", "c.png", "a.png"};
  for (const char* frame : expected) {
    animation.advance();
    EXPECT_EQ(animation.currentFrame(), frame);
  }
}

}  // namespace
}  // namespace kvelbor::platform
