/*
 * Checks Decimal, an exact decimal amount, and its text forms: parsing with a decimal comma and an
 * optional exponent, formatting to fifteen significant digits, exact sums, ordering, half-to-even
 * rounding, conversion to and from long double, and the quick reading of whole hundredths.
 * Refusals raise ConversionError with a Czech message that quotes the text, and the try- functions
 * must leave their output untouched.
 */
#include "platform/text/decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "platform/errors.h"

namespace kvelbor::platform {
namespace {

TEST(Decimal, ParsesAndFormatsInTheGeneralForm) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"1500", "1500"},
      {"1500,50", "1500,5"},
      {"300,00", "300"},
      {"100,50", "100,5"},
      {"-320", "-320"},
      {"  12,5 ", "12,5"},
      {"\t-12,340E1\r\n", "-123,4"},
      {"+7", "7"},
      {"00012", "12"},
      {",5", "0,5"},
      {"5,", "5"},
      {"-,5", "-0,5"},
      {"0", "0"},
      {"-0", "0"},
      {"-0,00", "0"},
      {"0E999999999", "0"},
      {"1e3", "1000"},
      {"1,5e+2", "150"},
      // Fixed notation from 0,00001 up to below 10^15, exponent form outside.
      {"0,00001", "0,00001"},
      {"0,0000099", "9,9E-6"},
      {"1,5E-6", "1,5E-6"},
      {"999999999999999", "999999999999999"},
      {"1E15", "1E15"},
      {"1000000000000000", "1E15"},
      {"-2E20", "-2E20"},
      {"12,5E20", "1,25E21"},
      // Fifteen significant digits, halves to even.
      {"0,1234567890123456", "0,123456789012346"},
      {"123456789012345678", "1,23456789012346E17"},
      {"1,000000000000005", "1"},
      {"1,000000000000015", "1,00000000000002"},
      {"9999999999999995", "1E16"},
      {"-99999999999999,95", "-100000000000000"},
      {"-99999999999999,85", "-99999999999999,8"},
  };
  // Ties go to even at the fifteenth digit: "1,000000000000005" keeps 1, while "1,000000000000015"
  // rounds up to 1,00000000000002.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Decimal value = parseAmount(c.text);
    EXPECT_EQ(formatAmount(value), c.shown);
    // The shown form reads back as the same value, rounded to what it shows.
    EXPECT_EQ(parseAmount(formatAmount(value)), value.roundedToSignificant(15));
    Decimal tried;
    EXPECT_TRUE(tryParseAmount(c.text, tried));
    EXPECT_EQ(tried, value);
  }
}

TEST(Decimal, RefusesTextsThatAreNoNumberAndNamesThem) {
  const char* cases[] = {
      "",      " ",     ",",     "1,,2",  "1,2,3",  "1.5",     ".",      "+",      "-",        "--1",
      "+-1",   "- 1",   "1 000", "1-",    "abc",    "1,5 Kč",  "E5",     ",E5",    "1E",       "1E+",
      "1E1,5", "0x10",  "1e 5",  "\xC2\xA0" "1",
      "123456789012345678901234567890123456789",  // 39 significant digits
      "1E5000",
  };
  // Refused are a dot as the decimal mark, thousands separators, a no-break space, hexadecimal,
  // exponents without digits, 39 significant digits and an exponent out of range.
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // A preset value shows that a refused text leaves the output as it was.
    Decimal value = Decimal::fromInteger(99);
    EXPECT_FALSE(tryParseAmount(text, value));
    EXPECT_EQ(value, Decimal::fromInteger(99));
    try {
      parseAmount(text);
      ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.what(), "\"" + std::string(text) + "\" není platné číslo.");
    }
  }
}

