#pragma once

// Splitting a voucher total into the price without VAT and the VAT at one of
// the three rates the voucher offers.

#include <span>
#include <string>
#include <string_view>

namespace kvelbor {

struct VatRate {
  int percent;
  std::string_view item;        // the item of the rate list, e.g. "19 %"
  std::string_view reportLine;  // the rate line of the printed voucher
};

// The rates in the order of the voucher's rate list (item 0, 1, 2).
std::span<const VatRate> vatRates();

// The rate line of the printed voucher while no rate is chosen.
inline constexpr std::string_view kNoVatRateLine = "+ ........% DPH";

// The three amounts the voucher shows, as amount text.
struct VatSplit {
  std::string priceWithoutVat;  // "Cena bez DPH"
  std::string vat;              // "DPH"
  std::string total;            // "Celkem Kč"
};

// Splits the total (amount text, as the record holds it) at the rate of the
// given list item (0..2):
//  - the VAT is the total divided by (100 + rate) and multiplied by the rate,
//    in extended floating point, kept to 15 significant digits;
//  - the price is the total less that VAT, exactly;
//  - each of the VAT, the price and the total is then rounded to hundredths,
//    halves to even.
// The price and the VAT are rounded independently; for a total in whole
// hellers they still add up to it, for one with more decimals their sum may
// miss the rounded total by 0,01. Throws the platform's ConversionError for a total
// that is not a number and std::out_of_range for an item outside 0..2.
VatSplit splitVat(std::string_view total, int rateItem);

}  // namespace kvelbor
