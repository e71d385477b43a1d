/*
 * Converts between UTF-8 and Windows-1250. One byte-to-code-point table is the source; a reverse
 * table indexed by code point and a cache of each high byte's UTF-8 form are derived from it on
 * first use. Reading from Windows-1250 copies pure ASCII as it is, and otherwise measures the
 * UTF-8 length first and writes in place. Writing to Windows-1250 decodes one character at a time
 * and emits exactly one byte for each, '?' when there is none. cp1250Length and writeCp1250 count
 * characters the same way, so a measured length matches the bytes written.
 */
#include "platform/text/cp1250.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace kvelbor::platform {

namespace {

// Indexed by byte. cp1250ToUnicode reads it directly, and reverseTable and utf8Forms are built
// from it, so changing an entry changes all three.
constexpr std::array<char16_t, 256> kToUnicode = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007,
    0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x000E, 0x000F,
    0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017,
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F,
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,};

// The highest character the code page holds (U+2122, the trade mark sign).
constexpr char32_t kHighestCharacter = 0x2122;

// The byte of every character up to kHighestCharacter; 0 for none (NUL is
// byte 0 itself and is answered before the table is asked).
const std::array<std::uint8_t, kHighestCharacter + 1>& reverseTable() {
  static const std::array<std::uint8_t, kHighestCharacter + 1> table = [] {
    std::array<std::uint8_t, kHighestCharacter + 1> t{};
    // Starting at byte 1 keeps 0 free to mean "no byte". unicodeToCp1250 answers ASCII, NUL
    // included, before it looks here.
    for (std::size_t b = 1; b < 256; ++b) t[kToUnicode[b]] = static_cast<std::uint8_t>(b);
    return t;
  }();
  return table;
}

// The UTF-8 form of every byte from 0x80 on: its length, then up to three bytes.
struct Utf8Form {
  std::uint8_t length;
  std::array<char, 3> bytes;
};

const std::array<Utf8Form, 128>& utf8Forms() {
  static const std::array<Utf8Form, 128> forms = [] {
    std::array<Utf8Form, 128> f{};
    // Only bytes from 0x80 on are cached, at index b - 0x80. ASCII bytes are copied straight
    // through by their users.
    for (std::size_t b = 0x80; b < 256; ++b) {
      std::string text;
      appendUtf8(text, kToUnicode[b]);
      Utf8Form& form = f[b - 0x80];
      form.length = static_cast<std::uint8_t>(text.size());
      std::copy(text.begin(), text.end(), form.bytes.begin());
    }
    return f;
  }();
  return forms;
}

}  // namespace

char32_t cp1250ToUnicode(std::uint8_t byte) { return kToUnicode[byte]; }

bool unicodeToCp1250(char32_t ch, std::uint8_t& byte) {
  // ASCII is its own byte in Windows-1250, so it needs no lookup.
  if (ch < 0x80) {
    byte = static_cast<std::uint8_t>(ch);
    return true;
  }
  // Anything above the table's last index has no byte, and this check keeps the lookup below in
  // range.
  if (ch > kHighestCharacter) return false;
  const std::uint8_t found = reverseTable()[ch];
  if (found == 0) return false;
  byte = found;
  return true;
}

// The lead byte's high bits give the number of continuation bytes (110, 1110 or 11110), and each
// continuation byte adds 6 bits. "á" is C3 A1: 0x03 << 6 | 0x21 gives 0xE1.
char32_t decodeUtf8(std::string_view s, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int extra = 0;
  char32_t ch = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    ch = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    ch = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    ch = lead & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  // The whole sequence must lie inside s. A truncated one consumes only its lead byte, so decoding
  // resumes at the next byte.
  if (pos + static_cast<std::size_t>(extra) >= s.size()) {
    ++pos;
    return 0xFFFD;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto c = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
    // A byte that is not 10xxxxxx ends the sequence. Only the lead is consumed, so that byte is
    // decoded again as a lead.
    if ((c & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    ch = (ch << 6) | (c & 0x3F);
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return ch;
}

// The code point's bits are split over 1 to 4 bytes. 0x20AC, for example, becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
}

std::string toCp1250(std::string_view utf8) {
  // Every character gives one byte, so the UTF-8 length is room enough.
  std::string out(utf8.size(), '\0');
  // writeCp1250 returns its end, and the string is cut to the bytes actually written. With limit
  // set to utf8.size(), the loop always ends at the end of the text.
  out.resize(static_cast<std::size_t>(writeCp1250(utf8, utf8.size(), out.data()) - out.data()));
  return out;
}

std::string fromCp1250(std::string_view bytes) {
  std::string out;
  assignFromCp1250(out, bytes);
  return out;
}

// ORing the bytes together leaves a high bit set if any byte had one. memcpy reads each word
// without any alignment requirement.
bool isAscii(std::string_view bytes) {
  // Eight bytes at a time, then the rest.
  std::uint64_t high = 0;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, sizeof word);
    high |= word;
  }
  for (; i < bytes.size(); ++i) high |= static_cast<std::uint8_t>(bytes[i]);
  return (high & 0x8080808080808080ull) == 0;
}

std::size_t utf8LengthOfCp1250(std::string_view bytes) {
  const auto& forms = utf8Forms();
  std::size_t length = 0;
  for (char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    // Sums each byte's UTF-8 length, so assignFromCp1250 can size its output once, exactly.
    length += b < 0x80 ? 1 : forms[b - 0x80].length;
  }
  return length;
}

char* writeUtf8OfCp1250(std::string_view bytes, char* out) {
  const auto& forms = utf8Forms();
  for (char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < 0x80) {
      *out++ = c;
    } else {
      const Utf8Form& form = forms[b - 0x80];
      out = std::copy_n(form.bytes.data(), form.length, out);
    }
  }
  return out;
}

char* writeCp1250(std::string_view utf8, std::size_t limit, char* out) {
  std::size_t pos = 0;
  // n counts characters, one output byte each, so at most limit bytes land at out. A malformed
  // byte decodes to U+FFFD, which has no byte, and is written as '?'.
  for (std::size_t n = 0; pos < utf8.size() && n < limit; ++n) {
    const auto lead = static_cast<std::uint8_t>(utf8[pos]);
    if (lead < 0x80) {
      *out++ = static_cast<char>(lead);
      ++pos;
      continue;
    }
    std::uint8_t byte = 0;
    *out++ = unicodeToCp1250(decodeUtf8(utf8, pos), byte) ? static_cast<char>(byte) : '?';
  }
  return out;
}

void assignFromCp1250(std::string& out, std::string_view bytes) {
  // ASCII bytes are identical in UTF-8, so they are copied without a lookup.
  if (isAscii(bytes)) {
    out.assign(bytes);
    return;
  }
  // The exact length, then a write in place, fills every byte with none left over.
  out.resize(utf8LengthOfCp1250(bytes));
  writeUtf8OfCp1250(bytes, out.data());
}

bool representableInCp1250(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    std::uint8_t byte = 0;
    // A malformed byte decodes to U+FFFD, which the code page lacks, so malformed text counts as
    // not representable.
    if (!unicodeToCp1250(decodeUtf8(utf8, pos), byte)) return false;
  }
  return true;
}

std::size_t cp1250Length(std::string_view utf8) {
  std::size_t n = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // Each decode step counts as one, a malformed byte included, which matches the single '?'
    // writeCp1250 writes for it.
    decodeUtf8(utf8, pos);
    ++n;
  }
  return n;
}

}  // namespace kvelbor::platform
