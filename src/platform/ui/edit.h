#pragma once

#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace kvelbor::platform {

// A single-line text field.
//
// Text set from code is kept whole (MaxLength limits only what the user
// types or pastes) and runs OnChange when it differs. The user's typing,
// pasting and deleting run OnChange after each change. Characters that
// Windows-1250 cannot hold are dropped when typed or pasted, as the
// single-byte files the texts go to cannot take them. Positions (SelStart,
// SelLength, MaxLength) count characters.
class Edit : public Control {
 public:
  explicit Edit(std::string name = {});

  const std::string& text() const { return text_; }
  // From code; the caret goes to the start.
  void setText(std::string text);
  int maxLength() const { return maxLength_; }  // 0: no limit
  void setMaxLength(int m) { maxLength_ = m < 0 ? 0 : m; }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool r) { readOnly_ = r; }
  char32_t passwordChar() const { return passwordChar_; }  // 0: the text shows
  void setPasswordChar(char32_t c) { passwordChar_ = c; }
  // What the field shows: the text, or one password character for each of its characters.
  std::string displayText() const;
  // The text length in characters.
  int length() const;

  // The caret; beyond the end it clamps to the end. Setting it clears the selection.
  int selStart() const { return selStart_; }
  void setSelStart(int pos);
  int selLength() const { return selLength_; }
  void setSelLength(int len);
  std::string selText() const;

  NotifyEvent onChange;

  // The user's editing. Keys and characters come from the form's keyboard
  // pipeline after OnKeyDown and OnKeyPress; paste and whole-text changes
  // come from the desktop. Nothing changes in a read-only or disabled field.
  // Delete, Left, Right, Home and End.
  bool controlKeyDown(int& key, int shift) override;
  // Inserts a character at the caret (replacing the selection); Backspace (8)
  // deletes before the caret. MaxLength and the character rule apply.
  void controlChar(char32_t ch) override;
  // Pastes text at the caret: only its first line, without OnKeyPress;
  // MaxLength and the character rule apply.
  void userPaste(std::string_view text);
  // A desktop field that reports the whole new text. The character rule
  // applies; a text that grows beyond MaxLength is refused.
  void userSetText(std::string_view text);
  // Selects the whole text, so that what the user types next replaces it.
  void enteredWithoutClick() override;

 protected:
  // Whether the user may enter the character (control characters never).
  virtual bool acceptsChar(char32_t ch) const;
  // Sets the text and the caret, then runs OnChange when the text differs.
  void changeText(std::string text, int caret);

 private:
  bool userMayEdit() const { return !readOnly_ && effectivelyEnabled(); }
  // Replaces the selection by the characters, moves the caret after them and runs OnChange.
  void replaceSelection(std::u32string_view chars);

  std::string text_;
  int maxLength_ = 0;
  bool readOnly_ = false;
  char32_t passwordChar_ = 0;
  int selStart_ = 0;
  int selLength_ = 0;
};

}  // namespace kvelbor::platform
