/*
 * Checks the mnemonic found in a caption: the lower-cased character after a lone ampersand. A
 * doubled ampersand is literal, and a trailing ampersand gives none.
 */
#include "platform/ui/mnemonic.h"

#include <gtest/gtest.h>

namespace kvelbor::platform {
namespace {

TEST(Mnemonic, TheCharacterAfterASingleAmpersand) {
  struct Case {
    const char* caption;
    char32_t expected;
  };
  const Case cases[] = {
      {"&Vybrat", U'v'}, {"Zru&šit", U'š'}, {"Tisk && náhled", 0}, {"A && &B", U'b'},
      {"Bez klávesy", 0}, {"Konec&", 0},    {"&&&x", U'x'},
  };
  for (const Case& c : cases) EXPECT_EQ(mnemonicOf(c.caption), c.expected) << c.caption;
}

}  // namespace
}  // namespace kvelbor::platform
