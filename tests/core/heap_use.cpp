#include "core/heap_use.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace kvelbor::testing {
namespace {

// The count of the thread that measures; the others are never counted.
struct Count {
  bool on = false;
  std::ptrdiff_t held = 0;
  std::ptrdiff_t peak = 0;
};
thread_local Count count;

}  // namespace

HeapUse::HeapUse() { count = {true, 0, 0}; }
HeapUse::~HeapUse() { count.on = false; }
std::ptrdiff_t HeapUse::held() const { return count.held; }
std::ptrdiff_t HeapUse::peak() const { return count.peak; }

}  // namespace kvelbor::testing

// The C++ library's other forms (arrays, sizes, no-throw) come here.
void* operator new(std::size_t bytes) {
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (!block) throw std::bad_alloc();
  auto& count = kvelbor::testing::count;
  if (count.on) {
    count.held += static_cast<std::ptrdiff_t>(::malloc_usable_size(block));
    count.peak = std::max(count.peak, count.held);
  }
  return block;
}

void operator delete(void* block) noexcept {
  if (!block) return;
  auto& count = kvelbor::testing::count;
  if (count.on) count.held -= static_cast<std::ptrdiff_t>(::malloc_usable_size(block));
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