TEST(Decimal, SumsAndDifferencesAreExact) {
  // 0,1 + 0,2 gives exactly 0,3, unlike binary floating point.
  EXPECT_EQ(formatAmount(parseAmount("0,1") + parseAmount("0,2")), "0,3");
  EXPECT_EQ(parseAmount("0,1") + parseAmount("0,2"), parseAmount("0,3"));
  EXPECT_EQ(formatAmount(parseAmount("123456,78") - parseAmount("123456,77")), "0,01");

  // Twenty whole digits and twelve decimals stay exact.
  const Decimal big = parseAmount("99999999999999999999,999999999999");
  const Decimal tiny = parseAmount("0,000000000001");
  EXPECT_EQ(big + tiny, parseAmount("1E20"));
  EXPECT_EQ(big + tiny - tiny, big);
  EXPECT_EQ(-big - tiny, parseAmount("-1E20"));

  // A running balance over 100 000 nine-character amounts.
  Decimal balance;
  // Each pass adds 999999,99 and takes away -0,01, adding 1 000 000 in all, so 100 000 passes must
  // end exactly at 10^11.
  for (int i = 0; i < 100000; ++i) {
    balance += parseAmount("999999,99");
    balance -= parseAmount("-0,01");
  }
  EXPECT_EQ(balance, Decimal::fromInteger(100000000000LL));
  EXPECT_EQ(formatAmount(balance), "100000000000");

  Decimal x = parseAmount("5");
  // Subtracting a value from itself gives a plain zero that is neither negative nor different from
  // Decimal().
  x -= x;
  EXPECT_TRUE(x.isZero());
  EXPECT_FALSE(x.isNegative());
  EXPECT_EQ(x, Decimal());
  EXPECT_EQ(-Decimal(), Decimal());
  EXPECT_TRUE((-parseAmount("0,5")).isNegative());
}

TEST(Decimal, RefusesResultsItCannotHoldExactly) {
  try {
    // 10^30 + 10^-12 would need 43 significant digits, so it throws and the message quotes the
    // whole sum.
    parseAmount("1E30") + parseAmount("1E-12");
    ADD_FAILURE() << "no error";
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "\"1E30 + 1E-12\" není platné číslo.");
  }
  const Decimal widest = parseAmount("99999999999999999999999999999999999999");
  // Thirty-eight nines plus 0,1 would need 39 digits and throws, while plus 1 gives 10^38, a
  // single significant digit.
  EXPECT_THROW(widest + parseAmount("0,1"), ConversionError);
  EXPECT_EQ(widest + Decimal::fromInteger(1), parseAmount("1E38"));
  EXPECT_NO_THROW(parseAmount("1E30") + Decimal());
}

