#include "records/entry_field_rules.h"

#include "platform/ui/color.h"

namespace kvelbor {

void filterAmountKey(char32_t& key) {
  const bool passes = key == 8 || key == U',' || (key >= U'0' && key <= U'9');
  if (!passes) key = 0;
}

void setNotFilled(platform::Edit& field) {
  field.setText("0");
  field.setEnabled(false);
  field.setColor(platform::clBtnFace);
}

void setFillable(platform::Edit& field) {
  field.setEnabled(true);
  field.setColor(platform::clWindow);
}

}  // namespace kvelbor
