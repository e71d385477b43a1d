#pragma once

#include <string>

#include "platform/ui/edit.h"

namespace kvelbor::platform {

// A whole-number field with up and down buttons. Visible ones are edited by
// the user; hidden ones are the program's integer variables.
//
// Storing a value (setValue) keeps it within min..max, except that equal
// bounds mean no bounds; with max < min every value from min up stores as
// max. Changing a bound leaves the stored text alone. Reading the value
// takes the text: a text that is not a whole number reads as min, and while
// min < max a value typed outside the range reads as the nearer bound. When
// the focus leaves the field, a typed value outside the range is corrected
// the way storing would. OnChange runs on every change of the text, from
// code or by the user. The user types digits only.
class SpinEdit : public Edit {
 public:
  explicit SpinEdit(std::string name = {});

  int minValue() const { return min_; }
  void setMinValue(int m) { min_ = m; }
  int maxValue() const { return max_; }
  void setMaxValue(int m) { max_ = m; }
  int increment() const { return increment_; }
  void setIncrement(int i) { increment_ = i; }

  int value() const;
  void setValue(int v);

  // The up (positive) or down (negative) button, steps times Increment.
  void userStep(int steps);
  // Up and Down step; other keys edit as in any field.
  bool controlKeyDown(int& key, int shift) override;
  void doExit() override;

 protected:
  bool acceptsChar(char32_t ch) const override;

 private:
  // What storing v keeps.
  int bounded(long long v) const;

  int min_ = 0;
  int max_ = 0;
  int increment_ = 1;
};

}  // namespace kvelbor::platform
