/*
 * Implements the single-line field over a UTF-8 text_ whose caret and selection count characters,
 * not bytes. Edits decode the text to UTF-32, splice the selection and encode it back. Code
 * setters and user edits all end in changeText, which stores the text, clamps the caret, clears
 * the selection and fires OnChange only on a real difference. User input must also pass
 * userMayEdit, acceptsChar and MaxLength.
 */
#include "platform/ui/edit.h"

#include <algorithm>

#include "platform/text/cp1250.h"

namespace kvelbor::platform {

namespace {

std::u32string toChars(std::string_view utf8) {
  std::u32string out;
  // decodeUtf8 advances pos past each character it reads.
  for (std::size_t pos = 0; pos < utf8.size();) out.push_back(decodeUtf8(utf8, pos));
  return out;
}

std::string toUtf8(std::u32string_view chars) {
  std::string out;
  for (char32_t ch : chars) appendUtf8(out, ch);
  return out;
}

}  // namespace

Edit::Edit(std::string name) : Control(std::move(name)) {
  setBounds(0, 0, 121, 21);
  setColor(clWindow);
  setTabStop(true);
}

void Edit::setText(std::string text) {
  // An equal text returns here, so the caret and selection stay where they were; any other text
  // puts the caret at 0.
  if (text == text_) return;
  changeText(std::move(text), 0);
}

void Edit::changeText(std::string text, int caret) {
  const bool changed = text != text_;
  text_ = std::move(text);
  // The caret is clamped to the new length, so a shorter text cannot leave it beyond the end.
  selStart_ = std::clamp(caret, 0, length());
  selLength_ = 0;
  if (changed) fire(onChange, this);
}

// cp1250Length gives the count that every caret and selection bound here is measured against.
int Edit::length() const { return static_cast<int>(cp1250Length(text_)); }

std::string Edit::displayText() const {
  if (passwordChar_ == 0) return text_;
  std::string out;
  // One password character per text character: five characters with '*' show as "*****".
  for (int i = 0; i < length(); ++i) appendUtf8(out, passwordChar_);
  return out;
}

void Edit::setSelStart(int pos) {
  selStart_ = std::clamp(pos, 0, length());
  selLength_ = 0;
}

// The selection cannot reach past the end: with length 5, selStart 3 and a request of 10, it
// becomes 2.
void Edit::setSelLength(int len) { selLength_ = std::clamp(len, 0, length() - selStart_); }

void Edit::enteredWithoutClick() {
  selStart_ = 0;
  selLength_ = length();
}

std::string Edit::selText() const {
  const std::u32string chars = toChars(text_);
  // The text is cut as UTF-32, so a multibyte character such as 'č' counts as one position.
  return toUtf8(std::u32string_view(chars).substr(static_cast<std::size_t>(selStart_),
                                                  static_cast<std::size_t>(selLength_)));
}

bool Edit::acceptsChar(char32_t ch) const {
  // Characters below 32 and DEL are refused; anything else is accepted only if it has a
  // Windows-1250 byte.
  if (ch < 32 || ch == 127) return false;
  std::uint8_t byte = 0;
  return unicodeToCp1250(ch, byte);
}

void Edit::replaceSelection(std::u32string_view inserted) {
  std::u32string chars = toChars(text_);
  chars.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), inserted);
  // The caret lands just after the inserted characters, and the selection is cleared.
  changeText(toUtf8(chars), selStart_ + static_cast<int>(inserted.size()));
}

bool Edit::controlKeyDown(int& key, int) {
  const int len = length();
  switch (key) {
    case vk::Delete:
      if (!userMayEdit()) return true;
      if (selLength_ == 0) {
        // With nothing selected, Delete selects the one character after the caret; at the end it
        // does nothing.
        if (selStart_ >= len) return true;
        selLength_ = 1;
      }
      replaceSelection({});
      return true;
    case vk::Left:
      // With a selection, Left and Right collapse to its start or end instead of stepping.
      setSelStart(selLength_ ? selStart_ : selStart_ - 1);
      return true;
    case vk::Right:
      setSelStart(selLength_ ? selStart_ + selLength_ : selStart_ + 1);
      return true;
    case vk::Home:
      setSelStart(0);
      return true;
    case vk::End:
      setSelStart(len);
      return true;
    default:
      return false;
  }
}

void Edit::controlChar(char32_t ch) {
  if (!userMayEdit()) return;
  if (ch == vk::Back) {
    // With nothing selected, Backspace selects the character before the caret; at the start it
    // does nothing.
    if (selLength_ == 0) {
      if (selStart_ == 0) return;
      --selStart_;
      selLength_ = 1;
    }
    replaceSelection({});
    return;
  }
  if (!acceptsChar(ch)) return;
  // The typed character replaces the selection, so the selection does not count: with MaxLength 5,
  // length 5 and two selected, 3 < 5 lets it in.
  if (maxLength_ > 0 && length() - selLength_ >= maxLength_) return;
  replaceSelection(std::u32string(1, ch));
}

void Edit::userPaste(std::string_view text) {
  if (!userMayEdit()) return;
  dispatchUser([this, text = std::string(text)] {
    std::u32string chars;
    for (char32_t ch : toChars(text)) {
      if (ch == U'\r' || ch == U'\n') break;  // a single-line field takes the first line
      if (acceptsChar(ch)) chars.push_back(ch);
    }
    if (maxLength_ > 0) {
      // Pasted characters are cut to the room left: with MaxLength 10, length 8 and no selection,
      // two are kept.
      const int room = std::max(0, maxLength_ - (length() - selLength_));
      if (static_cast<int>(chars.size()) > room) chars.resize(static_cast<std::size_t>(room));
    }
    // With nothing to insert and nothing selected, no change is made.
    if (chars.empty() && selLength_ == 0) return;
    replaceSelection(chars);
  });
}

void Edit::userSetText(std::string_view text) {
  if (!userMayEdit()) return;
  dispatchUser([this, text = std::string(text)] {
    std::u32string chars;
    for (char32_t ch : toChars(text))
      if (acceptsChar(ch)) chars.push_back(ch);
    const int newLength = static_cast<int>(chars.size());
    // A text is refused only when it is longer than MaxLength and longer than the current one.
    // With MaxLength 5, a current length of 8 and a new length of 7, the text is still taken.
    if (maxLength_ > 0 && newLength > maxLength_ && newLength > length()) return;
    // The caret goes to the end of the new text.
    changeText(toUtf8(chars), newLength);
  });
}

}  // namespace kvelbor::platform
