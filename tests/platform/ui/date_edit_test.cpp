/*
 * Checks DateEdit, a field showing dd.mm.yyyy with digit places at 0-1, 3-4 and 6-9 and dots at 2
 * and 5. Code sets a whole date or date text and never runs onChange. Typing overwrites one digit
 * place at a time and runs onChange only when a character changes. date() throws ConversionError
 * while any place is blank or the digits are not a real date.
 */
#include "platform/ui/date_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"

namespace kvelbor::platform {
namespace {

TEST(DateEdit, CodeSetsADateOrADateTextAndRunsNothing) {
  struct Case {
    const char* text;
    const char* expectedText;  // null: ConversionError, the field unchanged
  };
  // Accepted texts are trimmed and padded to two-digit day and month. 29.02.2023 fails because
  // 2023 has no leap day, and a two-digit year is refused. Each failure leaves 31.01.2024 shown.
  const Case cases[] = {
      {"05.03.2024", "05.03.2024"}, {"5.3.2024", "05.03.2024"}, {" 29.2.2024 ", "29.02.2024"},
      {"29.02.2023", nullptr},      {"5.3.24", nullptr},        {"", nullptr},
      {"1500", nullptr},
  };
  for (const Case& c : cases) {
    DateEdit edit("datum");
    edit.setDate({2024, 1, 31});
    int changes = 0;
    edit.onChange = [&](Component*) { ++changes; };
    if (c.expectedText) {
      edit.setText(c.text);
      EXPECT_EQ(edit.text(), c.expectedText) << c.text;
    } else {
      EXPECT_THROW(edit.setText(c.text), ConversionError) << c.text;
      EXPECT_EQ(edit.text(), "31.01.2024") << c.text;
    }
    EXPECT_EQ(changes, 0);
  }
}

TEST(DateEdit, TheUserTypesDigitsIntoTheDigitPlacesOnly) {
  struct Case {
    int caret;
    std::u32string typed;
    const char* expectedText;
    int expectedCaret;
    int expectedChanges;
  };
  // Starting from 31.01.2024.
  const Case cases[] = {
      {0, U"15", "15.01.2024", 3, 2},          // the caret skips the dot
      {2, U"2", "31.21.2024", 4, 1},           // typed on a dot: the next digit place
      {6, U"20251", "31.01.2025", 10, 1},      // nothing after the last place; same digits change nothing
      {0, U",-a/", "31.01.2024", 0, 0},        // a key filter's comma never lands
      {3, U"\b", "3 .01.2024", 1, 1},          // Backspace clears the place before the dot
      {0, U"\b", "31.01.2024", 0, 0},
  };
  // Worked example: caret 6 with 20251 types 2, 0 and 2 over equal digits and 5 over 4, so there
  // is one change; the caret then sits at 10, and the 1 has no place to go. With caret 0 and 15,
  // both digits differ, giving two changes, and the caret skips the dot to 3.
  for (const Case& c : cases) {
    DateEdit edit;
    edit.setDate({2024, 1, 31});
    edit.setSelStart(c.caret);
    int changes = 0;
    edit.onChange = [&](Component*) { ++changes; };
    for (char32_t ch : c.typed) edit.controlChar(ch);
    EXPECT_EQ(edit.text(), c.expectedText) << c.caret;
    EXPECT_EQ(edit.selStart(), c.expectedCaret) << c.caret;
    EXPECT_EQ(changes, c.expectedChanges) << c.caret;
  }
}

TEST(DateEdit, AnIncompleteOrImpossibleTextIsShownButIsNoDate) {
  DateEdit edit;
  // A new field shows a blank in every digit place, keeping the dots, and holds no date.
  EXPECT_EQ(edit.text(), "  .  .    ");
  EXPECT_THROW(edit.date(), ConversionError);
  edit.setDate({2024, 1, 31});
  edit.setSelStart(3);
  edit.controlChar(U'0');
  edit.controlChar(U'2');
  // Overwriting the month with 02 gives text that displays but is no date; Delete at 1 then blanks
  // that single place.
  EXPECT_EQ(edit.text(), "31.02.2024");
  EXPECT_THROW(edit.date(), ConversionError);
  int del = vk::Delete;
  edit.setSelStart(1);
  edit.controlKeyDown(del, 0);
  EXPECT_EQ(edit.text(), "3 .02.2024");
  EXPECT_THROW(edit.date(), ConversionError);
}

TEST(DateEdit, ACalendarPickRunsOnChangeWhenTheDateDiffers) {
  DateEdit edit;
  edit.setDate({2024, 1, 31});
  int changes = 0;
  edit.onChange = [&](Component*) { ++changes; };
  // The first pick differs from 31.01.2024 and counts; repeating the same date adds nothing.
  edit.userPickDate({2024, 2, 1});
  EXPECT_EQ(edit.text(), "01.02.2024");
  EXPECT_EQ(edit.date(), (Date{2024, 2, 1}));
  edit.userPickDate({2024, 2, 1});
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace kvelbor::platform
