/*
 * Implements Decimal arithmetic and the amount texts on a coefficient and a power of ten. Every
 * value built passes through make, which strips trailing zeros and refuses coefficients of 10^38
 * or more and exponents beyond ±4000, so the fields can be compared directly. Parsing feeds digits
 * straight into the coefficient, and output goes through layOut, which picks fixed or E notation
 * from the first digit's power. Sums, comparison and rounding align exponents with the kPow10
 * table and throw ConversionError when a result cannot be held.
 */
#include "platform/text/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ostream>

#include "platform/errors.h"

namespace kvelbor::platform {

namespace {

using Coefficient = unsigned __int128;

// 10^38 is the largest power of ten an unsigned 128-bit value holds, as its maximum is about 3,4 ×
// 10^38.
constexpr int kMaxDigits = 38;
// Powers of ten far beyond any amount, yet every held value converts to a
// normal long double.
constexpr long long kMaxExponent = 4000;

constexpr std::array<Coefficient, kMaxDigits + 1> makePowers() {
  std::array<Coefficient, kMaxDigits + 1> powers{};
  Coefficient p = 1;
  for (auto& entry : powers) {
    entry = p;
    p *= 10;
  }
  return powers;
}

constexpr auto kPow10 = makePowers();

// The number of decimal digits, with 1 for zero: 999 gives 3 and 1000 gives 4. It stops at 39, the
// table's end.
int digitCount(Coefficient c) {
  int n = 1;
  while (n <= kMaxDigits && c >= kPow10[static_cast<std::size_t>(n)]) ++n;
  return n;
}

std::string digitsOf(Coefficient c) {
  char buffer[kMaxDigits + 1];
  char* end = buffer + sizeof buffer;
  char* p = end;
  if (c <= UINT64_MAX) {  // the common case, without 128-bit division
    auto small = static_cast<std::uint64_t>(c);
    do {
      *--p = static_cast<char>('0' + small % 10);
      small /= 10;
    } while (small != 0);
    return std::string(p, end);
  }
  do {
    *--p = static_cast<char>('0' + static_cast<int>(c % 10));
    c /= 10;
  } while (c != 0);
  return std::string(p, end);
}

// Control characters and the space. The unsigned cast keeps bytes above 0x7F, such as UTF-8 lead
// bytes, from counting as blanks.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// The exact value in the general layout, without rounding.
std::string layOut(bool negative, const std::string& digits, long long exponent) {
  if (digits == "0") return "0";
  const auto n = static_cast<long long>(digits.size());
  const long long leading = n - 1 + exponent;  // power of ten of the first digit
  std::string out = negative ? "-" : "";
  // Fixed notation is used when the first digit's power lies in -5..14. Digits "12345" with
  // exponent -2 give leading 2 and "123,45", digits "5" with exponent -3 give "0,005", and digits
  // "15" with exponent -7 give leading -6, hence "1,5E-6".
  if (leading >= -5 && leading < 15) {
    if (exponent >= 0) {
      out += digits;
      out.append(static_cast<std::size_t>(exponent), '0');
    } else if (leading >= 0) {
      const auto whole = static_cast<std::size_t>(leading + 1);
      out += digits.substr(0, whole);
      out += ',';
      out += digits.substr(whole);
    } else {
      out += "0,";
      out.append(static_cast<std::size_t>(-leading - 1), '0');
      out += digits;
    }
    return out;
  }
  out += digits[0];
  if (n > 1) {
    out += ',';
    out += digits.substr(1);
  }
  out += 'E';
  out += std::to_string(leading);
  return out;
}

std::string layOut(const Decimal& value) {
  return layOut(value.isNegative(), value.coefficientDigits(), value.exponent());
}

[[noreturn]] void throwNotANumber(std::string_view text) {
  throw ConversionError("\"" + std::string(text) + "\" není platné číslo.");
}

}  // namespace

// Zero is always stored as the default value, so -0 and 0E5 both equal 0. Trailing zeros move into
// the exponent before the limits are checked, so a sum of exactly 10^38 becomes coefficient 1 and
// passes. result is written only on success.
bool Decimal::make(bool negative, Coefficient coefficient, long long exponent, Decimal& result) {
  if (coefficient == 0) {
    result = Decimal();
    return true;
  }
  if (coefficient <= UINT64_MAX) {  // the common case, without 128-bit division
    auto small = static_cast<std::uint64_t>(coefficient);
    while (small % 10 == 0) {
      small /= 10;
      ++exponent;
    }
    coefficient = small;
  } else {
    while (coefficient % 10 == 0) {
      coefficient /= 10;
      ++exponent;
    }
  }
  if (coefficient >= kPow10[kMaxDigits] || exponent > kMaxExponent || exponent < -kMaxExponent) return false;
  result.negative_ = negative;
  result.coefficient_ = coefficient;
  result.exponent_ = static_cast<int>(exponent);
  return true;
}

Decimal Decimal::fromInteger(long long value) {
  const bool negative = value < 0;
  // Negating in unsigned arithmetic also covers the most negative value.
  const auto magnitude = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  Decimal result;
  // The magnitude has at most 19 digits and the exponent stays small, so make cannot refuse and
  // its result needs no check.
  make(negative, magnitude, 0, result);
  return result;
}

// The 15-digit text makes 0.1L exactly 0,1 instead of the binary value's longer expansion. The
// rounding to places comes afterwards.
Decimal Decimal::fromLongDouble(long double value, int decimals) {
  if (!std::isfinite(value)) throwNotANumber(formatAmount(value));
  return parseAmount(formatAmount(value)).roundedTo(decimals);
}

long double Decimal::toLongDouble() const {
  const std::string text = coefficientDigits() + "e" + std::to_string(exponent_);
  long double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return negative_ ? -value : value;
}

// Drops the given number of trailing digits, rounding half to even.
Decimal Decimal::roundedOff(int droppedDigits) const {
  if (droppedDigits <= 0 || isZero()) return *this;
  Decimal result;
  if (droppedDigits > kMaxDigits) {  // the coefficient is below half a unit of the kept place
    return result;
  }
  const Coefficient unit = kPow10[static_cast<std::size_t>(droppedDigits)];
  Coefficient kept = coefficient_ / unit;
  const Coefficient rest = coefficient_ % unit;
  const Coefficient half = unit / 2;
  // Rounding is half to even: 125 dropping one digit keeps 12 (rest 5, 12 even), while 135 becomes
  // 14. kept stays below 10^37, so make refuses only when the raised exponent passes 4000.
  if (rest > half || (rest == half && kept % 2 == 1)) ++kept;
  if (!make(negative_, kept, static_cast<long long>(exponent_) + droppedDigits, result))
    throwNotANumber(layOut(*this));
  return result;
}

Decimal Decimal::roundedTo(int decimals) const {
  // This is the number of digits below the asked place: 0,125 (125, exponent -3) rounded to 2
  // decimals drops 1. Counts above 38 are clamped to 39, which still gives zero and keeps the int
  // cast in range.
  const long long dropped = -static_cast<long long>(decimals) - exponent_;
  if (dropped <= 0) return *this;
  return roundedOff(dropped > kMaxDigits ? kMaxDigits + 1 : static_cast<int>(dropped));
}

Decimal Decimal::roundedToSignificant(int digits) const {
  if (isZero()) return *this;
  // A count below 1 counts as 1. A value already shorter comes back unchanged, as roundedOff keeps
  // the value for a non-positive count.
  return roundedOff(digitCount(coefficient_) - (digits < 1 ? 1 : digits));
}

Decimal Decimal::operator-() const {
  Decimal result = *this;
  if (!isZero()) result.negative_ = !negative_;
  return result;
}

Decimal Decimal::added(const Decimal& other, bool subtract) const {
  const bool otherNegative = subtract ? !other.negative_ && !other.isZero() : other.negative_;
  if (other.isZero()) return *this;
  if (isZero()) return subtract ? -other : other;
  // Bring both coefficients to the smaller exponent.
  const long long exponent = exponent_ < other.exponent_ ? exponent_ : other.exponent_;
  Coefficient a = coefficient_;
  Coefficient b = other.coefficient_;
  bool fits = true;
  // Clears fits when the shift passes the table or the product would reach 10^38. For example, 1 +
  // 0,5 scales 1 to 10 at exponent -1, giving 15, that is 1,5.
  const auto scale = [&fits](Coefficient& c, long long shift) {
    if (shift == 0) return;
    if (shift > kMaxDigits || c >= kPow10[static_cast<std::size_t>(kMaxDigits - shift)]) {
      fits = false;
      return;
    }
    c *= kPow10[static_cast<std::size_t>(shift)];
  };
  scale(a, exponent_ - exponent);
  scale(b, other.exponent_ - exponent);
  Decimal result;
  // The aligned coefficients are each below 10^38, so their sum stays below 2^128. With differing
  // signs the smaller magnitude is subtracted and the larger one's sign is kept; equal magnitudes
  // give zero.
  if (fits) {
    bool ok = false;
    if (negative_ == otherNegative)
      ok = make(negative_, a + b, exponent, result);
    else if (a >= b)
      ok = make(negative_, a - b, exponent, result);
    else
      ok = make(otherNegative, b - a, exponent, result);
    if (ok) return result;
  }
  // Nothing is rounded here: 1E30 + 1E-30 would need 61 digits and is refused.
  throwNotANumber(layOut(*this) + (subtract ? " - " : " + ") + layOut(other));
}

Decimal& Decimal::operator+=(const Decimal& other) { return *this = added(other, false); }

Decimal& Decimal::operator-=(const Decimal& other) { return *this = added(other, true); }

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  if (a.negative_ != b.negative_) return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
  // Zero is never negative, so when either operand is zero both are non-negative and the non-zero
  // one is greater.
  if (a.isZero() || b.isZero()) return !a.isZero() ? std::strong_ordering::greater : !b.isZero() ? std::strong_ordering::less : std::strong_ordering::equal;
  // Compare magnitudes, then flip for negatives.
  std::strong_ordering magnitude = std::strong_ordering::equal;
  // This is one above the first digit's power: 12 (exponent 0) and 12,5 (125, exponent -1) both
  // give 2. The 12 is then scaled to 120, which compares below 125.
  const long long leadA = digitCount(a.coefficient_) + static_cast<long long>(a.exponent_);
  const long long leadB = digitCount(b.coefficient_) + static_cast<long long>(b.exponent_);
  if (leadA != leadB) {
    magnitude = leadA <=> leadB;
  } else {
    // Same leading place: the shift is below the digit count, so scaling fits.
    Coefficient ca = a.coefficient_;
    Coefficient cb = b.coefficient_;
    if (a.exponent_ > b.exponent_)
      ca *= kPow10[static_cast<std::size_t>(a.exponent_ - b.exponent_)];
    else
      cb *= kPow10[static_cast<std::size_t>(b.exponent_ - a.exponent_)];
    magnitude = ca < cb ? std::strong_ordering::less : ca > cb ? std::strong_ordering::greater : std::strong_ordering::equal;
  }
  if (!a.negative_) return magnitude;
  // For negatives the larger magnitude is the smaller value.
  return 0 <=> magnitude;
}

