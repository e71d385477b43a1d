#include "platform/memory/large_block_allocator.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

namespace kvelbor::platform {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kPreparingThreads = 4;

std::size_t rounded(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

}  // namespace

void* allocateLargeBlock(std::size_t bytes) {
  // Huge pages need a block on a huge-page boundary: a larger mapping is
  // made and trimmed to the aligned part.
  const std::size_t size = rounded(bytes);
  void* mapped = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
  if (aligned > start) munmap(mapped, aligned - start);
  if (const std::size_t tail = start + size + kHugePage - (aligned + size); tail > 0)
    munmap(reinterpret_cast<void*>(aligned + size), tail);
  void* block = reinterpret_cast<void*>(aligned);
  // Only advice: a system without huge pages hands out ordinary ones.
  madvise(block, size, MADV_HUGEPAGE);
  return block;
}

void prepareLargeBlock(void* block, std::size_t bytes) {
  if (bytes < kLargeBlockBytes) return;
  // Each thread takes its own run of huge pages.
  const std::size_t size = rounded(bytes);
  const std::size_t pages = size / kHugePage;
  const std::size_t threads = std::min<std::size_t>({kPreparingThreads, pages, std::max(1u, std::thread::hardware_concurrency())});
  const std::size_t perThread = (pages + threads - 1) / threads * kHugePage;
  const auto prepare = [block, size, perThread](std::size_t part) {
    const std::size_t first = part * perThread;
    if (first < size) madvise(static_cast<char*>(block) + first, std::min(perThread, size - first), MADV_POPULATE_WRITE);
  };
  std::vector<std::jthread> helpers;
  try {
    for (std::size_t part = 1; part < threads; ++part) helpers.emplace_back(prepare, part);
  } catch (const std::system_error&) {
    // Without more threads the pages come as they are first written.
  }
  prepare(0);
}

void freeLargeBlock(void* block, std::size_t bytes) noexcept { munmap(block, rounded(bytes)); }

}  // namespace kvelbor::platform
