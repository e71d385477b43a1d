#pragma once

#include <compare>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace kvelbor::platform {

// An exact decimal number for amounts: sums, differences, running balances and
// equality tests never go through binary floating point.
//
// The value is coefficient × 10^exponent with an unsigned coefficient of at most
// 38 digits, kept without trailing zeros, so every value has exactly one form
// and equal values compare equal field by field. That holds every amount text of
// up to 38 significant digits, in particular everything below 10^20 with up to
// 18 decimal places. A result that would need more digits is refused with a
// ConversionError rather than rounded silently.
class Decimal {
 public:
  Decimal() = default;  // zero

  static Decimal fromInteger(long long value);
  // The value's 15-significant-digit text (as formatAmount shows it), rounded
  // half to even to the given number of decimal places. Throws ConversionError
  // for infinities and NaN.
  static Decimal fromLongDouble(long double value, int decimals);

  bool isZero() const { return coefficient_ == 0; }
  bool isNegative() const { return negative_; }
  long double toLongDouble() const;  // nearest long double

  // Rounded half to even to the given number of decimal places (a negative
  // count rounds to tens, hundreds, ...).
  Decimal roundedTo(int decimals) const;
  // Rounded half to even to the given number of significant digits.
  Decimal roundedToSignificant(int digits) const;

  Decimal operator-() const;
  Decimal& operator+=(const Decimal& other);
  Decimal& operator-=(const Decimal& other);
  friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
  friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }

  friend bool operator==(const Decimal&, const Decimal&) = default;
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

  // The digits of the coefficient ("0" for zero) and the power of ten.
  std::string coefficientDigits() const;
  int exponent() const { return exponent_; }

 private:
  using Coefficient = unsigned __int128;
  friend bool tryParseAmount(std::string_view text, Decimal& value);
  friend Decimal fromHundredths(__int128 hundredths);

  // Brings the value to its single form; false when it cannot be held.
  static bool make(bool negative, Coefficient coefficient, long long exponent, Decimal& result);
  Decimal roundedOff(int droppedDigits) const;
  Decimal added(const Decimal& other, bool subtract) const;

  bool negative_ = false;
  Coefficient coefficient_ = 0;
  int exponent_ = 0;
};

// Amount text: a decimal comma, whatever the process locale.
//
// Accepted: blanks (characters up to the space) around the number, an optional
// sign, digits with at most one decimal comma (",5" and "5," are numbers, "."
// is no separator), and an optional exponent "E" or "e" with an optional sign
// ("1E15", "1,5E-6"). No thousands separator.

// Throws ConversionError `"<text>" není platné číslo.` for anything else.
Decimal parseAmount(std::string_view text);
// Returns false and leaves value unchanged when the text is not a number.
bool tryParseAmount(std::string_view text, Decimal& value);
// The usual amount texts (an optional minus, at most 15 digits, at most two
// decimals after a comma) as a whole number of hundredths, read quickly;
// nullopt for every other text, which tryParseAmount may still read.
// Inline, as it is read for every amount cell of a document.
inline std::optional<long long> parseHundredths(std::string_view text) {
  const auto digit = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  const char* const whole = p;
  long long result = 0;
  for (; p != end && digit(*p); ++p) {
    if (p - whole == 15) return std::nullopt;
    result = result * 10 + (*p - '0');
  }
  if (p == whole) return std::nullopt;
  result *= 100;
  if (p != end) {
    if (*p++ != ',') return std::nullopt;
    const std::ptrdiff_t decimals = end - p;
    if (decimals < 1 || decimals > 2 || !digit(p[0]) || (decimals == 2 && !digit(p[1]))) return std::nullopt;
    result += (p[0] - '0') * 10 + (decimals == 2 ? p[1] - '0' : 0);
  }
  return negative ? -result : result;
}

// A whole number of hundredths as a Decimal.
Decimal fromHundredths(__int128 hundredths);

// The general form: rounded to 15 significant digits (halves to even), no
// trailing zeros and no bare comma, "-" for negatives, zero as "0". Fixed
// notation for 0,00001 <= |v| < 10^15, otherwise the trimmed mantissa, "E" and
// the exponent without "+" or leading zeros ("1E15", "1,5E-6", "-2E20").
std::string formatAmount(const Decimal& value);
// The same form for a binary value; infinities and NaN as "INF", "-INF", "NAN".
std::string formatAmount(long double value);

std::ostream& operator<<(std::ostream& out, const Decimal& value);

}  // namespace kvelbor::platform
