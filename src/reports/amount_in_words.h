#pragma once

// The total of a cash voucher in Czech words, as the line "Slovy" shows it.
//
// Words are written together without spaces or hyphens, one word group after
// the other (1234 is "jedentisícdvěstětřicetčtyři"), and nothing agrees with the
// currency: crowns end in "korun", hellers in "haléřu".

#include <optional>
#include <string>
#include <string_view>

namespace kvelbor {

// The largest number that has words.
inline constexpr long long kLargestAmountInWords = 99999;

// Shown (caption "Chyba", error icon) for every part of an amount above that.
inline constexpr std::string_view kAmountInWordsTooLargeMessage =
    "Částku v záznamu lze slovy převést jen do 99 999 Kč.";
inline constexpr std::string_view kAmountInWordsTooLargeCaption = "Chyba";

// The words of a whole number 1..99 999. Zero, a negative number and a number
// above 99 999 have none: the empty text.
std::string numberInWords(long long number);

struct AmountPhrase {
  std::string words;
  // Set when the crowns lie above 99 999: the caller shows it once, and the
  // crowns have no words while the rest of the phrase is still built.
  std::optional<std::string> message;
};

// The phrase of a total given as amount text (decimal comma), as the journal
// cell holds it. It names only the parts that are there:
//  - the crowns in words and "korun" unless the crowns are zero ("1234" is
//    "jedentisícdvěstětřicetčtyřikorun");
//  - after a comma, the hellers in words and "haléřu" unless they are zero
//    ("150,5" is "jednostopadesátkorunpadesáthaléřu", "0,50" is
//    "padesáthaléřu", "5,00" is "pětkorun").
// The digits after the comma are hundredths of a crown: "150,5" and "150,50"
// are both fifty hellers. A total with more decimals is first rounded to
// hundredths, halves to even. A total with neither part (zero, or negative,
// which has no words) is just "korun".
// Throws the platform's ConversionError for a text that is not a number (the
// empty text included), so a voucher is never made with wrong words.
AmountPhrase amountPhrase(std::string_view total);

}  // namespace kvelbor
