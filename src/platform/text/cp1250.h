#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kvelbor::platform {

// Windows-1250, the code page of every file of the cash book's own formats.
// Inside the program text is UTF-8; these convert at the file boundary.
// The five bytes the code page leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98)
// decode to the code point of the same number and encode back, so every file
// round-trips byte for byte.

// The character of one Windows-1250 byte.
char32_t cp1250ToUnicode(std::uint8_t byte);
// The byte of a character, or false when the code page has none.
bool unicodeToCp1250(char32_t ch, std::uint8_t& byte);

// Whole texts. A character without a Windows-1250 byte is written as "?".
// Malformed UTF-8 bytes are written as "?" as well.
std::string toCp1250(std::string_view utf8);
std::string fromCp1250(std::string_view bytes);
// fromCp1250 into an existing string, which keeps its storage where it can.
void assignFromCp1250(std::string& out, std::string_view bytes);

// The same conversion for callers that place the text themselves: the
// length of the UTF-8 form of Windows-1250 bytes, and the form written at
// `out`, which returns the end of what it wrote.
std::size_t utf8LengthOfCp1250(std::string_view bytes);
char* writeUtf8OfCp1250(std::string_view bytes, char* out);
// True when no byte has its high bit set.
bool isAscii(std::string_view bytes);
// toCp1250 of the UTF-8 text's first `limit` characters, written at `out`;
// returns the end of what it wrote.
char* writeCp1250(std::string_view utf8, std::size_t limit, char* out);

// True when every character of the UTF-8 text has a Windows-1250 byte.
bool representableInCp1250(std::string_view utf8);

// Length in Windows-1250 bytes (one per character), as the file formats count it.
std::size_t cp1250Length(std::string_view utf8);

// Decodes one UTF-8 character at pos and advances pos; a malformed byte gives
// U+FFFD and advances by one.
char32_t decodeUtf8(std::string_view utf8, std::size_t& pos);
void appendUtf8(std::string& out, char32_t ch);

}  // namespace kvelbor::platform