std::string Decimal::coefficientDigits() const { return digitsOf(coefficient_); }

// The argument is read as hundredths at exponent -2, and make strips zeros, so 1200 becomes 12.
// Throws ConversionError when the magnitude reaches 10^38.
Decimal fromHundredths(__int128 hundredths) {
  Decimal result;
  const bool negative = hundredths < 0;
  const auto magnitude = static_cast<unsigned __int128>(negative ? -hundredths : hundredths);
  if (!Decimal::make(negative, magnitude, -2, result)) throw ConversionError("Částka je příliš velká.");
  return result;
}

bool tryParseAmount(std::string_view text, Decimal& value) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  const std::string_view s = text.substr(begin, end - begin);

  std::size_t pos = 0;
  bool negative = false;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
    negative = s[pos] == '-';
    ++pos;
  }
  // Digits are gathered without trailing zeros; zeros wait until a non-zero
  // digit follows, so the coefficient stays in its single form.
  Coefficient coefficient = 0;
  int significant = 0;
  // decimals counts every digit after the comma, zeros included, so pendingZeros - decimals +
  // power is the final exponent.
  long long pendingZeros = 0;
  long long decimals = 0;
  bool anyDigit = false;
  bool comma = false;
  for (; pos < s.size(); ++pos) {
    const char c = s[pos];
    if (c == ',') {
      if (comma) return false;
      comma = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    anyDigit = true;
    if (comma) ++decimals;
    if (c == '0') {
      if (coefficient != 0) ++pendingZeros;
      continue;
    }
    // Leading zeros are never pending, so this counts from the first non-zero digit.
    const long long added = pendingZeros + 1;
    // Checked before multiplying, so the index stays within the table. Zeros that are never
    // followed by a digit take no place, so "1" followed by fifty zeros is still read.
    if (significant + added > kMaxDigits) return false;
    significant += static_cast<int>(added);
    coefficient = coefficient * kPow10[static_cast<std::size_t>(added)] + static_cast<unsigned>(c - '0');
    pendingZeros = 0;
  }
  // A sign or a comma alone, such as "-" or ",", is refused.
  if (!anyDigit) return false;

  long long power = 0;
  if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e')) {
    ++pos;
    bool powerNegative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
      powerNegative = s[pos] == '-';
      ++pos;
    }
    const std::size_t digitsStart = pos;
    for (; pos < s.size() && s[pos] >= '0' && s[pos] <= '9'; ++pos) {
      if (power < 1'000'000) power = power * 10 + (s[pos] - '0');  // beyond that it is out of range anyway
    }
    if (pos == digitsStart) return false;
    if (powerNegative) power = -power;
  }
  if (pos != s.size()) return false;

  // For "1200,50" the coefficient grows 1, 12, then 12005 as the 5 brings in its two waiting
  // zeros. The last 0 stays pending and decimals is 2, so the exponent is 1 - 2 + 0 = -1. "-0"
  // gives plain zero.
  return Decimal::make(negative, coefficient, pendingZeros - decimals + power, value);
}

