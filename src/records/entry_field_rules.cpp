/*
 * Key filters and enable states for the amount fields of every entry form. filterAmountKey turns a
 * "." into a comma and drops every other character that is not allowed. filterAmountFieldKey adds
 * a length cap that counts the field's current text minus its selection. makeAmountField hooks
 * that cap filter to an edit, and setNotFilled and setFillable switch a field between its disabled
 * zero state and its editable state.
 */
#include "records/entry_field_rules.h"

#include "platform/ui/color.h"
#include "records/entry_checks.h"

namespace kvelbor {

namespace {

// Backspace must pass the filter so that typed digits can still be deleted.
constexpr char32_t kBackspace = 8;

}  // namespace

void filterAmountKey(char32_t& key) {
  if (key == U'.') key = U',';
  const bool passes = key == kBackspace || key == U',' || (key >= U'0' && key <= U'9');
  if (!passes) key = 0;
}

void filterAmountFieldKey(const platform::Edit& field, char32_t& key) {
  filterAmountKey(key);
  if (key == 0 || key == kBackspace) return;
  // Counts what remains once the selection is replaced: with 9 characters and 2 selected, 7 remain
  // and the key passes; with none selected it is dropped.
  if (field.length() - field.selLength() >= kAmountFieldLength) key = 0;
}

void makeAmountField(platform::Edit& field) {
  field.setMaxLength(0);
  field.onKeyPress = [&field](platform::Component*, char32_t& key) { filterAmountFieldKey(field, key); };
}

void setNotFilled(platform::Edit& field) {
  // The text becomes "0" before the field is disabled, so a field that cannot be filled still
  // reads as zero.
  field.setText("0");
  field.setEnabled(false);
  field.setColor(platform::clBtnFace);
}

void setFillable(platform::Edit& field) {
  field.setEnabled(true);
  field.setColor(platform::clWindow);
}

}  // namespace kvelbor
