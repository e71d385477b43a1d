/*
 * Tests the spin edit's stored text against the value read from it. Storing clamps to min..max
 * only when min < max: equal bounds store anything, and max < min stores min for values below min
 * and max otherwise. Reading parses the text, reads non-numbers as min, and clamps only in a
 * proper range. Typing accepts digits up to the maximum length, onChange runs on every real text
 * change, and leaving the field corrects a typed value before onExit runs.
 */
#include "platform/ui/spin_edit.h"

#include <gtest/gtest.h>

#include <string>

namespace kvelbor::platform {
namespace {

SpinEdit& bounded(SpinEdit& spin, int min, int max) {
  spin.setMinValue(min);
  spin.setMaxValue(max);
  return spin;
}

TEST(SpinEdit, StoringKeepsTheValueWithinTheRangeUnlessTheBoundsAreEqual) {
  struct Case {
    int min, max, stored;
    const char* expectedText;
  };
  // Take 1..0: storing 0, which is below min, gives "1", while storing 1 or 5 gives "0". Likewise
  // 5..2 turns 3 into "5" and 9 into "2".
  const Case cases[] = {
      {1, 10, 5, "5"},     {1, 10, 0, "1"},      {1, 10, 11, "10"},   {1, 10, -7, "1"},
      {0, 0, 12345, "12345"}, {0, 0, -3, "-3"},  {1, 1, 500, "500"},  // equal bounds: no bounds
      {1, 0, 5, "0"},      {1, 0, 1, "0"},       {1, 0, 0, "1"},      // max < min: from min up gives max
      {5, 2, 3, "5"},      {5, 2, 9, "2"},
  };
  for (const Case& c : cases) {
    SpinEdit spin;
    bounded(spin, c.min, c.max).setValue(c.stored);
    EXPECT_EQ(spin.text(), c.expectedText) << c.min << ".." << c.max << " <- " << c.stored;
  }
}

TEST(SpinEdit, ReadingTakesTheTextNonNumbersReadAsMinAndOnlyAProperRangeClamps) {
  struct Case {
    int min, max;
    const char* text;
    int expected;
  };
  // "3,5" is not a whole number and reads as min 1, leading spaces are accepted, and equal bounds
  // such as 3..3 read 8 as it stands.
  const Case cases[] = {
      {1, 10, "7", 7},    {1, 10, "", 1},      {1, 10, "abc", 1},   {1, 10, "3,5", 1},
      {0, 0, "", 0},      {0, 0, "x", 0},      {0, 0, "99999", 99999},
      {1, 10, "25", 10},  {1, 10, "0", 1},     // typed out of range reads as the nearer bound
      {1, 0, "25", 25},   {1, 0, "-4", -4},    // max < min: read back as it is
      {3, 3, "8", 8},     {1, 10, "  4", 4},
  };
  for (const Case& c : cases) {
    SpinEdit spin;
    bounded(spin, c.min, c.max).setText(c.text);
    EXPECT_EQ(spin.value(), c.expected) << c.min << ".." << c.max << " '" << c.text << "'";
  }
}

TEST(SpinEdit, ChangingABoundLeavesTheStoredValue) {
  // Set max to the row count, store 1, lower max by one: it still shows 1.
  SpinEdit spin;
  bounded(spin, 1, 5).setValue(1);
  spin.setMaxValue(4);
  EXPECT_EQ(spin.text(), "1");
  spin.setValue(5);
  spin.setMaxValue(2);
  // With max 4, storing 5 showed "4"; lowering max to 2 leaves that text, while value() clamps it
  // to 2.
  EXPECT_EQ(spin.text(), "4");
  EXPECT_EQ(spin.value(), 2) << "reading clamps, the text stays";
}

// Every case starts from 1..10 showing "5", with the caret after the first character and at most 2
// characters. Typing '3' gives "53"; '-' and 'a' are refused without an onChange. Steps clamp: 5 -
// 9 gives 1 and 5 + 20 gives 10. The Up key steps by one, to 6. Storing 5 over "5" is not a
// change, but clearing the text is.
TEST(SpinEdit, OnChangeRunsOnEveryTextChangeFromCodeOrUser) {
  enum class Act { Store, SetText, Type, Step, KeyUp };
  struct Case {
    Act act;
    int argument;
    const char* expectedText;
    int expectedChanges;
  };
  // Range 1..10, showing 5, at most 2 characters typed.
  const Case cases[] = {
      {Act::Store, 7, "7", 1},    {Act::Store, 5, "5", 0},   {Act::Store, 40, "10", 1},
      {Act::SetText, 0, "", 1},   {Act::Type, '3', "53", 1}, {Act::Type, '-', "5", 0},
      {Act::Type, 'a', "5", 0},   {Act::Step, 1, "6", 1},    {Act::Step, -9, "1", 1},
      {Act::Step, 20, "10", 1},   {Act::KeyUp, 0, "6", 1},
  };
  for (const Case& c : cases) {
    SpinEdit spin("SpinEdit2");
    bounded(spin, 1, 10).setValue(5);
    spin.setMaxLength(2);
    // The caret goes after the "5", so a typed character is appended.
    spin.setSelStart(1);
    int changes = 0;
    spin.onChange = [&](Component*) { ++changes; };
    int key = vk::Up;
    switch (c.act) {
      case Act::Store: spin.setValue(c.argument); break;
      case Act::SetText: spin.setText(""); break;
      case Act::Type: spin.controlChar(static_cast<char32_t>(c.argument)); break;
      case Act::Step: spin.userStep(c.argument); break;
      case Act::KeyUp: spin.controlKeyDown(key, 0); break;
    }
    EXPECT_EQ(spin.text(), c.expectedText) << static_cast<int>(c.act) << " " << c.argument;
    EXPECT_EQ(changes, c.expectedChanges) << static_cast<int>(c.act) << " " << c.argument;
  }
}

TEST(SpinEdit, TypingIsLimitedToDigitsAndMaxLength) {
  SpinEdit spin;
  bounded(spin, 1, 999);
  spin.setMaxLength(3);
  spin.setText("");
  for (char32_t ch : std::u32string(U"1a-2,34")) spin.controlChar(ch);
  // Non-digits are dropped, and the limit of 3 refuses the '4'.
  EXPECT_EQ(spin.text(), "123");
  spin.setText("");
  // A paste keeps only its digits.
  spin.userPaste("4x5 6");
  EXPECT_EQ(spin.text(), "456");
}

// On exit, a typed 250 in 1..100 becomes "100" and 0 becomes "1", each with one onChange. An empty
// text or text in range is left alone, and equal bounds correct nothing. For 1..0, "7" becomes "0"
// by the same rule as storing.
TEST(SpinEdit, LeavingTheFieldCorrectsATypedValueToTheNearerBound) {
  struct Case {
    int min, max;
    const char* typed;
    const char* expectedText;
    int expectedChanges;
  };
  const Case cases[] = {
      {1, 100, "250", "100", 1}, {1, 100, "0", "1", 1},   {1, 100, "50", "50", 0},
      {1, 100, "", "", 0},       {0, 0, "250", "250", 0}, {1, 0, "7", "0", 1},
  };
  for (const Case& c : cases) {
    SpinEdit spin;
    bounded(spin, c.min, c.max).setText(c.typed);
    int changes = 0;
    std::string textSeenByOnExit;
    spin.onChange = [&](Component*) { ++changes; };
    spin.onExit = [&](Component*) { textSeenByOnExit = spin.text(); };
    spin.doExit();
    EXPECT_EQ(spin.text(), c.expectedText) << c.typed;
    EXPECT_EQ(changes, c.expectedChanges) << c.typed;
    EXPECT_EQ(textSeenByOnExit, c.expectedText) << "OnExit runs after the correction";
  }
}

}  // namespace
}  // namespace kvelbor::platform
