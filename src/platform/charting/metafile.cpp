/*
 * Writes a RasterImage as a placeable Windows metafile: LittleEndian collects the bytes,
 * deviceIndependentBitmap turns the top-down RGB pixels into a bottom-up 24-bit bitmap, and
 * placeableMetafile wraps it in the headers, one StretchDIB record and the end record, sizing them
 * from the bitmap's length.
 */
#include "platform/charting/metafile.h"

#include "platform/errors.h"

namespace kvelbor::platform::charting {

namespace {

constexpr std::uint16_t kUnitsPerInch = 96;
constexpr std::uint16_t kStretchDib = 0x0F43;
constexpr std::uint32_t kSourceCopy = 0x00CC0020;

class LittleEndian {
 public:
  // Writes only the low 16 bits of v, low byte first.
  void u16(std::uint32_t v) {
    bytes_.push_back(static_cast<char>(v & 0xFF));
    bytes_.push_back(static_cast<char>((v >> 8) & 0xFF));
  }
  void u32(std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  }
  void raw(const std::string& more) { bytes_ += more; }
  std::string& bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// The picture as a device-independent bitmap: the 40-byte info header and
// 24-bit rows from the bottom, each padded to four bytes.
std::string deviceIndependentBitmap(const RasterImage& image) {
  // Three bytes a pixel rounded up to a multiple of four: a width of 5 gives 15 bytes, stored as
  // 16.
  const auto rowBytes = static_cast<std::uint32_t>((image.width * 3 + 3) / 4 * 4);
  LittleEndian out;
  out.u32(40);
  out.u32(static_cast<std::uint32_t>(image.width));
  out.u32(static_cast<std::uint32_t>(image.height));
  out.u16(1);   // planes
  out.u16(24);  // bits a pixel
  out.u32(0);   // no compression
  out.u32(rowBytes * static_cast<std::uint32_t>(image.height));
  out.u32(3780);  // 96 dpi in pixels a metre
  out.u32(3780);
  out.u32(0);
  out.u32(0);
  std::string& bytes = out.bytes();
  for (int y = image.height - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < image.width; ++x) {
      const Rgb p = image.pixel(x, y);
      // Blue, green, red: the reverse of RasterImage's order.
      row += static_cast<char>(p.b);
      row += static_cast<char>(p.g);
      row += static_cast<char>(p.r);
    }
    row.resize(rowBytes, '\0');
    bytes += row;
  }
  return bytes;
}

}  // namespace

RasterImage RasterImage::filled(int width, int height, Rgb colour) {
  RasterImage image{width, height, {}};
  image.rgb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (int i = 0; i < width * height; ++i) {
    image.rgb.push_back(colour.r);
    image.rgb.push_back(colour.g);
    image.rgb.push_back(colour.b);
  }
  return image;
}

Rgb RasterImage::pixel(int x, int y) const {
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
  // Outside the picture, or past the end of a short rgb vector, a default Rgb is returned instead
  // of a read out of range.
  if (x < 0 || y < 0 || x >= width || y >= height || at + 2 >= rgb.size()) return {};
  return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

std::string placeableMetafile(const RasterImage& image) {
  if (image.width < 0 || image.height < 0 || image.width > 32767 || image.height > 32767)
    throw PlatformError("Obrázek je pro metasoubor příliš velký.");
  const std::string dib = deviceIndependentBitmap(image);
  const auto w = static_cast<std::uint16_t>(image.width);
  const auto h = static_cast<std::uint16_t>(image.height);

  // The placeable header; its checksum is the XOR of its first ten words.
  const std::uint16_t words[10] = {0xCDD7, 0x9AC6, 0, 0, 0, w, h, kUnitsPerInch, 0, 0};
  std::uint16_t checksum = 0;
  for (std::uint16_t word : words) checksum ^= word;
  LittleEndian out;
  for (std::uint16_t word : words) out.u16(word);
  out.u16(checksum);

  // The record in words: its size (two words) and function, the raster operation, the colour
  // usage, eight parameters and the bitmap, whose byte length is even because every row is padded
  // to four bytes.
  const std::uint32_t stretchWords = static_cast<std::uint32_t>(3 + 2 + 1 + 8 + dib.size() / 2);
  const std::uint32_t endWords = 3;
  out.u16(1);       // in memory
  out.u16(9);       // header words
  out.u16(0x0300);  // version
  // The whole metafile in words: the nine-word header, the one picture record and the three-word
  // end record.
  out.u32(9 + stretchWords + endWords);
  out.u16(0);  // objects
  out.u32(stretchWords);
  out.u16(0);

  out.u32(stretchWords);
  out.u16(kStretchDib);
  out.u32(kSourceCopy);
  out.u16(0);  // RGB colours
  // Source and destination as height, width and a zero origin alike, so the picture is drawn at
  // its own size.
  for (std::uint16_t v : {h, w, std::uint16_t{0}, std::uint16_t{0}, h, w, std::uint16_t{0}, std::uint16_t{0}}) out.u16(v);
  out.raw(dib);

  out.u32(endWords);
  out.u16(0);
  return std::move(out.bytes());
}

}  // namespace kvelbor::platform::charting
