/*
 * Checks parsing and formatting of 32-bit integers: decimal with an optional sign, and hexadecimal
 * marked by "$" or "0x", read as a 32-bit pattern so "$FFFFFFFF" gives -1. Leading spaces are
 * allowed but trailing ones are not, and every refusal raises ConversionError naming the text.
 */
#include "platform/text/integer_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/errors.h"

namespace kvelbor::platform {
namespace {

TEST(IntegerText, ParsesDecimalAndHexadecimalForms) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {"+42", 42},
      {"-42", -42},
      {"007", 7},
      {"  \t12", 12},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"$FF", 255},
      {"0x1f", 31},
      {"0X1F", 31},
      {"$7FFFFFFF", INT32_MAX},
      {"$FFFFFFFF", -1},
      {"$80000000", INT32_MIN},
      {"-$10", -16},
      {" -0x1", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseInteger(c.text), c.value);
    // The preset 99 is overwritten only on success.
    std::int32_t value = 99;
    EXPECT_TRUE(tryParseInteger(c.text, value));
    EXPECT_EQ(value, c.value);
  }
}

TEST(IntegerText, RefusesEverythingElseAndNamesTheText) {
  // Refused are values outside the 32-bit range, a trailing space, decimal marks, exponents, bare
  // prefixes, and more than eight hexadecimal digits even when the extras are leading zeros.
  const char* cases[] = {
      "",    " ",   "-",           "+",          "12 ",         "1 2",        "1,5",         "1.0",
      "1e3", "abc", "2147483648",  "-2147483649", "99999999999", "$",          "0x",          "$G1",
      "$1FFFFFFFF", "0x000000001", "- 5",        "--5",         "x10",        "\xC2\xA0" "5",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    std::int32_t value = 99;
    EXPECT_FALSE(tryParseInteger(text, value));
    EXPECT_EQ(value, 99);
    try {
      parseInteger(text);
      ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.what(), "\"" + std::string(text) + "\" není platné celé číslo.");
    }
  }
}

TEST(IntegerText, FormatsPlainDecimal) {
  EXPECT_EQ(formatInteger(0), "0");
  EXPECT_EQ(formatInteger(1234), "1234");
  EXPECT_EQ(formatInteger(-7), "-7");
  // The lowest 64-bit value must come out with all of its digits.
  EXPECT_EQ(formatInteger(LLONG_MIN), "-9223372036854775808");
}

}  // namespace
}  // namespace kvelbor::platform
