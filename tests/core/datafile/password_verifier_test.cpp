/*
 * Checks that a password verifier is the Windows-1250 code sum of the password placed between
 * fixed head and tail markers. Matching compares only that sum, so different texts with equal sums
 * match. A stored verifier with other markers is accepted only when it has a number between
 * markers of the expected length.
 */
#include "datafile/password_verifier.h"

#include <gtest/gtest.h>

#include <string>

namespace kvelbor {
namespace {

TEST(PasswordVerifier, SumsTheWindows1250CodesOfThePassword) {
  struct Case {
    const char* password;
    std::int32_t sum;
  };
  // The empty password sums to 0 and still yields a full verifier.
  const Case cases[] = {
      {"", 0},
      {"a", 97},
      {"abc", 294},
      {"Heslo1", 72 + 101 + 115 + 108 + 111 + 49},
      // č = 0xE8, ř = 0xF8, Ž = 0x8E, ů = 0xF9 in Windows-1250.
      {"čř", 0xE8 + 0xF8},
      {"Žluťoučký kůň", 0x8E + 'l' + 'u' + 0x9D + 'o' + 'u' + 0xE8 + 'k' + 0xFD + ' ' + 'k' + 0xF9 + 0xF2},
      // A character the code page lacks counts as "?".
      {"€€", 0x80 + 0x80},
      {"中", '?'},
  };
  for (const Case& c : cases) {
    // Both verifiers put the same decimal sum between their own head and tail.
    EXPECT_EQ(sumOfCharCodes(c.password), c.sum) << c.password;
    EXPECT_EQ(fileVerifier(c.password),
              std::string(kFileVerifierHead) + std::to_string(c.sum) + std::string(kFileVerifierTail))
        << c.password;
    EXPECT_EQ(programVerifier(c.password),
              std::string(kProgramVerifierHead) + std::to_string(c.sum) + std::string(kProgramVerifierTail))
        << c.password;
  }
}

TEST(PasswordVerifier, AnyTextWithTheSameSumMatches) {
  const std::string stored = fileVerifier("Heslo");
  EXPECT_TRUE(fileVerifierMatches(stored, "Heslo"));
  EXPECT_TRUE(fileVerifierMatches(stored, "olseH"));
  // Swapping the case between two letters keeps the sum.
  EXPECT_TRUE(fileVerifierMatches(stored, "hEslo"));
  EXPECT_FALSE(fileVerifierMatches(stored, "heslo"));
  EXPECT_FALSE(fileVerifierMatches(stored, ""));
  EXPECT_TRUE(fileVerifierMatches(fileVerifier(""), ""));
  EXPECT_FALSE(fileVerifierMatches(fileVerifier(""), "a"));
  EXPECT_TRUE(programVerifierMatches(programVerifier("řeřicha"), "řeřicha"));
  EXPECT_FALSE(programVerifierMatches(programVerifier("řeřicha"), "rericha"));
}

TEST(PasswordVerifier, AStoredVerifierWithOtherMarkersIsComparedByItsNumber) {
  // The test expects the file markers to span 26 characters and the program markers 28. "0500" is
  // read as 500.
  const std::string foreignFile = std::string(26, 'x') + "500" + std::string(26, 'y');
  const std::string foreignProgram = std::string(28, '#') + "0500" + std::string(28, '!');
  // The code of d is 100.
  const std::string sum500 = "ddddd";  // 5 × 100
  EXPECT_TRUE(fileVerifierMatches(foreignFile, sum500));
  EXPECT_FALSE(fileVerifierMatches(foreignFile, "dddde"));
  EXPECT_TRUE(programVerifierMatches(foreignProgram, sum500));
  // Anything else must equal our verifier: no number between the markers, or
  // markers of the other length.
  EXPECT_FALSE(fileVerifierMatches(std::string(52, 'x'), ""));
  EXPECT_FALSE(fileVerifierMatches("garbage", "garbage"));
  // Each verifier fails when it is checked as the other kind, because the marker lengths differ.
  EXPECT_FALSE(fileVerifierMatches(programVerifier(sum500), sum500));
  EXPECT_FALSE(programVerifierMatches(fileVerifier(sum500), sum500));
}

}  // namespace
}  // namespace kvelbor
