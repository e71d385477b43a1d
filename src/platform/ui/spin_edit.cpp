/*
 * Integer field on top of Edit's text. The text is the only stored value: bounded() decides what
 * setValue writes, and value() parses the text again on every read. Steps and arrow keys read the
 * value, add the increment and store it through the same bounding.
 */
#include "platform/ui/spin_edit.h"

#include <cstdint>
#include <limits>

#include "platform/text/integer_text.h"

namespace kvelbor::platform {

SpinEdit::SpinEdit(std::string name) : Edit(std::move(name)) { Edit::setText("0"); }

int SpinEdit::bounded(long long v) const {
  if (min_ != max_) {
    if (v < min_) return min_;
    if (v > max_) return max_;
  }
  constexpr long long lowest = std::numeric_limits<int>::min();
  constexpr long long highest = std::numeric_limits<int>::max();
  // Besides the bounds, clamps to the int range, so a step sum of INT_MAX + 1 stores as INT_MAX.
  return static_cast<int>(v < lowest ? lowest : v > highest ? highest : v);
}

int SpinEdit::value() const {
  std::int32_t typed = 0;
  if (!tryParseInteger(text(), typed)) return min_;
  // Only a proper range bounds a read; with equal or inverted bounds the typed number comes back
  // unchanged.
  if (min_ < max_) return bounded(typed);
  return typed;
}

void SpinEdit::setValue(int v) { setText(formatInteger(bounded(v))); }

void SpinEdit::userStep(int steps) {
  if (readOnly() || !effectivelyEnabled()) return;
  dispatchUser([this, steps] {
    setValue(bounded(static_cast<long long>(value()) + static_cast<long long>(steps) * increment_));
  });
}

bool SpinEdit::controlKeyDown(int& key, int shift) {
  // Up and Down are consumed even in a read-only field, so Edit never sees them.
  if (key == vk::Up || key == vk::Down) {
    if (!readOnly())
      setValue(bounded(static_cast<long long>(value()) + (key == vk::Up ? increment_ : -increment_)));
    return true;
  }
  return Edit::controlKeyDown(key, shift);
}

void SpinEdit::doExit() {
  std::int32_t typed = 0;
  // Rewrites the text only when the typed number lies outside what storing keeps; text that does
  // not parse is left alone.
  if (tryParseInteger(text(), typed) && bounded(typed) != typed) setValue(typed);
  Edit::doExit();
}

// No minus sign is accepted, so the user cannot type a negative number.
bool SpinEdit::acceptsChar(char32_t ch) const { return ch >= U'0' && ch <= U'9'; }

}  // namespace kvelbor::platform
