#pragma once

#include <cstddef>

namespace kvelbor::testing {

// The heap the calling thread takes while one of these lives, counted by
// this test program's operator new and delete (heap_use.cpp): what a step
// holds at its end and the most it held at once on the way. One at a time.
class HeapUse {
 public:
  HeapUse();
  ~HeapUse();
  HeapUse(const HeapUse&) = delete;
  HeapUse& operator=(const HeapUse&) = delete;

  // Bytes taken and not given back since the start.
  std::ptrdiff_t held() const;
  // The most bytes held at once beyond those of the start.
  std::ptrdiff_t peak() const;
};

}  // namespace kvelbor::testing
