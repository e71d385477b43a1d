#include "platform/io/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace kvelbor::platform {

namespace {

constexpr auto kRetryPause = std::chrono::milliseconds(5);

}  // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds patience,
                   const std::function<void()>& waiting)
    : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644)) {
  if (fd_ < 0) return;
  // The lock belongs to this open file, so two holders in one process
  // exclude each other as two processes do.
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    if (std::chrono::steady_clock::now() >= deadline) return;
    if (waiting) waiting();
    std::this_thread::sleep_for(kRetryPause);
  }
}

FileLock::~FileLock() {
  // Closing the file releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace kvelbor::platform
