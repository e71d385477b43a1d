#pragma once

// Field rules that every entry form shares.

#include "platform/ui/edit.h"

namespace kvelbor {

// The key filter of the amount and date fields: Backspace, the comma and the
// digits pass; every other typed character is dropped (set to 0), so an
// amount has a comma as its only separator and no sign.
void filterAmountKey(char32_t& key);

// The not-filled state of an amount field: "0", disabled, button-face colour.
void setNotFilled(platform::Edit& field);
// The fillable state: enabled, window colour; the text stays.
void setFillable(platform::Edit& field);

}  // namespace kvelbor
