#pragma once

// Field rules that every entry form shares.

#include "platform/ui/edit.h"

namespace kvelbor {

// The key filter of the amount and date fields: Backspace, the comma and the
// digits pass, and a "." becomes the comma (the keypad's decimal key); every
// other typed character is dropped (set to 0), so an amount has a comma as
// its only separator and no sign.
void filterAmountKey(char32_t& key);

// The key filter of an amount field: filterAmountKey, and no character beyond
// kAmountFieldLength (Backspace and a character replacing a selection pass).
// The field itself sets no MaxLength, which would cut a pasted text short
// without a word: a pasted text is taken whole and the record's check refuses
// what is no amount.
void filterAmountFieldKey(const platform::Edit& field, char32_t& key);

// Makes an edit an amount field: no MaxLength, filterAmountFieldKey on every
// typed character.
void makeAmountField(platform::Edit& field);

// The not-filled state of an amount field: "0", disabled, button-face colour.
void setNotFilled(platform::Edit& field);
// The fillable state: enabled, window colour; the text stays.
void setFillable(platform::Edit& field);

}  // namespace kvelbor
