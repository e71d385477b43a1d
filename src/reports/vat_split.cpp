#include "reports/vat_split.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "platform/text/decimal.h"

namespace kvelbor {

namespace {

constexpr std::array<VatRate, 3> kVatRates = {{
    {5, "  5 %", "+ ...5...% DPH"},
    {19, "19 %", "+ ..19..% DPH"},
    {22, "22 %", "+ ..22..% DPH"},
}};

}  // namespace

std::span<const VatRate> vatRates() { return kVatRates; }

VatSplit splitVat(std::string_view total, int rateItem) {
  if (rateItem < 0 || rateItem >= static_cast<int>(kVatRates.size()))
    throw std::out_of_range("VAT rate item outside the rate list");
  const auto rate = static_cast<long double>(kVatRates[static_cast<std::size_t>(rateItem)].percent);

  const platform::Decimal whole = platform::parseAmount(total);
  // Divided first, then multiplied, as the VAT has always been computed here.
  const long double vat = whole.toLongDouble() / (100.0L + rate) * rate;
  // The price comes from the VAT as written (15 significant digits), before
  // either is rounded.
  const platform::Decimal vatAsWritten = platform::parseAmount(platform::formatAmount(vat));

  return VatSplit{
      platform::formatAmount((whole - vatAsWritten).roundedTo(2)),
      platform::formatAmount(platform::Decimal::fromLongDouble(vat, 2)),
      platform::formatAmount(whole.roundedTo(2)),
  };
}

}  // namespace kvelbor
