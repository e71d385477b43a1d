#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memory/byte_buffer.h"

namespace kvelbor::platform {

// The binary value stream of the data file. Integers carry a one-byte tag
// that gives their width (2: int8, 3: int16, 4: int32, little-endian);
// texts are one length byte followed by at most 255 Windows-1250 bytes,
// without tag or terminator. There is no header and no trailer.

// The message of every StreamReadError the reader raises.
inline constexpr std::string_view kStreamReadErrorText =
    "Chyba při čtení souboru: soubor je neúplný nebo poškozený.";

class ValueWriter {
 public:
  // Writes the value in the narrowest tagged form that holds it.
  void writeInteger(std::int32_t value);
  // Writes a UTF-8 text as Windows-1250, cut to its first 255 bytes.
  void writeStr(std::string_view utf8);
  // The most bytes writeStr adds for one text.
  static constexpr std::size_t kMaxStrBytes = 256;
  // writeStr at a place of at least kMaxStrBytes bytes; returns the end of
  // what it wrote. For writers that keep their own buffer.
  static char* writeStrAt(std::string_view utf8, char* out);

  const std::string& bytes() const { return bytes_; }
  // Hands over the written bytes and leaves the writer empty.
  std::string takeBytes();

 private:
  std::string bytes_;
};

// Reads a value stream in place, or a long one (a file) part by part through
// a window of its bytes. Every read is checked against the end of the
// stream: a stream that is short or carries a wrong tag raises
// StreamReadError and is never read past its end.
class ValueReader {
 public:
  explicit ValueReader(std::string_view bytes) : bytes_(bytes), total_(bytes.size()) {}
  // Puts up to `room` further bytes of the stream at `into` and returns how
  // many; 0 at its end. It may throw.
  using Source = std::function<std::size_t(char* into, std::size_t room)>;
  // A stream of `total` bytes that `source` gives, read through a window of
  // `window` bytes (at least 512). A text or bytes a read returns stay valid
  // until the next read.
  ValueReader(std::uint64_t total, Source source, std::size_t window);

  std::int32_t readInteger();
  // The text as UTF-8.
  std::string readStr();
  // The text's Windows-1250 bytes as they are stored.
  std::string_view readRawStr() {
    const auto length = static_cast<std::uint8_t>(take(1)[0]);
    return take(length);
  }
  // The rest of the stream in one piece: a view of the bytes in hand when
  // they are all of it, else read whole into `storage`, which then holds
  // them. Afterwards the reader is at the end of the stream.
  std::string_view readRest(ByteBuffer& storage);

  std::uint64_t bytesLeft() const { return total_ - consumed_ - pos_; }
  bool atEnd() const { return bytesLeft() == 0; }
  // Checks stored counts before anything is sized by them: both must be
  // non-negative and columns × rows cells must fit into the bytes left, as
  // every cell takes at least one byte. Raises StreamReadError otherwise.
  void checkCellCount(std::int32_t columns, std::int32_t rows) const;

 private:
  std::string_view take(std::size_t count) {
    if (count > bytes_.size() - pos_) refill(count);
    const std::string_view part = bytes_.substr(pos_, count);
    pos_ += count;
    return part;
  }
  // Brings at least `count` bytes into the window, or throws.
  void refill(std::size_t count);
  [[noreturn]] static void throwReadError();

  std::string_view bytes_;  // the bytes in hand
  std::size_t pos_ = 0;     // the next one of them
  std::uint64_t total_ = 0;
  std::uint64_t consumed_ = 0;  // bytes of the stream before bytes_
  Source source_;
  std::vector<char> window_;
};

}  // namespace kvelbor::platform
