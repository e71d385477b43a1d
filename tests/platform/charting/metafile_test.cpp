#include "platform/charting/metafile.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kvelbor::platform::charting {
namespace {

std::uint32_t word(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8;
}
std::uint32_t dword(const std::string& bytes, std::size_t at) { return word(bytes, at) | word(bytes, at + 2) << 16; }

TEST(PlaceableMetafile, HeaderStretchDibAndEndRecord) {
  // Two pixels side by side on one row: red, then blue.
  RasterImage image = RasterImage::filled(2, 1, {255, 0, 0});
  image.rgb[3] = 0;
  image.rgb[5] = 255;
  const std::string wmf = placeableMetafile(image);

  // The placeable header: key, bounding box 0,0 - 2,1 at 96 units an inch,
  // and the XOR of its first ten words.
  EXPECT_EQ(wmf.substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4));
  EXPECT_EQ(word(wmf, 6), 0u);
  EXPECT_EQ(word(wmf, 8), 0u);
  EXPECT_EQ(word(wmf, 10), 2u);
  EXPECT_EQ(word(wmf, 12), 1u);
  EXPECT_EQ(word(wmf, 14), 96u);
  std::uint32_t checksum = 0;
  for (std::size_t at = 0; at < 20; at += 2) checksum ^= word(wmf, at);
  EXPECT_EQ(word(wmf, 20), checksum);

  // The metafile header: in memory, 9 words, version 3, its size in words.
  EXPECT_EQ(word(wmf, 22), 1u);
  EXPECT_EQ(word(wmf, 24), 9u);
  EXPECT_EQ(word(wmf, 26), 0x0300u);
  EXPECT_EQ(dword(wmf, 28) * 2, wmf.size() - 22);

  // One StretchDIB record copying the 2 x 1 picture, then the end record.
  const std::size_t record = 40;
  EXPECT_EQ(word(wmf, record + 4), 0x0F43u);
  EXPECT_EQ(dword(wmf, record + 6), 0x00CC0020u);
  EXPECT_EQ(word(wmf, record + 12), 1u);  // source height
  EXPECT_EQ(word(wmf, record + 14), 2u);  // source width
  const std::size_t dib = record + 28;
  EXPECT_EQ(dword(wmf, dib), 40u);
  EXPECT_EQ(word(wmf, dib + 14), 24u);
  // The row as blue-green-red triples, padded to eight bytes.
  EXPECT_EQ(wmf.substr(dib + 40, 8), std::string("\x00\x00\xFF\xFF\x00\x00\x00\x00", 8));
  EXPECT_EQ(dword(wmf, record) * 2, 28 + 40 + 8);
  EXPECT_EQ(wmf.substr(wmf.size() - 6), std::string("\x03\x00\x00\x00\x00\x00", 6));
}

}  // namespace
}  // namespace kvelbor::platform::charting
