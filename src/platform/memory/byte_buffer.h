#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace kvelbor::platform {

// Gives a ByteBuffer's bytes back the way they were taken.
struct ByteBufferRelease {
  std::size_t capacity;
  void operator()(char* bytes) const noexcept;
};

// The bytes of a whole file on their way to or from the disk: sized once and
// not cleared first, as the writer fills them anyway; a large buffer lies in
// huge pages (see allocateLargeBlock).
class ByteBuffer {
 public:
  ByteBuffer() = default;
  // `size` bytes whose contents are undefined until written.
  explicit ByteBuffer(std::size_t size);

  char* data() { return bytes_.get(); }
  const char* data() const { return bytes_.get(); }
  std::size_t size() const { return size_; }
  // Keeps the first `size` bytes (no more than there are).
  void shrink(std::size_t size);

  std::string_view view() const { return {bytes_.get(), size_}; }
  operator std::string_view() const { return view(); }
  friend bool operator==(const ByteBuffer& a, std::string_view b) { return a.view() == b; }

 private:
  std::unique_ptr<char[], ByteBufferRelease> bytes_;
  std::size_t size_ = 0;
};

}  // namespace kvelbor::platform
