#pragma once

// Pictures of a chart as files: the rendered pixels, and the Windows
// metafile that carries them.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/color.h"

namespace kvelbor::platform::charting {

// A picture as rows of pixels from the top, three bytes (red, green, blue)
// a pixel.
struct RasterImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  // A picture of one colour.
  static RasterImage filled(int width, int height, Rgb colour);
  Rgb pixel(int x, int y) const;
};

// A placeable Windows metafile (the 22-byte header with the key D7 CD C6 9A,
// the metafile header, one StretchDIB record with the picture as a 24-bit
// bitmap, and the end record), 96 units an inch. Sides beyond 32767 pixels
// cannot be held and raise PlatformError.
std::string placeableMetafile(const RasterImage& image);

}  // namespace kvelbor::platform::charting
