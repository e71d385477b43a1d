/*
 * Checks conversion between UTF-8 text and Windows-1250 bytes: known encodings, the round trip of
 * the Czech letters and of all 256 byte values, and the question mark written for a character that
 * has no byte.
 */
#include "platform/text/cp1250.h"

#include <gtest/gtest.h>

#include <string>

namespace kvelbor::platform {
namespace {

TEST(Cp1250, EncodesTheDataFileExamples) {
  EXPECT_EQ(toCp1250("Přehled"), std::string("\x50\xF8\x65\x68\x6C\x65\x64"));
  EXPECT_EQ(toCp1250("Další nastavení"), std::string("Dal\x9A\xED nastaven\xED"));
}

TEST(Cp1250, EveryCzechLetterRoundTripsThroughItsByte) {
  const std::string letters = "áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ";
  const std::string bytes = toCp1250(letters);
  // The 30 letters take two UTF-8 bytes each but one byte each here, and cp1250Length must give
  // the same count as the converted size.
  EXPECT_EQ(bytes.size(), 30u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[3]), 0xE9);  // é
  EXPECT_EQ(static_cast<unsigned char>(bytes[8]), 0xF8);  // ř
  EXPECT_EQ(fromCp1250(bytes), letters);
  EXPECT_EQ(cp1250Length(letters), 30u);
}

TEST(Cp1250, AllBytesRoundTripIncludingTheUndefinedOnes) {
  std::string all;
  // Builds every byte value from 0 to 255 once, in order.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(toCp1250(fromCp1250(all)), all);
  // Bytes with no character in the code page map to the code point equal to the byte, so they also
  // come back unchanged.
  for (int b : {0x81, 0x83, 0x88, 0x90, 0x98})
    EXPECT_EQ(cp1250ToUnicode(static_cast<std::uint8_t>(b)), static_cast<char32_t>(b));
}

TEST(Cp1250, CharactersWithoutAByteBecomeQuestionMarks) {
  EXPECT_EQ(toCp1250("a€b"), std::string("a\x80" "b"));  // the euro sign has a byte
  EXPECT_EQ(toCp1250("a日b"), "a?b");
  EXPECT_EQ(toCp1250(std::string("a\xC3", 2)), "a?");  // cut UTF-8 sequence
  EXPECT_FALSE(representableInCp1250("日"));
  EXPECT_TRUE(representableInCp1250("Žluťoučký kůň"));
}

}  // namespace
}  // namespace kvelbor::platform
