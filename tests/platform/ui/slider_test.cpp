/*
 * Tests the slider's value rules. A value set from code is clamped to min..max and kept even when
 * it lies between steps. User actions snap to steps counted from the minimum, and the maximum can
 * always be reached. onChange runs only when the value actually changes.
 */
#include "platform/ui/slider.h"

#include <gtest/gtest.h>

namespace kvelbor::platform {
namespace {

// The zoom slider: 1..3, the user moves in steps of 2.
struct Zoom {
  Slider slider{"RxSlider1"};
  int changes = 0;
  // The range is 1..3 with an increment of 2, so the user can reach only 1 and 3; onChange is
  // attached after the initial value so that setup is not counted.
  Zoom(int initial) {
    slider.setMinValue(1);
    slider.setMaxValue(3);
    slider.setIncrement(2);
    slider.setValue(initial);
    slider.onChange = [this](Component*) { ++changes; };
  }
};

TEST(Slider, CodeClampsAndKeepsTheValueTheUserReachesOnlyTheSteps) {
  enum class Act { Code, UserSet, UserStep };
  struct Case {
    int initial;
    Act act;
    int argument;
    int expected;
    int expectedChanges;
  };
  // userSetValue(2) lies halfway between 1 and 3 and rounds up to 3. userStep moves one increment
  // from 2 to 3 or 1, and a step up from 3 changes nothing because 3 is the end.
  const Case cases[] = {
      {1, Act::Code, 2, 2, 1},       // 2 from code stays 2
      {1, Act::Code, 7, 3, 1},       // clamped
      {3, Act::Code, -4, 1, 1},
      {2, Act::Code, 2, 2, 0},       // the same value runs nothing
      {3, Act::Code, 9, 3, 0},       // clamps to the value it has
      {1, Act::UserSet, 2, 3, 1},    // halfway goes up
      {3, Act::UserSet, 1, 1, 1},
      {1, Act::UserSet, 1, 1, 0},
      {2, Act::UserStep, 1, 3, 1},
      {2, Act::UserStep, -1, 1, 1},
      {1, Act::UserStep, 1, 3, 1},
      {3, Act::UserStep, 1, 3, 0},
  };
  for (const Case& c : cases) {
    Zoom z(c.initial);
    switch (c.act) {
      case Act::Code: z.slider.setValue(c.argument); break;
      case Act::UserSet: z.slider.userSetValue(c.argument); break;
      case Act::UserStep: z.slider.userStep(c.argument); break;
    }
    EXPECT_EQ(z.slider.value(), c.expected) << c.initial << " " << static_cast<int>(c.act) << " " << c.argument;
    EXPECT_EQ(z.changes, c.expectedChanges) << c.initial << " " << static_cast<int>(c.act) << " " << c.argument;
  }
}

TEST(Slider, KeysMoveByStepsAndTheFarEndIsAlwaysReachable) {
  Slider slider;
  slider.setMinValue(0);
  slider.setMaxValue(10);
  // The last step from 8 stops at 10, not 12, and Home/End jump to the ends.
  slider.setIncrement(4);  // 0, 4, 8 and the end 10
  struct Step {
    int key;
    int expected;
  };
  const Step steps[] = {{vk::Right, 4}, {vk::Up, 8}, {vk::Right, 10}, {vk::Right, 10},
                        {vk::Left, 8},  {vk::Home, 0}, {vk::End, 10}, {vk::Down, 8}};
  for (const Step& s : steps) {
    int key = s.key;
    EXPECT_TRUE(slider.controlKeyDown(key, 0));
    EXPECT_EQ(slider.value(), s.expected) << s.key;
  }
}

}  // namespace
}  // namespace kvelbor::platform
