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
    : FileLock(path, [&](std::chrono::milliseconds waited) {
        if (waited >= patience) return false;
        if (waiting) waiting();
        return true;
      }) {}

FileLock::FileLock(const std::string& path, const std::function<bool(std::chrono::milliseconds waited)>& keepWaiting)
    : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644)) {
  if (fd_ < 0) return;
  // The lock belongs to this open file, so two holders in one process
  // exclude each other as two processes do.
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    if (!keepWaiting(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)))
      return;
    std::this_thread::sleep_for(kRetryPause);
  }
}

FileLock::~FileLock() {
  // Closing the file releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace kvelbor::platform
