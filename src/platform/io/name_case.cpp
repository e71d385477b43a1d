/*
 * Upper-cases text by way of Windows-1250: a character that code page holds is mapped to its byte,
 * raised there and mapped back, and any other character passes unchanged. Both the conversion and
 * the comparison decode UTF-8 one character at a time and use this mapping.
 */
#include "platform/io/name_case.h"

#include <cstdint>

#include "platform/text/cp1250.h"

namespace kvelbor::platform {

namespace {

// The capital of a Windows-1250 letter byte; other bytes unchanged.
std::uint8_t upperByte(std::uint8_t b) {
  if (b >= 'a' && b <= 'z') return static_cast<std::uint8_t>(b - 0x20);
  switch (b) {
    case 0x9A: case 0x9C: case 0x9D: case 0x9E: case 0x9F:  // š ś ť ž ź
      return static_cast<std::uint8_t>(b - 0x10);
    case 0xB3: return 0xA3;  // ł
    case 0xB9: return 0xA5;  // ą
    case 0xBA: return 0xAA;  // ş
    case 0xBE: return 0xBC;  // ľ
    case 0xBF: return 0xAF;  // ż
    default: break;
  }
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<std::uint8_t>(b - 0x20);  // à..ţ except ÷
  return b;
}

char32_t upperChar(char32_t ch) {
  std::uint8_t byte = 0;
  // A character Windows-1250 cannot hold keeps its case, so such names compare exactly.
  if (!unicodeToCp1250(ch, byte)) return ch;
  return cp1250ToUnicode(upperByte(byte));
}

}  // namespace

std::string upperCaseName(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) appendUtf8(out, upperChar(decodeUtf8(utf8, pos)));
  return out;
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    // i and j advance separately, because the two texts may spell a character with different byte
    // counts.
    if (upperChar(decodeUtf8(a, i)) != upperChar(decodeUtf8(b, j))) return false;
  }
  // A text that ends first is not the same name: "AB" against "ABC" is false.
  return i == a.size() && j == b.size();
}

}  // namespace kvelbor::platform
