/*
 * Checks Edit, a one-line text field. setText from code accepts any text and ignores MaxLength and
 * read-only, running onChange only on a real change. Typing through controlChar, keys through
 * controlKeyDown, pasting through userPaste and whole text through userSetText follow the user
 * rules instead. Those rules cover caret and selection, MaxLength, read-only, enabled, and
 * accepting only characters that Windows-1250 holds. Caret positions count characters, not UTF-8
 * bytes, as the tests on ačc and Příjem show.
 */
#include "platform/ui/edit.h"

#include <gtest/gtest.h>

#include <string>

namespace kvelbor::platform {
namespace {

// An edit with a change counter.
struct Field {
  Edit edit{"Edit1"};
  int changes = 0;
  int keyPresses = 0;

  // The handlers are attached last, so the setup calls are not counted as changes or key presses.
  Field(const std::string& text, int caret, int selLength = 0, int maxLength = 0) {
    edit.setText(text);
    edit.setMaxLength(maxLength);
    edit.setSelStart(caret);
    edit.setSelLength(selLength);
    edit.onChange = [this](Component*) { ++changes; };
    edit.onKeyPress = [this](Component*, char32_t&) { ++keyPresses; };
  }
};

TEST(Edit, TextFromCodeRunsOnChangeWhenItDiffersAndIsNeverCut) {
  struct Case {
    std::string initial;
    std::string set;
    int expectedChanges;
  };
  const Case cases[] = {
      {"", "1500", 1}, {"1500", "1500", 0}, {"1500", "", 1}, {"abc", "abcdefghijkl", 1}, {"x", "x ", 1},
  };
  for (const Case& c : cases) {
    // MaxLength is 3, and the caret is first pushed to the end through clamping. A change resets
    // the caret to 0; equal text leaves it. Setting "x " from "x" counts as a change, so nothing
    // is trimmed.
    Field f(c.initial, 0, 0, 3);
    f.edit.setSelStart(99);
    const int caretBefore = f.edit.selStart();
    f.edit.setText(c.set);
    EXPECT_EQ(f.edit.text(), c.set) << "MaxLength does not limit code";
    EXPECT_EQ(f.changes, c.expectedChanges) << c.initial << " -> " << c.set;
    EXPECT_EQ(f.edit.selStart(), c.expectedChanges ? 0 : caretBefore);
  }
}

TEST(Edit, TypingInsertsAtTheCaretWithinMaxLengthAndDropsCharactersWindows1250Lacks) {
  struct Case {
    const char* initial;
    int caret;
    int selLength;
    int maxLength;
    std::u32string typed;
    const char* expected;
    int expectedCaret;
    int expectedChanges;
  };
  const Case cases[] = {
      {"", 0, 0, 0, U"Nákup", "Nákup", 5, 5},
      {"150", 1, 0, 0, U"9", "1950", 2, 1},
      {"150", 3, 0, 0, U"\b\b", "1", 1, 2},
      {"150", 0, 0, 0, U"\b", "150", 0, 0},       // Backspace at the start changes nothing
      {"1500", 1, 2, 0, U"\b", "10", 1, 1},       // Backspace deletes the selection
      {"1500", 1, 2, 0, U"7", "170", 2, 1},       // typing replaces the selection
      {"123", 3, 0, 4, U"456", "1234", 4, 1},     // MaxLength stops typing
      {"1234", 1, 2, 4, U"xyz", "1xy4", 3, 2},    // the selection frees room
      {"abcdef", 6, 0, 4, U"g\b", "abcde", 5, 1}, // text from code above MaxLength still shrinks
      {"", 0, 0, 0, U"a\u0416b\u2713c", "abc", 3, 3}, // Cyrillic and symbols outside Windows-1250
      {"", 0, 0, 0, U"\u20ac\u0142\u00e4", "€łä", 3, 3}, // but these are in it
      {"", 0, 0, 0, U"a\r\tb\x1b", "ab", 2, 2},   // control characters insert nothing
  };
  // Each accepted character runs onChange once, so Nákup gives 5. Worked: 1234 with caret 1,
  // selection 2 and MaxLength 4 gives 1x4 after x, 1xy4 after y, and then z is refused; the caret
  // ends at 3 after 2 changes. For abcdef, g is refused at the limit, but Backspace still removes
  // f.
  for (const Case& c : cases) {
    Field f(c.initial, c.caret, c.selLength, c.maxLength);
    for (char32_t ch : c.typed) f.edit.controlChar(ch);
    EXPECT_EQ(f.edit.text(), c.expected) << c.initial;
    EXPECT_EQ(f.edit.selStart(), c.expectedCaret) << c.initial;
    EXPECT_EQ(f.changes, c.expectedChanges) << c.initial;
  }
}

TEST(Edit, NavigationAndDeleteKeys) {
  struct Case {
    int caret;
    int selLength;
    int key;
    const char* expected;
    int expectedCaret;
    bool expectedUsed;
  };
  const Case cases[] = {
      {1, 0, vk::Delete, "ac", 1, true},  {3, 0, vk::Delete, "ačc", 3, true},
      {0, 2, vk::Delete, "c", 0, true},    {1, 0, vk::Left, "ačc", 0, true},
      {0, 0, vk::Left, "ačc", 0, true},    {1, 1, vk::Left, "ačc", 1, true},
      {3, 0, vk::Right, "ačc", 3, true},   {1, 1, vk::Right, "ačc", 2, true},
      {2, 0, vk::Home, "ačc", 0, true},    {0, 0, vk::End, "ačc", 3, true},
      {1, 0, vk::Up, "ačc", 1, false},
  };
  for (const Case& c : cases) {
    Field f("ačc", c.caret, c.selLength);
    int key = c.key;
    // key is passed as an int variable, not the enum, so the call can take it by reference. A
    // false return, as for Up, means the edit did not use the key.
    EXPECT_EQ(f.edit.controlKeyDown(key, 0), c.expectedUsed) << c.key;
    // With a selection, Left goes to its start and Right to its end. Delete removes the selection
    // if there is one, otherwise the character after the caret.
    EXPECT_EQ(f.edit.text(), c.expected) << c.key << " at " << c.caret;
    EXPECT_EQ(f.edit.selStart(), c.expectedCaret) << c.key << " at " << c.caret;
  }
}

TEST(Edit, PastingTakesTheFirstLineWithinMaxLengthAndSkipsOnKeyPress) {
  struct Case {
    const char* initial;
    int caret;
    int selLength;
    int maxLength;
    const char* pasted;
    const char* expected;
    int expectedCaret;
    int expectedChanges;
  };
  const Case cases[] = {
      {"Kč", 0, 0, 0, "150 ", "150 Kč", 4, 1},
      {"", 0, 0, 0, "první\r\ndruhý", "první", 5, 1},
      {"", 0, 0, 0, "a\nb", "a", 1, 1},
      {"12", 2, 0, 5, "34567", "12345", 5, 1},
      {"1234", 1, 2, 5, "abcdef", "1abc4", 4, 1},
      {"12345", 5, 0, 5, "6", "12345", 5, 0},
      {"", 0, 0, 0, "Ж€Ж", "€", 1, 1},
      {"abc", 1, 1, 0, "", "ac", 1, 1},  // pasting nothing over a selection deletes it
  };
  for (const Case& c : cases) {
    Field f(c.initial, c.caret, c.selLength, c.maxLength);
    // A paste cuts at the first CR LF or LF and drops characters outside Windows-1250. The rest is
    // fitted into MaxLength, counting the selection as free room. Worked: 1234 with 2 selected and
    // MaxLength 5 leaves room for 3, so abc fits, giving 1abc4. A paste runs onChange at most once
    // and never runs onKeyPress.
    f.edit.userPaste(c.pasted);
    EXPECT_EQ(f.edit.text(), c.expected) << c.pasted;
    EXPECT_EQ(f.edit.selStart(), c.expectedCaret) << c.pasted;
    EXPECT_EQ(f.changes, c.expectedChanges) << c.pasted;
    EXPECT_EQ(f.keyPresses, 0);
  }
}

TEST(Edit, WholeTextFromTheDesktopFollowsTheUserRules) {
  struct Case {
    const char* initial;
    int maxLength;
    bool readOnly;
    bool enabled;
    const char* entered;
    const char* expected;
    int expectedChanges;
  };
  const Case cases[] = {
      {"abc", 0, false, true, "abcd", "abcd", 1},
      {"abc", 0, false, true, "abc", "abc", 0},
      {"abc", 3, false, true, "abcd", "abc", 0},     // growing beyond MaxLength is refused
      {"abcdef", 3, false, true, "abcde", "abcde", 1}, // shrinking a longer text from code is allowed
      {"", 0, false, true, "aЖb", "ab", 1},
      {"abc", 0, true, true, "x", "abc", 0},
      {"abc", 0, false, false, "x", "abc", 0},
  };
  for (const Case& c : cases) {
    Field f(c.initial, 0, 0, c.maxLength);
    f.edit.setReadOnly(c.readOnly);
    f.edit.setEnabled(c.enabled);
    // The whole new text is refused, not cut, if it grows beyond MaxLength. A shorter text is
    // taken even when it is still above the limit. Read-only and disabled fields refuse
    // everything.
    f.edit.userSetText(c.entered);
    EXPECT_EQ(f.edit.text(), c.expected) << c.entered;
    EXPECT_EQ(f.changes, c.expectedChanges) << c.entered;
  }
}

TEST(Edit, ReadOnlyFieldsTakeNoTypingButCodeStillSetsThem) {
  Field f("heslo", 5);
  f.edit.setReadOnly(true);
  f.edit.controlChar(U'x');
  f.edit.controlChar(U'\b');
  int del = vk::Delete;
  f.edit.setSelStart(0);
  f.edit.controlKeyDown(del, 0);
  f.edit.userPaste("y");
  // Typing, Backspace, Delete and paste all leave a read-only field unchanged. The setText that
  // follows still changes it and runs onChange.
  EXPECT_EQ(f.edit.text(), "heslo");
  EXPECT_EQ(f.changes, 0);
  f.edit.setText("jiné");
  EXPECT_EQ(f.changes, 1);
}

TEST(Edit, TheCaretClampsToTheTextAndTheHandlerSeesItAfterTheChange) {
  Field f("Příjem", 0);
  // The caret is clamped to between 0 and the length of six characters.
  for (auto [set, expected] : {std::pair{-3, 0}, {4, 4}, {6, 6}, {40, 6}}) {
    f.edit.setSelStart(set);
    EXPECT_EQ(f.edit.selStart(), expected) << set;
  }
  // A change handler that puts the caret at the end keeps it there.
  f.edit.onChange = [&](Component*) { f.edit.setSelStart(f.edit.length()); };
  f.edit.setSelStart(0);
  // The edit moves the caret past the typed character before running onChange, so the handler's
  // own move to the end (7) is the one that stays.
  f.edit.controlChar(U'x');
  EXPECT_EQ(f.edit.text(), "xPříjem");
  EXPECT_EQ(f.edit.selStart(), 7);
}

TEST(Edit, APasswordFieldShowsOneMarkPerCharacter) {
  Edit edit;
  edit.setPasswordChar(U'*');
  edit.setText("žluť");
  // The four characters take more than four UTF-8 bytes but show as four marks, while text() keeps
  // the real characters.
  EXPECT_EQ(edit.displayText(), "****");
  EXPECT_EQ(edit.text(), "žluť");
}

}  // namespace
}  // namespace kvelbor::platform
