/*
 * ValueWriter appends each integer as a width tag plus little-endian bytes, and each text as a
 * length byte plus encoded bytes. ValueReader reads them back through take(), which hands out
 * views of the bytes in hand and calls refill() when too few remain. A reader built on a source
 * starts with nothing in hand, so its first take() fills the window. consumed_ plus pos_ is the
 * position in the stream, and total_ bounds every read.
 */
#include "platform/io/value_stream.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/errors.h"
#include "platform/text/cp1250.h"

namespace kvelbor::platform {

namespace {

enum Tag : std::uint8_t { kInt8 = 2, kInt16 = 3, kInt32 = 4 };

constexpr std::size_t kMaxTextBytes = 255;

}  // namespace

void ValueWriter::writeInteger(std::int32_t value) {
  const auto raw = static_cast<std::uint32_t>(value);
  int width = 4;
  // The narrowest range that holds the value wins: 200 is outside int8 but inside int16, so it
  // becomes tag 3 followed by 0xC8 0x00.
  if (value >= std::numeric_limits<std::int8_t>::min() && value <= std::numeric_limits<std::int8_t>::max()) {
    bytes_.push_back(static_cast<char>(kInt8));
    width = 1;
  } else if (value >= std::numeric_limits<std::int16_t>::min() &&
             value <= std::numeric_limits<std::int16_t>::max()) {
    bytes_.push_back(static_cast<char>(kInt16));
    width = 2;
  } else {
    bytes_.push_back(static_cast<char>(kInt32));
  }
  // raw holds the two's-complement bits, so -2 as int8 is written as the single byte 0xFE, low
  // byte first.
  for (int i = 0; i < width; ++i) bytes_.push_back(static_cast<char>((raw >> (8 * i)) & 0xFF));
}

char* ValueWriter::writeStrAt(std::string_view utf8, char* out) {
  // Plain ASCII, the usual case, is copied as it stands.
  if (utf8.size() <= kMaxTextBytes && isAscii(utf8)) {
    *out = static_cast<char>(utf8.size());
    std::memcpy(out + 1, utf8.data(), utf8.size());
    return out + 1 + utf8.size();
  }
  char* end = writeCp1250(utf8, kMaxTextBytes, out + 1);
  *out = static_cast<char>(end - out - 1);
  return end;
}

void ValueWriter::writeStr(std::string_view utf8) {
  // 256 bytes cover the length byte plus at most 255 text bytes.
  std::array<char, kMaxStrBytes> text;
  const char* end = writeStrAt(utf8, text.data());
  bytes_.append(text.data(), static_cast<std::size_t>(end - text.data()));
}

std::string ValueWriter::takeBytes() { return std::exchange(bytes_, std::string()); }

// bytes_ starts empty, so the first read goes through refill().
ValueReader::ValueReader(std::uint64_t total, Source source, std::size_t window)
    : bytes_(), total_(total), source_(std::move(source)), window_(std::max<std::size_t>(window, 512)) {}

void ValueReader::refill(std::size_t count) {
  // A request longer than the rest of the stream, or than the window, could never be met.
  if (!source_ || count > bytesLeft() || count > window_.size()) throwReadError();
  // The bytes not yet read move to the front and the window fills up behind them.
  const std::size_t kept = bytes_.size() - pos_;
  if (kept > 0) std::memmove(window_.data(), bytes_.data() + pos_, kept);
  consumed_ += pos_;
  // The source is never asked for bytes past total_.
  const std::uint64_t wanted = std::min<std::uint64_t>(window_.size(), total_ - consumed_);
  std::size_t filled = kept;
  while (filled < wanted) {
    const std::size_t got = source_(window_.data() + filled, static_cast<std::size_t>(wanted) - filled);
    if (got == 0) break;
    filled += got;
  }
  bytes_ = std::string_view(window_.data(), filled);
  pos_ = 0;
  // A source that ends early is a short stream.
  if (count > filled) throwReadError();
}

std::string_view ValueReader::readRest(ByteBuffer& storage) {
  const std::uint64_t left = bytesLeft();
  const std::size_t inHand = bytes_.size() - pos_;
  std::string_view rest;
  // When every remaining byte is already in hand, a view is returned without copying.
  if (left == inHand) {
    rest = bytes_.substr(pos_);
  } else {
    if (!source_ || left > bytes_.max_size()) throwReadError();
    const auto size = static_cast<std::size_t>(left);
    storage = ByteBuffer(size);
    std::memcpy(storage.data(), bytes_.data() + pos_, inHand);
    std::size_t filled = inHand;
    while (filled < size) {
      const std::size_t got = source_(storage.data() + filled, size - filled);
      // A source that ends early is a short stream.
      if (got == 0) throwReadError();
      filled += got;
    }
    rest = storage.view();
  }
  // Marking the whole stream consumed makes bytesLeft() zero.
  consumed_ = total_;
  bytes_ = {};
  pos_ = 0;
  return rest;
}

void ValueReader::throwReadError() { throw StreamReadError(std::string(kStreamReadErrorText)); }

std::int32_t ValueReader::readInteger() {
  const auto tag = static_cast<std::uint8_t>(take(1)[0]);
  std::size_t width = 0;
  switch (tag) {
    case kInt8: width = 1; break;
    case kInt16: width = 2; break;
    case kInt32: width = 4; break;
    default: throwReadError();
  }
  const std::string_view raw = take(width);
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(raw[i])) << (8 * i);
  // Sign extension from the stored width.
  const std::uint32_t signBit = 1u << (8 * width - 1);
  // With width 1, 0xFE has sign bit 0x80 set, so the mask ~0xFF gives 0xFFFFFFFE, which is -2.
  if (width < 4 && (value & signBit) != 0) value |= ~((signBit << 1) - 1);
  return static_cast<std::int32_t>(value);
}

std::string ValueReader::readStr() { return fromCp1250(readRawStr()); }

void ValueReader::checkCellCount(std::int32_t columns, std::int32_t rows) const {
  if (columns < 0 || rows < 0) throwReadError();
  // The product is taken in 64 bits, as 70000 × 70000 would overflow 32.
  if (static_cast<std::uint64_t>(columns) * static_cast<std::uint64_t>(rows) > bytesLeft()) throwReadError();
}

}  // namespace kvelbor::platform
