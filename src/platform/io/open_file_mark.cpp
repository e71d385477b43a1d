#include "platform/io/open_file_mark.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/descriptor.h"
#include "platform/io/file_errors.h"
#include "platform/io/file_identity.h"

namespace kvelbor::platform {

namespace {

// Whether two open files are one.
bool sameOpenFile(int a, int b) {
  struct stat first {};
  struct stat second {};
  return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && sameFile(first, second);
}

// Removes a writers' turn file that nobody holds: one a writer that was
// killed during its turn left.
void removeLeftTurn(const std::string& markFile) {
  const std::string file = turnLockFileBeside(markFile);
  const Descriptor opened(::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
  if (opened.get() >= 0 && ::flock(opened.get(), LOCK_EX | LOCK_NB) == 0 && namesOpenFile(file, opened.get()))
    ::unlink(file.c_str());
}

// The byte of the folder whose read lock marks the file `name` as open: a
// 62-bit hash of the name, so that the marks of two names of one folder
// practically never meet.
std::int64_t markByte(const std::string& name) { return static_cast<std::int64_t>(fnv1aHash(name) >> 2); }

// A lock of one byte that belongs to the open folder, not to the process, so
// that two windows of one process meet as two processes do.
int byteLock(int fd, std::int64_t byte, short type, int command) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  const int result = ::fcntl(fd, command, &lock);
  if (command == F_OFD_GETLK && result == 0) return lock.l_type == F_UNLCK ? 0 : 1;
  return result;
}

// Whether another holder than the open folder `fd` marks `byte`: 1 yes, 0
// no, -1 the folder cannot be asked.
int otherMarkOn(int fd, std::int64_t byte) { return byteLock(fd, byte, F_WRLCK, F_OFD_GETLK); }

}  // namespace

OpenFileMark::OpenFileMark() = default;

OpenFileMark::OpenFileMark(const std::string& fallbackFolder, const std::string& path) {
  const std::string file = resolvedPath(path);
  const std::string folder = folderOfFile(file);
  auto opened = std::make_unique<Descriptor>(::open(folder.c_str(), kFolderOpenFlags));
  const std::int64_t byte = markByte(extractFileName(file));
  if (opened->get() >= 0 && byteLock(opened->get(), byte, F_RDLCK, F_OFD_SETLK) == 0) {
    folder_ = std::move(opened);
    byte_ = byte;
    return;
  }
  const int error = errno;
  const std::string own = lockFailure(error, folder, true);
  if (std::string fallback = markInFallback(fallbackFolder, file); !fallback.empty())
    failure_ = neitherPlace(own, fallback);
}

std::string OpenFileMark::markInFallback(const std::string& fallbackFolder, const std::string& file) {
  const std::string lockFile = fallbackLockFile(fallbackFolder, file, FallbackLock::Mark);
  std::string why;
  for (int attempt = 0; attempt < kLockTries; ++attempt) {
    // Only its user may look into the folder of what they have open. The
    // last holder to let go removes it, so it is made again when missing.
    why = makeFallbackFolder(fallbackFolder);
    if (!why.empty()) return why;
    auto opened =
        std::make_unique<Descriptor>(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (opened->get() < 0) {
      const int error = errno;
      why = lockFileFailure(error, fallbackFolder);
      // Removed by a holder that let go meanwhile: it is made again.
      if (error == ENOENT) continue;
      return why;
    }
    if (!lockSoon(opened->get(), LOCK_SH)) {
      const int error = errno;
      return lockFailure(error, folderForMessage(fallbackFolder), true);
    }
    if (namesOpenFile(lockFile, opened->get())) {
      lockFile_ = lockFile;
      file_ = std::move(opened);
      return {};
    }
    // Removed by a holder that let go meanwhile: a new one is made. One
    // that never stays is no lock this folder keeps.
    why = causeClause(folderWithoutLocksText(folderForMessage(fallbackFolder)));
  }
  return why;
}

OpenFileMark::~OpenFileMark() { release(); }

OpenFileMark::OpenFileMark(OpenFileMark&& other) noexcept
    : folder_(std::move(other.folder_)),
      byte_(other.byte_),
      failure_(std::move(other.failure_)),
      lockFile_(std::move(other.lockFile_)),
      file_(std::move(other.file_)) {
  other.failure_.clear();
  other.lockFile_.clear();
}

OpenFileMark& OpenFileMark::operator=(OpenFileMark&& other) noexcept {
  if (this != &other) {
    release();
    folder_ = std::move(other.folder_);
    byte_ = other.byte_;
    failure_ = std::move(other.failure_);
    lockFile_ = std::move(other.lockFile_);
    file_ = std::move(other.file_);
    other.failure_.clear();
    other.lockFile_.clear();
  }
  return *this;
}

bool OpenFileMark::held() const { return folder_ != nullptr || file_ != nullptr; }

bool OpenFileMark::marksFile(const std::string& resolved) const {
  if (file_) return lockFile_ == fallbackLockFile(extractFilePath(lockFile_), resolved, FallbackLock::Mark);
  if (!folder_ || byte_ != markByte(extractFileName(resolved))) return false;
  struct stat held {};
  struct stat now {};
  return ::fstat(folder_->get(), &held) == 0 && ::stat(folderOfFile(resolved).c_str(), &now) == 0 &&
         sameFile(held, now);
}

void OpenFileMark::release() {
  // Closing the folder lets go of its lock.
  folder_.reset();
  failure_.clear();
  if (!file_) return;
  // The last holder removes the lock file; closing lets go of the lock.
  if (::flock(file_->get(), LOCK_EX | LOCK_NB) == 0 && namesOpenFile(lockFile_, file_->get())) {
    removeLeftTurn(lockFile_);
    ::unlink(lockFile_.c_str());
    // The folder goes with its last mark (a folder still in use stays).
    ::rmdir(extractFilePath(lockFile_).c_str());
  }
  file_.reset();
  lockFile_.clear();
}

bool OpenFileMark::lookForOtherHolders(const std::string& fallbackFolder, const std::string& path) {
  const std::string resolved = resolvedPath(path);
  // The marks in the file's folder: this mark's own lock never counts against
  // it.
  const std::int64_t byte = markByte(extractFileName(resolved));
  const Descriptor folder(::open(folderOfFile(resolved).c_str(), kFolderOpenFlags));
  const bool ownMark = folder_ && byte == byte_ && folder.get() >= 0 && sameOpenFile(folder_->get(), folder.get());
  if (ownMark ? otherMarkOn(folder_->get(), byte) == 1 : folder.get() >= 0 && otherMarkOn(folder.get(), byte) == 1)
    return true;

  // The marks of windows that could not lock the folder.
  const std::string file = fallbackLockFile(fallbackFolder, resolved, FallbackLock::Mark);
  if (file_ && file == lockFile_) {
    // Only other holders keep this mark from becoming exclusive. A failed
    // change lets go of the mark, so it is taken again either way.
    const bool others = !lockSoon(file_->get(), LOCK_EX);
    if (::flock(file_->get(), LOCK_SH) != 0 || !namesOpenFile(lockFile_, file_->get()))
      *this = OpenFileMark(fallbackFolder, path);
    return others;
  }
  const Descriptor opened(::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
  // No lock file: nobody has the file open.
  if (opened.get() < 0) return false;
  if (!lockSoon(opened.get(), LOCK_EX)) return true;
  // A lock file nobody holds was left by a holder that was killed.
  if (namesOpenFile(file, opened.get())) {
    removeLeftTurn(file);
    ::unlink(file.c_str());
    ::rmdir(fallbackFolder.c_str());
  }
  return false;
}

}  // namespace kvelbor::platform
