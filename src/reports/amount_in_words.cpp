#include "reports/amount_in_words.h"

#include <array>
#include <cstddef>

#include "platform/text/decimal.h"

namespace kvelbor {

namespace {

// Words of 5..19; 1..4 change with their place.
constexpr std::array<std::string_view, 20> kNumberWords = {
    "",       "",         "",         "",        "",          "pět",     "šest",
    "sedm",   "osm",      "devět",    "deset",   "jedenáct",  "dvanáct", "třináct",
    "čtrnáct", "patnáct", "šestnáct", "sedmnáct", "osmnáct", "devatenáct",
};

// Words of the tens digits 2..9.
constexpr std::array<std::string_view, 10> kTensWords = {
    "", "", "dvacet", "třicet", "čtyřicet", "padesát", "šedesát", "sedmdesát", "osmdesát", "devadesát",
};

struct SmallWords {
  std::string_view thousands;
  std::string_view hundreds;
  std::string_view units;
};

// 1..4 as a count of thousands, of hundreds and of units.
constexpr std::array<SmallWords, 5> kSmallWords = {{
    {"", "", ""},
    {"jedentisíc", "jednosto", "jedna"},
    {"dvatisíce", "dvěstě", "dvě"},
    {"třitisíce", "třista", "tři"},
    {"čtyřitisíce", "čtyřista", "čtyři"},
}};

enum class Place { Thousands, Hundreds, Units };

// A count of thousands or units (1..19) or of hundreds (1..9) in words.
void appendGroup(std::string& out, Place place, long long count) {
  const auto n = static_cast<std::size_t>(count);
  if (n <= 4) {
    const SmallWords& small = kSmallWords[n];
    out += place == Place::Thousands ? small.thousands : place == Place::Hundreds ? small.hundreds : small.units;
    return;
  }
  out += kNumberWords[n];
  if (place == Place::Thousands) out += "tisíc";
  if (place == Place::Hundreds) out += "set";
}

// The whole crowns and the hellers of a non-negative amount held in
// hundredths; crowns that need more than five digits are left as none.
struct Parts {
  std::optional<long long> crowns;
  long long hellers = 0;
};

Parts splitHundredths(const platform::Decimal& value) {
  // value is rounded to hundredths, so its exponent is -2 or more.
  std::string digits = value.coefficientDigits();
  digits.append(static_cast<std::size_t>(value.exponent() + 2), '0');
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  const std::string crowns = digits.substr(0, digits.size() - 2);
  Parts parts;
  parts.hellers = std::stoll(digits.substr(digits.size() - 2));
  const std::size_t first = crowns.find_first_not_of('0');
  if (first == std::string::npos)
    parts.crowns = 0;
  else if (crowns.size() - first <= 5)
    parts.crowns = std::stoll(crowns.substr(first));
  return parts;
}

}  // namespace

std::string numberInWords(long long number) {
  std::string out;
  if (number <= 0 || number > kLargestAmountInWords) return out;
  const long long tenThousands = number / 10000;
  long long rest = number;
  // 20 000 and more: the tens word of the thousands count comes first, and its
  // last digit follows as the thousands group (21 000 is dvacetjedentisíc).
  if (tenThousands >= 2) {
    out += kTensWords[static_cast<std::size_t>(tenThousands)];
    rest = number % 10000;
  }
  if (rest / 1000 > 0) {  // 10 000..19 999 give a count of 10..19 here
    appendGroup(out, Place::Thousands, rest / 1000);
    rest %= 1000;
  } else if (tenThousands > 0) {
    out += "tisíc";
  }
  if (rest / 100 > 0) {
    appendGroup(out, Place::Hundreds, rest / 100);
    rest %= 100;
  }
  if (rest / 10 > 1) {  // 10..19 stay whole for the units group
    out += kTensWords[static_cast<std::size_t>(rest / 10)];
    rest %= 10;
  }
  if (rest > 0) appendGroup(out, Place::Units, rest);
  return out;
}

AmountPhrase amountPhrase(std::string_view total) {
  const platform::Decimal value = platform::parseAmount(total).roundedTo(2);
  const bool speaksHellers = total.find(',') != std::string_view::npos;

  AmountPhrase phrase;
  bool crownsThere = false;
  std::string hellerWords;
  if (!value.isNegative()) {
    const Parts parts = splitHundredths(value);
    if (parts.crowns) {
      phrase.words = numberInWords(*parts.crowns);
      crownsThere = *parts.crowns > 0;
    } else {
      phrase.message = std::string(kAmountInWordsTooLargeMessage);
      crownsThere = true;
    }
    if (speaksHellers) hellerWords = numberInWords(parts.hellers);
  }
  // Only the parts that are there are named; a phrase with neither still
  // names the currency.
  if (crownsThere || hellerWords.empty()) phrase.words += "korun";
  if (!hellerWords.empty()) phrase.words += hellerWords + "haléřu";
  return phrase;
}

}  // namespace kvelbor
