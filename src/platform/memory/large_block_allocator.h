#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace kvelbor::platform {

// Blocks of 4 MiB and more (the cells of a large journal) come straight from
// the system in huge pages where it offers them, so that filling them costs
// a few hundred page faults instead of thousands; smaller ones come from the
// ordinary heap.
void* allocateLargeBlock(std::size_t bytes);
void freeLargeBlock(void* block, std::size_t bytes) noexcept;
inline constexpr std::size_t kLargeBlockBytes = std::size_t{4} << 20;
// Has the system provide the pages of a large block now, several threads
// at a time, for a block that is about to be filled. Nothing for smaller
// blocks; only advice where the system cannot.
void prepareLargeBlock(void* block, std::size_t bytes);

// An allocator for elements whose all-zero bytes are their empty value:
// large blocks come from allocateLargeBlock, smaller ones from the heap.
// Every block it gives is all zero (large ones come so from the system,
// small ones are cleared), and elements made without a value are left as
// the bytes are, so a fresh block is never cleared twice. A container using
// it must clear the elements it drops before it reuses their place.
template <typename T>
struct ZeroedBlockAllocator {
  using value_type = T;

  ZeroedBlockAllocator() = default;
  template <typename U>
  ZeroedBlockAllocator(const ZeroedBlockAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = n * sizeof(T);
    if (bytes >= kLargeBlockBytes) return static_cast<T*>(allocateLargeBlock(bytes));
    T* block = std::allocator<T>().allocate(n);
    std::memset(static_cast<void*>(block), 0, bytes);
    return block;
  }
  void deallocate(T* p, std::size_t n) noexcept {
    const std::size_t bytes = n * sizeof(T);
    if (bytes >= kLargeBlockBytes)
      freeLargeBlock(p, bytes);
    else
      std::allocator<T>().deallocate(p, n);
  }

  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }

  template <typename U>
  bool operator==(const ZeroedBlockAllocator<U>&) const noexcept { return true; }
};

}  // namespace kvelbor::platform
