#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace kvelbor::platform {

// Blocks of 4 MiB and more (the cells of a large journal) come straight from
// the system in huge pages where it offers them, so that filling them costs
// a few hundred page faults instead of thousands; smaller ones come from the
// ordinary heap.
void* allocateLargeBlock(std::size_t bytes);
void freeLargeBlock(void* block, std::size_t bytes) noexcept;
inline constexpr std::size_t kLargeBlockBytes = std::size_t{4} << 20;

template <typename T>
struct LargeBlockAllocator {
  using value_type = T;

  LargeBlockAllocator() = default;
  template <typename U>
  LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = n * sizeof(T);
    if (bytes >= kLargeBlockBytes) return static_cast<T*>(allocateLargeBlock(bytes));
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    const std::size_t bytes = n * sizeof(T);
    if (bytes >= kLargeBlockBytes)
      freeLargeBlock(p, bytes);
    else
      std::allocator<T>().deallocate(p, n);
  }

  template <typename U>
  bool operator==(const LargeBlockAllocator<U>&) const noexcept { return true; }
};

}  // namespace kvelbor::platform