Decimal parseAmount(std::string_view text) {
  Decimal value;
  if (!tryParseAmount(text, value)) throwNotANumber(text);
  return value;
}

std::string formatAmount(const Decimal& value) { return layOut(value.roundedToSignificant(15)); }

std::string formatAmount(long double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  // Fifteen significant digits, correctly rounded from the binary value.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  // "-d.ddddddddddddddde+XX"
  const bool negative = text.front() == '-';
  const std::size_t mark = text.find('e');
  Coefficient coefficient = 0;
  // Gathers the 15 mantissa digits, skipping the sign and the point. The coefficient is the
  // mantissa times 10^14, hence power - 14 below.
  for (char c : text.substr(0, mark))
    if (c >= '0' && c <= '9') coefficient = coefficient * 10 + static_cast<unsigned>(c - '0');
  long long power = 0;
  // from_chars reads no plus sign, so it is stepped over.
  std::from_chars(text.data() + mark + 1 + (text[mark + 1] == '+' ? 1 : 0), text.data() + text.size(), power);
  // A long double reaches far beyond what a Decimal holds, so lay it out directly.
  std::string digits = digitsOf(coefficient);
  // 0.1 arrives as "1.00000000000000e-01", giving coefficient 10^14 and exponent -15. Trimming
  // fourteen zeros leaves "1" at exponent -1, which is laid out as "0,1".
  long long exponent = power - 14;
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  return layOut(negative, digits, exponent);
}

std::ostream& operator<<(std::ostream& out, const Decimal& value) { return out << layOut(value); }

}  // namespace kvelbor::platform
