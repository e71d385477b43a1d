/*
 * Builds the mail command links. percentEncode escapes every byte outside the unreserved set as
 * "%" and two upper-case hex digits, and mailtoLink appends the encoded subject to the fixed
 * mailbox.
 */
#include "journal/program_links.h"

namespace kvelbor::links {

namespace {

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (unreserved(c)) {
      encoded += ch;
    } else {
      encoded += '%';
      // Byte 0xC5 gives c >> 4 = 12, which is "C", and c & 0x0F = 5, so it becomes "%C5".
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0x0F];
    }
  }
  return encoded;
}

std::string mailtoLink(std::string_view mailbox, std::string_view subject) {
  return "mailto:" + std::string(mailbox) + "?subject=" + percentEncode(subject);
}

}  // namespace kvelbor::links
