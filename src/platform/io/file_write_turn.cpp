#include "platform/io/file_write_turn.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/descriptor.h"
#include "platform/io/file_errors.h"
#include "platform/io/file_identity.h"
#include "platform/io/file_lock.h"
#include "platform/io/safe_file.h"

namespace kvelbor::platform {

namespace {

// A file is opened without waiting (a pipe of that name would hold the open
// otherwise) and without following a link, as its resolved path names it.
constexpr int kFileOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Opens the file `file` to lock it, or its folder where no file has the
// name: read-only, or for writing where `forWriting` (the lock of a network
// file system may need it).
std::unique_ptr<Descriptor> openToLock(const std::string& file, bool forWriting, bool& onFolder) {
  auto opened = std::make_unique<Descriptor>(::open(file.c_str(), (forWriting ? O_RDWR : O_RDONLY) | kFileOpenFlags));
  onFolder = opened->get() < 0 && errno == ENOENT;
  if (onFolder) return std::make_unique<Descriptor>(::open(folderOfFile(file).c_str(), kFolderOpenFlags));
  struct stat st {};
  if (opened->get() >= 0 && (::fstat(opened->get(), &st) != 0 || !S_ISREG(st.st_mode))) {
    errno = EISDIR;
    return std::make_unique<Descriptor>(-1);
  }
  return opened;
}

// Whether the locked descriptor is still what the path `file` names: the
// file itself, or its folder while no file has the name.
bool stillNames(int fd, const std::string& file) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  if (!S_ISDIR(st.st_mode)) return namesOpenFile(file, fd);
  return ::lstat(file.c_str(), &st) != 0 && errno == ENOENT;
}

}  // namespace

FileWriteTurn::FileWriteTurn(const std::string& fallbackFolder, const std::string& file,
                             const std::function<bool(std::chrono::milliseconds waited)>& keepWaiting) {
  const auto start = std::chrono::steady_clock::now();
  if (!takeOnFile(file, start, keepWaiting) && !gaveWay_) takeInFallback(fallbackFolder, file, start, keepWaiting);
}

bool FileWriteTurn::takeOnFile(const std::string& file, std::chrono::steady_clock::time_point start,
                               const std::function<bool(std::chrono::milliseconds waited)>& keepWaiting) {
  bool forWriting = false;
  for (;;) {
    bool onFolder = false;
    std::unique_ptr<Descriptor> opened = openToLock(file, forWriting, onFolder);
    if (opened->get() < 0) return false;
    switch (lockExclusively(opened->get(), start, keepWaiting)) {
      case LockWait::Taken:
        break;
      case LockWait::GivenUp:
        gaveWay_ = true;
        return false;
      case LockWait::Failed:
        // Where only a file open for writing can be locked.
        if (errno == EBADF && !onFolder && !forWriting) {
          forWriting = true;
          continue;
        }
        return false;
    }
    if (stillNames(opened->get(), file)) {
      held_.push_back(std::move(opened));
      return true;
    }
    // Another writer put a new file in place while this one waited, or
    // the first file came or went: that is the one to lock.
  }
}

void FileWriteTurn::takeInFallback(const std::string& fallbackFolder, const std::string& file,
                                   std::chrono::steady_clock::time_point start,
                                   const std::function<bool(std::chrono::milliseconds waited)>& keepWaiting) {
  const std::string lockFile = fallbackLockFile(fallbackFolder, file, FallbackLock::Turn);
  int missing = 0;
  for (;;) {
    // The last mark to let go removes the folder, so it is made again when
    // missing.
    if (!makeFallbackFolder(fallbackFolder).empty()) return;
    auto opened =
        std::make_unique<Descriptor>(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (opened->get() < 0) {
      if (errno == ENOENT && ++missing < kLockTries) continue;
      return;
    }
    switch (lockExclusively(opened->get(), start, keepWaiting)) {
      case LockWait::Taken:
        break;
      case LockWait::GivenUp:
        gaveWay_ = true;
        return;
      case LockWait::Failed:
        return;
    }
    if (namesOpenFile(lockFile, opened->get())) {
      held_.push_back(std::move(opened));
      lockFile_ = lockFile;
      return;
    }
    // The writer before removed the file as it ended its turn: a new one is
    // made.
  }
}

FileWriteTurn::~FileWriteTurn() {
  if (lockFile_.empty()) return;
  // Removed while still held, so a writer waiting for it finds it gone and
  // makes a new one; closing lets go of the lock.
  ::unlink(lockFile_.c_str());
  ::rmdir(extractFilePath(lockFile_).c_str());
}

bool FileWriteTurn::covers(const std::string& file) const {
  if (!lockFile_.empty()) return true;
  for (const auto& lock : held_)
    if (stillNames(lock->get(), file)) return true;
  return false;
}

bool FileWriteTurn::putInPlace(StagedFile& staged, const std::optional<FileIdentity>& expected) {
  if (held_.empty() || !lockFile_.empty()) return staged.commitOver(expected);
  if (std::unique_ptr<Descriptor> locked = staged.lockedDuplicate()) held_.push_back(std::move(locked));
  // Whether the new file went in or not, the turn holds on to what has the
  // name now.
  const auto keepWhatIsNamed = [&] {
    std::erase_if(held_,
                  [&](const std::unique_ptr<Descriptor>& lock) { return !stillNames(lock->get(), staged.target()); });
  };
  try {
    const bool in = staged.commitOver(expected);
    keepWhatIsNamed();
    return in;
  } catch (...) {
    keepWhatIsNamed();
    throw;
  }
}

std::string writeTurnUnavailable(const std::string& fallbackFolder, const std::string& path) {
  const std::string file = resolvedPath(path);
  bool onFolder = false;
  const std::unique_ptr<Descriptor> opened = openToLock(file, false, onFolder);
  // Another writer's turn shows that the file can be locked; a shared lock
  // held for this look keeps no writer waiting longer than a retry.
  if (opened->get() >= 0 && (::flock(opened->get(), LOCK_SH | LOCK_NB) == 0 || errno == EWOULDBLOCK)) return {};
  const int error = errno;
  const std::string own = lockFailure(error, onFolder ? folderOfFileForMessage(file) : file, onFolder);
  const std::string fallback = whyNoMarkFolder(fallbackFolder);
  return fallback.empty() ? std::string() : neitherPlace(own, fallback);
}

}  // namespace kvelbor::platform
