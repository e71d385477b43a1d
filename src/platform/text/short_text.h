#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kvelbor::platform {

// Texts of at most 15 bytes that lie where 16 bytes can be read (inside a
// grid cell, or well before the end of a file's bytes) are handled as one
// block of 16 bytes: no loop and no call per text.
inline constexpr std::size_t kShortTextBytes = 15;
inline constexpr std::size_t kShortTextBlock = 16;

// True when none of the first `length` (at most 15) bytes at `block` has its
// high bit set.
inline bool shortTextIsAscii(const char* block, std::size_t length) {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  std::memcpy(&low, block, sizeof low);
  std::memcpy(&high, block + sizeof low, sizeof high);
  const std::uint64_t lowMask = length >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * length)) - 1;
  const std::uint64_t highMask = length <= 8 ? 0 : (std::uint64_t{1} << (8 * (length - 8))) - 1;
  return (((low & lowMask) | (high & highMask)) & 0x8080808080808080ull) == 0;
}

}  // namespace kvelbor::platform
