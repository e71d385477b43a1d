#include "platform/io/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace kvelbor::platform {

namespace {

constexpr auto kRetryPause = std::chrono::milliseconds(5);
constexpr mode_t kLockFileMode = 0666;
// Opened without waiting: a pipe named like the lock file would otherwise
// hold the open; it is no regular file and is closed again at once.
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

}  // namespace

LockWait lockExclusively(int fd, std::chrono::steady_clock::time_point start,
                         const std::function<bool(std::chrono::milliseconds waited)>& keepWaiting) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return LockWait::Taken;
    if (errno != EWOULDBLOCK && errno != EINTR) return LockWait::Failed;
    if (!keepWaiting(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)))
      return LockWait::GivenUp;
    std::this_thread::sleep_for(kRetryPause);
  }
}

FileLock::FileLock(const std::string& path, std::chrono::milliseconds patience,
                   const std::function<void()>& waiting)
    : FileLock(path, [&](std::chrono::milliseconds waited) {
        if (waited >= patience) return false;
        if (waiting) waiting();
        return true;
      }) {}

FileLock::FileLock(const std::string& path, const std::function<bool(std::chrono::milliseconds waited)>& keepWaiting)
    : path_(path) {
  open(path);
  if (fd_ < 0) return;
  switch (lockExclusively(fd_, std::chrono::steady_clock::now(), keepWaiting)) {
    case LockWait::Taken:
      held_ = true;
      break;
    case LockWait::GivenUp:
      break;
    case LockWait::Failed:
      // Where only a file open for writing can be locked, the file is one
      // this user may not write.
      failure_ = readOnly_ && errno == EBADF ? EACCES : errno;
      failedStep_ = WriteStep::OpenFile;
      break;
  }
}

void FileLock::open(const std::string& path) {
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | kOpenFlags, kLockFileMode);
  if (fd_ >= 0) {
    // The umask would keep other users out.
    ::fchmod(fd_, kLockFileMode);
    return;
  }
  const int createError = errno;
  fd_ = ::open(path.c_str(), O_RDWR | kOpenFlags);
  if (fd_ < 0 && errno != ENOENT && errno != ELOOP) {
    fd_ = ::open(path.c_str(), O_RDONLY | kOpenFlags);
    readOnly_ = fd_ >= 0;
  }
  if (fd_ < 0) {
    // Where there is no lock file, it could not be made.
    const bool none = errno == ENOENT;
    failure_ = none ? createError : errno;
    failedStep_ = none ? WriteStep::MakeFile : WriteStep::OpenFile;
    return;
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    failure_ = EISDIR;
    failedStep_ = WriteStep::OpenFile;
  }
}

std::optional<std::string> FileLock::unusable() const {
  if (failure_ == 0) return std::nullopt;
  return writeFailureText(failure_, failedStep_, path_, folderOfFileForMessage(path_));
}

FileLock::~FileLock() {
  // Closing the file releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace kvelbor::platform
