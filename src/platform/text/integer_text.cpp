/*
 * Reads and writes 32-bit whole numbers as text. tryParseInteger skips leading blanks and one
 * sign, then hands the rest to parseHex after a "$", "0x" or "0X" prefix and to parseDecimal
 * otherwise. Both helpers write value only on success, and parseInteger turns a failure into a
 * ConversionError.
 */
#include "platform/text/integer_text.h"

#include <charconv>
#include <cstddef>

#include "platform/errors.h"

namespace kvelbor::platform {

namespace {

// Returns -1 for anything that is not a hexadecimal digit, which parseHex treats as a refusal.
int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool parseHex(std::string_view digits, bool negative, std::int32_t& value) {
  if (digits.empty() || digits.size() > 8) return false;
  std::uint32_t pattern = 0;
  for (char c : digits) {
    const int d = hexDigitValue(c);
    if (d < 0) return false;
    pattern = (pattern << 4) | static_cast<std::uint32_t>(d);
  }
  // For example, "-$1" gives pattern 0xFFFFFFFF, that is -1, and "-$FFFFFFFF" gives 1.
  if (negative) pattern = 0u - pattern;  // wraps like 32-bit arithmetic
  value = static_cast<std::int32_t>(pattern);
  return true;
}

bool parseDecimal(std::string_view digits, bool negative, std::int32_t& value) {
  if (digits.empty()) return false;
  // The magnitude of the most negative value is one more than the largest positive one.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t magnitude = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
    // Checked after each digit, so the magnitude never exceeds ten times the limit plus 9 and
    // cannot overflow 64 bits. "-2147483648" is accepted and "2147483648" is not.
    if (magnitude > limit) return false;
  }
  value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

}  // namespace

bool tryParseInteger(std::string_view text, std::int32_t& value) {
  std::size_t pos = 0;
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) <= 0x20) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const std::string_view rest = text.substr(pos);
  if (rest.starts_with('$')) return parseHex(rest.substr(1), negative, value);
  if (rest.starts_with("0x") || rest.starts_with("0X")) return parseHex(rest.substr(2), negative, value);
  return parseDecimal(rest, negative, value);
}

std::int32_t parseInteger(std::string_view text) {
  std::int32_t value = 0;
  if (!tryParseInteger(text, value))
    throw ConversionError("\"" + std::string(text) + "\" není platné celé číslo.");
  return value;
}

std::string formatInteger(long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace kvelbor::platform
