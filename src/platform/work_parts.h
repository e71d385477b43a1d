#pragma once

// Work over many rows, split into parts that run on threads of their own.

#include <algorithm>
#include <future>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

namespace kvelbor::platform {

// `items` rows in parts of at least `perPart` rows each, no more parts than
// there are processors or kMostParts, and always one: part p covers rows
// begin(p) .. begin(p + 1) - 1.
class WorkParts {
 public:
  static constexpr unsigned kMostParts = 8;

  WorkParts(int items, int perPart)
      : items_(std::max(items, 0)),
        count_(static_cast<int>(std::clamp(std::min(static_cast<unsigned>(items_ / std::max(perPart, 1)),
                                                    std::thread::hardware_concurrency()),
                                           1u, kMostParts))) {}

  int count() const { return count_; }
  int begin(int part) const { return static_cast<int>(static_cast<long long>(items_) * part / count_); }

 private:
  int items_;
  int count_;
};

// Starts a part on a thread of its own; when no thread can be started, the
// part runs on the thread that asks for its result.
template <typename Work>
std::future<std::invoke_result_t<Work>> startPart(Work work) {
  try {
    return std::async(std::launch::async, work);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, std::move(work));
  }
}

}  // namespace kvelbor::platform
