#include "reports/vat_split.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/errors.h"

namespace kvelbor {
namespace {

TEST(VatSplit, PriceVatAndTotalRoundedToHundredths) {
  const struct {
    const char* total;
    int rateItem;
    const char* price;
    const char* vat;
    const char* rounded;
  } cases[] = {
      {"1000", 0, "952,38", "47,62", "1000"},
      {"1000", 1, "840,34", "159,66", "1000"},
      {"1000", 2, "819,67", "180,33", "1000"},
      {"150", 0, "142,86", "7,14", "150"},
      {"150", 1, "126,05", "23,95", "150"},
      {"150", 2, "122,95", "27,05", "150"},
      // The record's text as it is: a trailing zero, no decimals at all.
      {"150,50", 1, "126,47", "24,03", "150,5"},
      {"0", 1, "0", "0", "0"},
      // Halves go to the even hundredth: 0,005 and 0,015 of VAT; the total
      // 0,105 and 0,315 likewise.
      {"0,105", 0, "0,1", "0", "0,1"},
      {"0,315", 0, "0,3", "0,02", "0,32"},
      // A VAT below half a heller.
      {"0,07", 0, "0,07", "0", "0,07"},
      // More decimals than hellers: price and VAT miss the rounded total.
      {"0,0051", 0, "0", "0", "0,01"},
      {"1,01", 1, "0,85", "0,16", "1,01"},
      {"-119", 1, "-100", "-19", "-119"},
      {"99999999,99", 2, "81967213,11", "18032786,88", "99999999,99"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << " at item " << c.rateItem);
    const VatSplit split = splitVat(c.total, c.rateItem);
    EXPECT_EQ(split.priceWithoutVat, c.price);
    EXPECT_EQ(split.vat, c.vat);
    EXPECT_EQ(split.total, c.rounded);
  }
}

TEST(VatSplit, ABadTotalOrRateGivesNoSplit) {
  for (const char* total : {"", "abc", "1,2,3"})
    EXPECT_THROW(splitVat(total, 1), platform::ConversionError) << '"' << total << '"';
  EXPECT_THROW(splitVat("100", -1), std::out_of_range);
  EXPECT_THROW(splitVat("100", 3), std::out_of_range);
}

TEST(VatSplit, RateListAndReportLines) {
  const auto rates = vatRates();
  ASSERT_EQ(rates.size(), 3u);
  EXPECT_EQ(rates[0].item, "  5 %");
  EXPECT_EQ(rates[0].reportLine, "+ ...5...% DPH");
  EXPECT_EQ(rates[1].item, "19 %");
  EXPECT_EQ(rates[1].reportLine, "+ ..19..% DPH");
  EXPECT_EQ(rates[2].item, "22 %");
  EXPECT_EQ(rates[2].reportLine, "+ ..22..% DPH");
}

}  // namespace
}  // namespace kvelbor
