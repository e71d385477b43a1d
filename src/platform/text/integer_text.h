#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kvelbor::platform {

// Whole numbers as text: record numbers, counts, item counts.
//
// Accepted: optional leading blanks (characters up to the space), an optional
// sign, then decimal digits, or hexadecimal digits after "$", "0x" or "0X".
// Nothing may follow the digits. A decimal number must fit 32 bits; up to eight
// hexadecimal digits are read as a 32-bit pattern ("$FFFFFFFF" is -1), more
// digits are refused. A sign before hexadecimal digits negates the pattern.

// Throws ConversionError `"<text>" není platné celé číslo.` for anything else.
std::int32_t parseInteger(std::string_view text);
// Returns false and leaves value unchanged when the text is not a whole number.
bool tryParseInteger(std::string_view text, std::int32_t& value);

// Decimal text without leading zeros, "-" for negatives.
std::string formatInteger(long long value);

}  // namespace kvelbor::platform
