#include "platform/ui/speed_button.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace kvelbor::platform {
namespace {

// A panel with a hidden holder of the pressed state and three visible
// buttons of group 1, one button of group 2, and a group-1 button elsewhere.
struct Group {
  Control panel{"panel"};
  Control elsewhere{"elsewhere"};
  std::array<SpeedButton*, 5> buttons{};  // holder, b1, b2, b3, other group
  SpeedButton* foreign = nullptr;
  std::array<int, 5> clicks{};

  Group() {
    const char* names[] = {"PSpeed", "SpeedButton1", "SpeedButton2", "SpeedButton3", "Other"};
    for (int i = 0; i < 5; ++i) {
      buttons[i] = &panel.make<SpeedButton>(names[i]);
      buttons[i]->setLeft(i * 25);
      buttons[i]->setGroupIndex(i == 4 ? 2 : 1);
      buttons[i]->onClick = [this, i](Component*) { ++clicks[i]; };
    }
    buttons[0]->setVisible(false);
    buttons[0]->setDown(true);
    buttons[4]->setDown(true);
    foreign = &elsewhere.make<SpeedButton>("Foreign");
    foreign->setGroupIndex(1);
    foreign->setDown(true);
  }

  std::string downs() const {
    std::string s;
    for (auto* b : buttons) s += b->down() ? '1' : '0';
    return s + (foreign->down() ? '1' : '0');
  }
};

TEST(SpeedButton, OneMemberOfAGroupIsDownAndOnlyUserPressesRunOnClick) {
  enum class Act { UserPress, CodeDown, CodeUp };
  struct Step {
    Act act;
    int button;
    std::string downs;  // holder b1 b2 b3 other foreign
    int clicksOfButton;
  };
  const Step steps[] = {
      {Act::UserPress, 1, "010011", 1},  // b1 down, the hidden holder released
      {Act::UserPress, 1, "010011", 2},  // pressing the pressed one runs OnClick again
      {Act::CodeDown, 2, "001011", 0},   // from code: releases b1, runs nothing
      {Act::CodeUp, 2, "001011", 0},     // the pressed member cannot be released
      {Act::CodeUp, 1, "001011", 0},     // releasing a released one changes nothing
      {Act::CodeDown, 0, "100011", 0},   // the hidden holder takes the state back
      {Act::UserPress, 3, "000111", 1},
  };
  Group g;
  ASSERT_EQ(g.downs(), "100011");
  for (const Step& s : steps) {
    SpeedButton& b = *g.buttons[static_cast<std::size_t>(s.button)];
    const int before = g.clicks[static_cast<std::size_t>(s.button)];
    if (s.act == Act::UserPress) b.userClick();
    if (s.act == Act::CodeDown) b.setDown(true);
    if (s.act == Act::CodeUp) b.setDown(false);
    EXPECT_EQ(g.downs(), s.downs) << "button " << s.button;
    const int expectedClicks = s.act == Act::UserPress ? s.clicksOfButton : before;
    EXPECT_EQ(g.clicks[static_cast<std::size_t>(s.button)], expectedClicks) << "button " << s.button;
  }
}

TEST(SpeedButton, WithoutAGroupItNeverStaysDown) {
  Control panel;
  SpeedButton& b = panel.make<SpeedButton>("plain");
  int clicks = 0;
  b.onClick = [&](Component*) { ++clicks; };
  b.setDown(true);
  EXPECT_FALSE(b.down());
  b.userClick();
  EXPECT_FALSE(b.down());
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace kvelbor::platform
