/*
 * Keeps a fixed ten-character text whose places 2 and 5 hold the dots, and lets the user rewrite
 * only the other places, one at a time. Typing, Backspace, Delete and calendar picks all build a
 * changed copy and pass it to changeText, which fires OnChange only when the text really differs.
 * The code setters assign text_ directly and so fire nothing.
 */
#include "platform/ui/date_edit.h"

#include <algorithm>

#include "platform/text/dates.h"

namespace kvelbor::platform {

namespace {

// The caret runs 0..10; 10 stands after the last year digit.
constexpr int textLength = 10;

}  // namespace

// Every digit place starts blank, so a new field holds no whole date.
DateEdit::DateEdit(std::string name) : Control(std::move(name)), text_("  .  .    ") {
  setBounds(0, 0, 97, 21);
  setColor(clWindow);
  setTabStop(true);
}

Date DateEdit::date() const { return parseDate(text_); }

void DateEdit::setDate(Date date) { text_ = formatDate(date); }

// The text is parsed first, so a text parseDate rejects leaves text_ as it was; an accepted
// D.M.YYYY form is stored in its full formatDate form.
void DateEdit::setText(std::string_view text) { setDate(parseDate(text)); }

void DateEdit::setSelStart(int pos) { caret_ = std::clamp(pos, 0, textLength); }

void DateEdit::changeText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  fire(onChange, this);
}

void DateEdit::controlChar(char32_t ch) {
  if (!effectivelyEnabled()) return;
  if (ch == U'\b') {
    // Backspace steps left over dots to the nearest digit place, blanks it and leaves the caret
    // there; with the caret at 3 it skips the dot at 2, clears place 1 and stops at 1.
    int pos = caret_ - 1;
    while (pos >= 0 && !isDigitPlace(pos)) --pos;
    if (pos < 0) return;
    caret_ = pos;
    std::string text = text_;
    text[static_cast<std::size_t>(pos)] = ' ';
    changeText(std::move(text));
    return;
  }
  if (ch < U'0' || ch > U'9') return;
  // With the caret on the dot at 2, the digit goes to place 3 and the caret to 4; with the caret
  // at 4 the digit goes to 4 and the caret skips the dot to 6.
  int pos = caret_;
  while (pos < textLength && !isDigitPlace(pos)) ++pos;
  if (pos >= textLength) return;
  std::string text = text_;
  text[static_cast<std::size_t>(pos)] = static_cast<char>(ch);
  caret_ = pos + 1;
  while (caret_ < textLength && !isDigitPlace(caret_)) ++caret_;
  changeText(std::move(text));
}

bool DateEdit::controlKeyDown(int& key, int) {
  switch (key) {
    case vk::Delete:
      // Delete never moves the caret, and on a dot it clears nothing; the key still counts as
      // handled.
      if (effectivelyEnabled() && caret_ < textLength && isDigitPlace(caret_)) {
        std::string text = text_;
        text[static_cast<std::size_t>(caret_)] = ' ';
        changeText(std::move(text));
      }
      return true;
    case vk::Left: setSelStart(caret_ - 1); return true;
    case vk::Right: setSelStart(caret_ + 1); return true;
    case vk::Home: setSelStart(0); return true;
    case vk::End: setSelStart(textLength); return true;
    default: return false;
  }
}

void DateEdit::userPickDate(Date date) {
  if (!effectivelyEnabled()) return;
  // As with typing, OnChange fires only when the picked date's text differs from the shown one.
  dispatchUser([this, date] { changeText(formatDate(date)); });
}

}  // namespace kvelbor::platform
