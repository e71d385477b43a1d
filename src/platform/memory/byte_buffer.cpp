/*
 * Takes a ByteBuffer's bytes from huge-page blocks at kLargeBlockBytes or more and from the heap
 * below that. The deleter is given the same size and returns them the same way.
 */
#include "platform/memory/byte_buffer.h"

#include <algorithm>

#include "platform/memory/large_block_allocator.h"

namespace kvelbor::platform {

ByteBuffer::ByteBuffer(std::size_t size)
    : bytes_(static_cast<char*>(size >= kLargeBlockBytes ? allocateLargeBlock(size) : ::operator new(std::max<std::size_t>(size, 1))),
             ByteBufferRelease{size}),
      size_(size) {}

// Only size_ drops. The deleter keeps the size the bytes were taken with, so the bytes are freed
// by the path they came from.
void ByteBuffer::shrink(std::size_t size) { size_ = std::min(size, size_); }

void ByteBufferRelease::operator()(char* bytes) const noexcept {
  if (capacity >= kLargeBlockBytes)
    freeLargeBlock(bytes, capacity);
  else
    ::operator delete(bytes);
}

}  // namespace kvelbor::platform
