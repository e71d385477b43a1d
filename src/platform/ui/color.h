#pragma once

#include <cstdint>

namespace kvelbor::platform {

// A colour as the settings files store it: a signed 32-bit number, kept bit for bit.
// RGB values are 0x00BBGGRR (red in the low byte); system colours are
// 0x80000000 | index and read negative.
using Color = std::int32_t;

constexpr Color systemColor(int index) {
  return static_cast<Color>(0x80000000u | static_cast<std::uint32_t>(index));
}

inline constexpr Color clBlack = 0x000000;
inline constexpr Color clMaroon = 0x000080;
inline constexpr Color clGreen = 0x008000;
inline constexpr Color clOlive = 0x008080;
inline constexpr Color clNavy = 0x800000;
inline constexpr Color clPurple = 0x800080;
inline constexpr Color clTeal = 0x808000;
inline constexpr Color clGray = 0x808080;
inline constexpr Color clSilver = 0xC0C0C0;
inline constexpr Color clRed = 0x0000FF;
inline constexpr Color clLime = 0x00FF00;
inline constexpr Color clYellow = 0x00FFFF;
inline constexpr Color clBlue = 0xFF0000;
inline constexpr Color clFuchsia = 0xFF00FF;
inline constexpr Color clAqua = 0xFFFF00;
inline constexpr Color clWhite = 0xFFFFFF;

inline constexpr Color clScrollBar = systemColor(0);
inline constexpr Color clInactiveCaption = systemColor(3);
inline constexpr Color clWindow = systemColor(5);
inline constexpr Color clWindowText = systemColor(8);
inline constexpr Color clActiveBorder = systemColor(10);
inline constexpr Color clInactiveBorder = systemColor(11);
inline constexpr Color clHighlight = systemColor(13);
inline constexpr Color clHighlightText = systemColor(14);
inline constexpr Color clBtnFace = systemColor(15);
inline constexpr Color clBtnText = systemColor(18);
inline constexpr Color clInfoBk = systemColor(24);

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// What a colour draws as: RGB values by their bytes, system colours through a
// fixed table. A value with the top bit set and a low byte 0..30 is the system
// colour of that index; any other value draws as its low 24 bits.
Rgb resolveColor(Color c);

}  // namespace kvelbor::platform