TEST(Decimal, OrdersByValue) {
  const struct {
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {"1", "1,0", 0},       {"0,5", "5E-1", 0},  {"-0", "0", 0},        {"0,1", "0,09", 1},
      {"-1", "-0,5", -1},    {"-2", "1", -1},     {"1E-6", "0", 1},      {"-1E-6", "0", -1},
      {"1E20", "99999999999999999999", 1},        {"12,34", "12,340001", -1},
      {"-100", "-99,99", -1}, {"1000", "999,9999999", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    // Values compare equal whatever their written form: "-0" equals "0" and "0,5" equals "5E-1".
    const auto ordering = parseAmount(c.a) <=> parseAmount(c.b);
    EXPECT_EQ(ordering < 0 ? -1 : ordering > 0 ? 1 : 0, c.order);
    EXPECT_EQ(parseAmount(c.a) == parseAmount(c.b), c.order == 0);
  }
}

TEST(Decimal, RoundsHalfToEven) {
  const struct {
    const char* text;
    int decimals;
    const char* rounded;
  } cases[] = {
      {"0,125", 2, "0,12"},  {"0,135", 2, "0,14"},   {"-0,125", 2, "-0,12"}, {"0,1251", 2, "0,13"},
      {"2,5", 0, "2"},       {"3,5", 0, "4"},        {"9,995", 2, "10"},     {"0,004", 2, "0"},
      {"-0,005", 2, "0"},    {"1E-30", 2, "0"},      {"5", 2, "5"},          {"1250", -2, "1200"},
      {"1350", -2, "1400"},  {"6,80", 2, "6,8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " to " + std::to_string(c.decimals));
    // A negative count rounds to tens or hundreds: 1250 to -2 decimals is exactly half way and
    // goes to the even 1200.
    const Decimal rounded = parseAmount(c.text).roundedTo(c.decimals);
    EXPECT_EQ(formatAmount(rounded), c.rounded);
    EXPECT_EQ(rounded, parseAmount(c.rounded));
  }
  // Rounding -0,005 to hundredths gives a zero that is not negative.
  EXPECT_FALSE(parseAmount("-0,005").roundedTo(2).isNegative());
}

TEST(Decimal, SplitsVatFromABinaryQuotient) {
  // VAT = total / (100 + rate) × rate in long double, kept as its shown text;
  // the price is the total minus that text; both rounded to hundredths.
  const struct {
    int total;
    int rate;
    const char* price;
    const char* vat;
  } cases[] = {
      {1000, 5, "952,38", "47,62"},  {1000, 19, "840,34", "159,66"}, {1000, 22, "819,67", "180,33"},
      {150, 5, "142,86", "7,14"},    {150, 19, "126,05", "23,95"},   {150, 22, "122,95", "27,05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " at " + std::to_string(c.rate));
    // At total 1000 and rate 19, the VAT is 159,663865546218… and shows as 159,66; 1000 minus its
    // shown text 159,663865546218 is 840,336134453782, which rounds to 840,34.
    const long double vat = static_cast<long double>(c.total) / (100 + c.rate) * c.rate;
    const Decimal total = Decimal::fromInteger(c.total);
    EXPECT_EQ(formatAmount(Decimal::fromLongDouble(vat, 2)), c.vat);
    EXPECT_EQ(formatAmount((total - parseAmount(formatAmount(vat))).roundedTo(2)), c.price);
  }
  // The shown digits decide a tie, not the binary value just below it.
  EXPECT_EQ(formatAmount(Decimal::fromLongDouble(2.675L, 2)), "2,68");
  // Exactly half way, 0,125 goes to the even 0,12.
  EXPECT_EQ(formatAmount(Decimal::fromLongDouble(0.125L, 2)), "0,12");
  EXPECT_THROW(Decimal::fromLongDouble(std::numeric_limits<long double>::infinity(), 2), ConversionError);
}

TEST(Decimal, ConvertsToAndFromBinaryValues) {
  const struct {
    long double value;
    const char* shown;
  } cases[] = {
      {1500.5L, "1500,5"}, {-320.0L, "-320"},        {0.1L + 0.2L, "0,3"},  {-0.0L, "0"},
      {1e15L, "1E15"},     {1.5e-6L, "1,5E-6"},      {-2e20L, "-2E20"},     {1.0L / 3, "0,333333333333333"},
      {2.0L / 3 * 1e16L, "6,66666666666667E15"},     {1e-5L, "0,00001"},    {1e300L, "1E300"},
      {std::numeric_limits<long double>::infinity(), "INF"},
      {-std::numeric_limits<long double>::infinity(), "-INF"},
      {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
  };
  // Only fifteen significant digits are shown, so 0.1L + 0.2L shows 0,3; infinities and NaN are
  // written INF, -INF and NAN.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(formatAmount(c.value), c.shown);
  }
  const char* exact[] = {"1500,5", "0,1", "-2E20", "123456,78", "1,5E-6", "0"};
  // Each exact text must convert to the same long double that std::from_chars reads from it with
  // the comma turned into a dot.
  for (const char* text : exact) {
    SCOPED_TRACE(text);
    long double expected = 0;
    std::string dotted = text;
    for (char& ch : dotted)
      if (ch == ',') ch = '.';
    std::from_chars(dotted.data(), dotted.data() + dotted.size(), expected);
    EXPECT_EQ(parseAmount(text).toLongDouble(), expected);
  }
  // LLONG_MIN has nineteen digits, so it is shown in exponent form cut to fifteen significant
  // digits.
  EXPECT_EQ(formatAmount(Decimal::fromInteger(LLONG_MIN)), "-9,22337203685478E18");
  EXPECT_EQ(formatAmount(Decimal::fromInteger(-320)), "-320");
}

// The quick reading of usual amounts gives what the exact reading gives, and
// leaves every other text to it.
TEST(Decimal, UsualAmountsReadQuicklyAsWholeHundredths) {
  // The quick reading takes an optional minus, whole digits and at most two decimals after a
  // comma, giving the amount as a count of hundredths.
  for (const char* text : {"0", "-0", "5", "5,5", "5,05", "-10", "999999999999999,99", "-123456,78", "0012,30"}) {
    SCOPED_TRACE(text);
    const std::optional<long long> quick = parseHundredths(text);
    ASSERT_TRUE(quick.has_value());
    EXPECT_EQ(fromHundredths(*quick), parseAmount(text));
  }
  // Spaces, exponents, a third decimal, a comma with no digit beside it, a plus sign, a dot and a
  // sixteenth whole digit are left to the exact reading.
  for (const char* text : {"", "-", " 1", "1 ", "1E2", "1,234", ",5", "1,", "+1", "1.5", "1000000000000000", "--1"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parseHundredths(text).has_value());
  }
  // 2^100 hundredths is larger than long long holds; both sides are compared through their shown
  // forms.
  EXPECT_EQ(formatAmount(fromHundredths(static_cast<__int128>(1) << 100)), formatAmount(parseAmount("12676506002282294014967032053,76")));
}

}  // namespace
}  // namespace kvelbor::platform
