/*
 * Checks the setting-value predicates, which match the whole text exactly. Each switch check takes
 * only "0" or "1", and the item-count check takes only a single digit from 3 to 8. The sort-code
 * check accepts, per journal, only the codes listed for that journal.
 */
#include "journal/settings_values.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvelbor {
namespace {

TEST(SettingsValues, VariantSwitchesTakeOnlyTheirValues) {
  for (const char* ok : {"0", "1"}) EXPECT_TRUE(isVatPayerValue(ok)) << ok;
  // A leading zero or a leading space rejects the value, so the match is on the text and not on
  // the number it reads as.
  for (const char* bad : {"", "2", "01", "ano", " 1"}) EXPECT_FALSE(isVatPayerValue(bad)) << bad;
  EXPECT_TRUE(isTaxBaseItem("0"));
  EXPECT_TRUE(isTaxBaseItem("1"));
  for (const char* bad : {"-1", "2", "01", ""}) EXPECT_FALSE(isTaxBaseItem(bad)) << bad;
  for (const char* ok : {"3", "4", "5", "6", "7", "8"}) EXPECT_TRUE(isItemCountValue(ok)) << ok;
  // "3.0" fails as well, so a value that reads as a number still has to be written as the bare
  // digit.
  for (const char* bad : {"", "2", "9", "03", "3.0", "x"}) EXPECT_FALSE(isItemCountValue(bad)) << bad;
}

TEST(SettingsValues, SortCodesBelongToTheirJournal) {
  const struct {
    Journal journal;
    std::vector<const char*> valid;    // codes that sort this journal
    std::vector<const char*> invalid;  // codes of other journals or of none
  } cases[] = {
      {Journal::NonPayerTaxBase, {"0", "1", "2", "3", "7", "12"}, {"13", "16", "17", "18"}},
      {Journal::NonPayerNonTax, {"0", "2", "13", "14", "15", "16"}, {"3", "12", "17", "18"}},
      {Journal::PayerTaxBase, {"0", "2", "3", "12", "17", "18"}, {"13", "16", "19"}},
      {Journal::PayerNonTax, {"0", "2", "3", "12", "17"}, {"13", "16", "18"}},
  };
  for (const auto& c : cases) {
    // The journal's enum value labels any failure, so a failing table row can be told from the
    // others.
    SCOPED_TRACE(static_cast<int>(c.journal));
    for (const char* code : c.valid) EXPECT_TRUE(isSortCode(c.journal, code)) << code;
    for (const char* code : c.invalid) EXPECT_FALSE(isSortCode(c.journal, code)) << code;
    for (const char* code : {"", "-1", "03", "x"}) EXPECT_FALSE(isSortCode(c.journal, code)) << code;
  }
}

}  // namespace
}  // namespace kvelbor
