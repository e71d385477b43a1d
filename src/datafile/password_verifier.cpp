/*
 * Builds and checks password verifiers: a marker, the decimal sum of the password's Windows-1250
 * codes, and a second marker. A match reads the number between two markers of the expected length
 * and compares it with the typed password's sum, ignoring leading zeros; a stored text without
 * that shape must equal the full typed verifier.
 */
#include "datafile/password_verifier.h"

#include <algorithm>

#include "platform/text/cp1250.h"

namespace kvelbor {

namespace {

// The sum is widened to 64 bits before negation, so even the lowest 32-bit sum has a positive
// counterpart.
std::string sumText(std::string_view password) {
  // The decimal text has no sign: a negative sum shows its digits alone.
  const std::int64_t sum = sumOfCharCodes(password);
  return std::to_string(sum < 0 ? -sum : sum);
}

std::string verifier(std::string_view head, std::string_view password, std::string_view tail) {
  std::string out(head);
  out += sumText(password);
  out += tail;
  return out;
}

bool isDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool matches(std::string_view stored, std::string_view password, std::size_t markerLength, std::string_view head,
             std::string_view tail) {
  // Example: a file verifier is 26 + digits + 26 characters, so "0195" between any two
  // 26-character markers reduces to "195", the sum of "ab" (97 + 98). A stored text of 52 or fewer
  // characters skips to the full comparison.
  if (stored.size() > 2 * markerLength) {
    std::string_view number = stored.substr(markerLength, stored.size() - 2 * markerLength);
    if (isDigits(number)) {
      while (number.size() > 1 && number.front() == '0') number.remove_prefix(1);
      return number == sumText(password);
    }
  }
  return stored == verifier(head, password, tail);
}

}  // namespace

std::int32_t sumOfCharCodes(std::string_view utf8) {
  // The codes are added unsigned, so an overflow wraps around; the cast then yields the
  // two's-complement value of those 32 bits.
  std::uint32_t sum = 0;
  for (const char byte : platform::toCp1250(utf8)) sum += static_cast<unsigned char>(byte);
  return static_cast<std::int32_t>(sum);
}

std::string fileVerifier(std::string_view password) {
  return verifier(kFileVerifierHead, password, kFileVerifierTail);
}

std::string programVerifier(std::string_view password) {
  return verifier(kProgramVerifierHead, password, kProgramVerifierTail);
}

bool fileVerifierMatches(std::string_view stored, std::string_view password) {
  return matches(stored, password, kFileVerifierHead.size(), kFileVerifierHead, kFileVerifierTail);
}

bool programVerifierMatches(std::string_view stored, std::string_view password) {
  return matches(stored, password, kProgramVerifierHead.size(), kProgramVerifierHead, kProgramVerifierTail);
}

}  // namespace kvelbor
