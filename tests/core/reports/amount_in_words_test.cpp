/*
 * Checks the Czech spelling of whole numbers and of amount texts with crowns and hundredths, with
 * the words run together without spaces. numberInWords covers 1 to 99 999 and gives an empty
 * string otherwise. amountPhrase parses a comma-decimal text, rounds it, and returns the words
 * plus an optional message; it throws ConversionError for text that is no number.
 */
#include "reports/amount_in_words.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace kvelbor {
namespace {

// 1 and 2 change form before tisíc: 1000 is jedentisíc and 2000 dvatisíce, while 2 alone is dvě.
// Two to four thousands take tisíce; five and up and the teens take tisíc. For 21000 and 22000 the
// last digit decides.
TEST(NumberInWords, EveryPlaceAndItsSpecialCounts) {
  const struct {
    long long number;
    const char* words;
  } cases[] = {
      {1, "jedna"},
      {2, "dvě"},
      {3, "tři"},
      {4, "čtyři"},
      {5, "pět"},
      {9, "devět"},
      {10, "deset"},
      {11, "jedenáct"},
      {15, "patnáct"},
      {19, "devatenáct"},
      {20, "dvacet"},
      {21, "dvacetjedna"},
      {22, "dvacetdvě"},
      {40, "čtyřicet"},
      {99, "devadesátdevět"},
      {100, "jednosto"},
      {101, "jednostojedna"},
      {111, "jednostojedenáct"},
      {150, "jednostopadesát"},
      {200, "dvěstě"},
      {300, "třista"},
      {400, "čtyřista"},
      {500, "pětset"},
      {999, "devětsetdevadesátdevět"},
      {1000, "jedentisíc"},
      {1234, "jedentisícdvěstětřicetčtyři"},
      {2000, "dvatisíce"},
      {4000, "čtyřitisíce"},
      {5000, "pěttisíc"},
      {10000, "desettisíc"},
      {11000, "jedenácttisíc"},
      {12345, "dvanácttisíctřistačtyřicetpět"},
      {19999, "devatenácttisícdevětsetdevadesátdevět"},
      {20000, "dvacettisíc"},
      {20001, "dvacettisícjedna"},
      {20999, "dvacettisícdevětsetdevadesátdevět"},
      {21000, "dvacetjedentisíc"},
      {22000, "dvacetdvatisíce"},
      {25000, "dvacetpěttisíc"},
      {45678, "čtyřicetpěttisícšestsetsedmdesátosm"},
      {90010, "devadesáttisícdeset"},
      {99999, "devadesátdevěttisícdevětsetdevadesátdevět"},
      // No words: zero, negatives and everything above 99 999.
      {0, ""},
      {-1, ""},
      {-1234, ""},
      {100000, ""},
      {123456789, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(numberInWords(c.number), c.words) << c.number;
}

// Zero crowns or zero hundredths are left out, but korun always stays, so 0 gives just korun.
// Rounding is half to even, so 1,005 falls to 1,00 and 1,015 rises to 1,02.
TEST(AmountPhrase, NamesThePartsThatAreThereWithHundredthsAfterTheComma) {
  const struct {
    const char* total;
    const char* words;
  } cases[] = {
      {"1234", "jedentisícdvěstětřicetčtyřikorun"},
      {"150,50", "jednostopadesátkorunpadesáthaléřu"},
      {"150,5", "jednostopadesátkorunpadesáthaléřu"},
      {"7,14", "sedmkorunčtrnácthaléřu"},
      {"1,05", "jednakorunpěthaléřu"},
      {"99999,99", "devadesátdevěttisícdevětsetdevadesátdevětkorundevadesátdevěthaléřu"},
      // Only the parts that are there are named.
      {"5,00", "pětkorun"},
      {"5,", "pětkorun"},
      {"0,50", "padesáthaléřu"},
      {"0,5", "padesáthaléřu"},
      {",5", "padesáthaléřu"},
      {"0,01", "jednahaléřu"},
      {"5", "pětkorun"},
      // Nothing there at all still names the currency.
      {"0", "korun"},
      {"0,00", "korun"},
      // More than two decimals: rounded to hundredths, halves to even.
      {"1,005", "jednakorun"},
      {"1,015", "jednakorundvěhaléřu"},
      {"2,999", "třikorun"},
      {"0,005", "korun"},
      // Blanks around the number and a sign are part of amount text.
      {" 12 ", "dvanáctkorun"},
      {"+12,3", "dvanáctkoruntřicethaléřu"},
      // A negative total has no words.
      {"-150,5", "korun"},
      {"-5", "korun"},
  };
  for (const auto& c : cases) {
    const AmountPhrase phrase = amountPhrase(c.total);
    EXPECT_EQ(phrase.words, c.words) << c.total;
    EXPECT_FALSE(phrase.message) << c.total;
  }
}

// Above 99 999 crowns the crown number is dropped, not the hundredths. 99999,995 rounds to
// 100000,00 because its last kept digit 9 is odd, so it gets the message too.
TEST(AmountPhrase, CrownsAbove99999GiveTheMessageAndNoCrownWords) {
  const struct {
    const char* total;
    const char* words;
  } cases[] = {
      {"100000", "korun"},
      {"100000,5", "korunpadesáthaléřu"},
      {"99999,995", "korun"},  // rounds up to 100 000
      {"123456789012345678,25", "korundvacetpěthaléřu"},
  };
  for (const auto& c : cases) {
    const AmountPhrase phrase = amountPhrase(c.total);
    EXPECT_EQ(phrase.words, c.words) << c.total;
    EXPECT_EQ(phrase.message, "Částku v záznamu lze slovy převést jen do 99 999 Kč.") << c.total;
  }
}

// A dot separator, a second comma, a unit after the number, and blank or empty text all throw
// rather than yield korun.
TEST(AmountPhrase, ATextThatIsNoNumberHasNoPhrase) {
  for (const char* total : {"", " ", "abc", "1,2,3", "150.50", "12 Kč"})
    EXPECT_THROW(amountPhrase(total), platform::ConversionError) << '"' << total << '"';
}

}  // namespace
}  // namespace kvelbor
