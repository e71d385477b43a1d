#include "platform/ui/radio_button.h"

#include <gtest/gtest.h>

#include <string>

namespace kvelbor::platform {
namespace {

// Three radios in one panel, and one more in another panel (its own group).
struct Radios {
  Control panel{"panelprijmy"};
  Control other{"panel2"};
  RadioButton* r[4];
  std::string trace;

  Radios() {
    for (int i = 0; i < 3; ++i) {
      r[i] = &panel.make<RadioButton>("h" + std::to_string(i + 1));
      r[i]->setTop(i * 20);
    }
    r[3] = &other.make<RadioButton>("sirka");
    for (RadioButton* radio : r)
      radio->onClick = [this, radio](Component* sender) {
        EXPECT_EQ(sender, radio);
        trace += radio->name() + ";";
      };
  }

  std::string states() const {
    std::string s;
    for (const RadioButton* radio : r) s += radio->checked() ? '1' : '0';
    return s;
  }
};

TEST(RadioButton, CheckingUnchecksTheSameParentsRadiosAndRunsOnlyTheCheckedOnesClick) {
  enum class Act { CodeCheck, CodeUncheck, UserClick };
  struct Step {
    Act act;
    int radio;
    const char* expectedStates;
    const char* expectedTrace;  // handlers run by this step
  };
  const Step steps[] = {
      {Act::CodeCheck, 0, "1000", "h1;"},
      {Act::CodeCheck, 0, "1000", ""},        // already checked: nothing
      {Act::CodeCheck, 3, "1001", "sirka;"},  // another parent, another group
      {Act::UserClick, 1, "0101", "h2;"},     // siblings unchecked silently
      {Act::UserClick, 1, "0101", ""},        // a click on the checked one runs nothing
      {Act::CodeUncheck, 1, "0001", ""},      // no radio of the group stays checked
      {Act::CodeUncheck, 1, "0001", ""},
      {Act::UserClick, 2, "0011", "h3;"},
      {Act::CodeCheck, 0, "1001", "h1;"},
  };
  Radios g;
  for (const Step& s : steps) {
    g.trace.clear();
    RadioButton& radio = *g.r[s.radio];
    switch (s.act) {
      case Act::CodeCheck: radio.setChecked(true); break;
      case Act::CodeUncheck: radio.setChecked(false); break;
      case Act::UserClick: radio.userClick(); break;
    }
    EXPECT_EQ(g.states(), s.expectedStates) << radio.name();
    EXPECT_EQ(g.trace, s.expectedTrace) << radio.name();
  }
}

TEST(RadioButton, TheHandlerSeesTheSiblingsAlreadyUnchecked) {
  Radios g;
  g.r[0]->setChecked(true);
  bool firstStillChecked = true;
  g.r[1]->onClick = [&](Component*) { firstStillChecked = g.r[0]->checked(); };
  g.r[1]->setChecked(true);
  EXPECT_FALSE(firstStillChecked);
}

TEST(RadioButton, ADisabledRadioIgnoresTheUser) {
  Radios g;
  g.r[0]->setEnabled(false);
  g.r[0]->userClick();
  EXPECT_EQ(g.states(), "0000");
  EXPECT_EQ(g.trace, "");
}

// Tab stops on every radio of a group where none is checked, so that the
// keyboard reaches the group; where one is checked, on that one alone. A
// radio that code took out of the tab order is no stop, checked or not,
// until checking it puts it back.
TEST(RadioButton, EveryRadioOfAGroupWithoutACheckedOneIsATabStop) {
  enum class Act { Check, Uncheck, TakeOut };
  const struct {
    Act act;
    int radio;
    const char* stops;  // whether each radio is a stop after the step
  } steps[] = {
      {Act::Check, 1, "0101"},    // the other group keeps its stop
      {Act::TakeOut, 1, "0001"},
      {Act::Uncheck, 1, "1011"},  // none checked: the radio taken out stays out
      {Act::TakeOut, 3, "1010"},  // nor is a group's only radio, once taken out
      {Act::Check, 1, "0100"},
      {Act::Uncheck, 1, "1110"},  // the radios that were beside the checked one
  };
  Radios g;
  const auto stops = [&g] {
    std::string s;
    for (const RadioButton* radio : g.r) s += radio->isTabStop() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(stops(), "1111");
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    RadioButton& radio = *g.r[steps[i].radio];
    switch (steps[i].act) {
      case Act::Check: radio.setChecked(true); break;
      case Act::Uncheck: radio.setChecked(false); break;
      case Act::TakeOut: radio.setTabStop(false); break;
    }
    EXPECT_EQ(stops(), steps[i].stops) << "step " << i + 1;
  }
}

TEST(RadioGroup, ItemIndexIsThePositionOfTheCheckedRadio) {
  RadioGroup group("RadioGroup3");
  RadioButton* r[3];
  std::string trace;
  for (int i = 0; i < 3; ++i) {
    r[i] = &group.make<RadioButton>("pos" + std::to_string(i));
    r[i]->onClick = [&trace, i](Component*) { trace += std::to_string(i); };
  }
  struct Step {
    int set;
    int expectedIndex;
    const char* expectedTrace;
  };
  const Step steps[] = {{-1, -1, ""}, {2, 2, "2"}, {2, 2, "2"}, {0, 0, "20"}, {-1, -1, "20"}, {7, -1, "20"}};
  for (const Step& s : steps) {
    group.setItemIndex(s.set);
    EXPECT_EQ(group.itemIndex(), s.expectedIndex) << s.set;
    EXPECT_EQ(trace, s.expectedTrace) << s.set;
  }
}

}  // namespace
}  // namespace kvelbor::platform
