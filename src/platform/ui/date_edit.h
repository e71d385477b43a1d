#pragma once

#include <string>
#include <string_view>

#include "platform/text/date_time.h"
#include "platform/ui/control.h"

namespace kvelbor::platform {

// A date field with a drop-down calendar. It always shows ten characters
// "DD.MM.YYYY": the dots are fixed and the user types digits into the digit
// places only (everything else is dropped, whatever a key filter lets
// through). A digit place the user cleared shows a blank, and a text that is
// not a whole, possible date reads as a conversion error through date() but
// is still shown and read as it is by text().
//
// Setting the date or the text from code runs nothing; the user's typing and
// calendar picks run OnChange after each change.
class DateEdit : public Control {
 public:
  static constexpr const char* previousYearHint = "Předchozí rok";
  static constexpr const char* previousMonthHint = "Předchozí měsíc";
  static constexpr const char* nextMonthHint = "Další měsíc";
  static constexpr const char* nextYearHint = "Další rok";

  explicit DateEdit(std::string name = {});

  // ConversionError when the shown text is not a date.
  Date date() const;
  void setDate(Date date);
  // The text as shown, "DD.MM.YYYY" (blanks in cleared places).
  const std::string& text() const { return text_; }
  // Takes a date text (D.M.YYYY accepted); ConversionError, and no change, for anything else.
  void setText(std::string_view text);

  // The caret, 0..10.
  int selStart() const { return caret_; }
  void setSelStart(int pos);

  NotifyEvent onChange;

  // A typed digit overwrites the digit place at the caret; Backspace (8)
  // clears the place before it.
  void controlChar(char32_t ch) override;
  // Delete clears the place at the caret; Left, Right, Home and End move it.
  bool controlKeyDown(int& key, int shift) override;
  // The caret goes to the first place, so that the digits the user types
  // next replace the date from its start.
  void enteredWithoutClick() override { caret_ = 0; }
  // The user picks a day in the calendar.
  void userPickDate(Date date);

 private:
  static bool isDigitPlace(int pos) { return pos != 2 && pos != 5; }
  void changeText(std::string text);

  std::string text_;
  int caret_ = 0;
};

}  // namespace kvelbor::platform
