#include "platform/io/temp_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

#include "platform/io/descriptor.h"
#include "platform/io/file_errors.h"
#include "platform/io/file_identity.h"

namespace kvelbor::platform {

namespace {

constexpr int kMaxTempNameAttempts = 100;
constexpr std::size_t kMaxNameBytes = 255;
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kSwapSuffix = ".swap";
constexpr std::size_t kHexDigits = 8;
// What a name of either kind adds to its stem: "." before it, "." + hex +
// the suffix after it.
constexpr std::size_t nameExtra(std::string_view suffix) { return 1 + 1 + kHexDigits + suffix.size(); }
constexpr std::size_t kTempNameExtra = nameExtra(kTempSuffix);
constexpr std::size_t kLongestNameExtra = std::max(kTempNameExtra, nameExtra(kSwapSuffix));

std::string folderOrCurrent(const std::string& folder) { return folder.empty() ? std::string(".") : folder; }

// The longest name the folder's file system takes, at most 255 bytes.
std::size_t nameLimit(const std::string& folder) {
  const long limit = ::pathconf(folderOrCurrent(folder).c_str(), _PC_NAME_MAX);
  return limit > 0 ? std::min(static_cast<std::size_t>(limit), kMaxNameBytes) : kMaxNameBytes;
}

// The first `room` bytes of a name, whole UTF-8 characters only.
std::string cutToWholeCharacters(const std::string& name, std::size_t room) {
  if (name.size() <= room) return name;
  std::size_t cut = room;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut);
}

std::string randomHex(std::random_device& random) {
  char digits[kHexDigits + 1];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(random()));
  return digits;
}

// "." + stem + "." + eight lowercase hex digits + ".tmp": never a swap name.
bool isTemporaryName(std::string_view name) {
  if (name.size() < kTempNameExtra || name.front() != '.' || !name.ends_with(kTempSuffix)) return false;
  const std::string_view tail = name.substr(name.size() - kTempNameExtra + 1);  // "." + hex + ".tmp"
  if (tail.front() != '.') return false;
  return std::all_of(tail.begin() + 1, tail.begin() + 1 + kHexDigits,
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A lock on a whole file, of the open file (flock) or of the process
// (fcntl), as the folder's file system has them.
bool setLock(int fd, TempFile::Locks locks, bool wait) {
  if (locks == TempFile::Locks::PerFile) return ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) == 0;
  const int access = ::fcntl(fd, F_GETFL) & O_ACCMODE;
  struct flock whole {};
  whole.l_type = access == O_RDONLY ? F_RDLCK : F_WRLCK;
  whole.l_whence = SEEK_SET;
  return ::fcntl(fd, wait ? F_SETLKW : F_SETLK, &whole) == 0;
}

// Takes the file's lock, waiting while a cleaner holds it; false where the
// file system has no such locks.
bool lockFile(int fd, TempFile::Locks locks) {
  while (!setLock(fd, locks, true))
    if (errno != EINTR) return false;
  return true;
}

// The files this process has open. Where locks belong to the process, its
// own lock does not keep it out, so these are told apart this way.
std::vector<FileIdentity> filesOpenHere() {
  std::vector<FileIdentity> open;
  const DirectoryListing fds = openDirectoryListing("/proc/self/fd");
  if (!fds) return open;
  while (const dirent* entry = ::readdir(fds.get())) {
    struct stat st {};
    if (entry->d_name[0] != '.' && ::fstatat(::dirfd(fds.get()), entry->d_name, &st, 0) == 0)
      open.push_back(fileIdentityOf(st));
  }
  return open;
}

enum class Taken { No, Yes, Failed };

// Moves file to target unless target exists, in one step of the file
// system: a rename that refuses to replace, or, where the file system has
// no such rename, a second link that cannot be made over a file and then the
// old name removed.
Taken moveUnlessTaken(const std::string& file, const std::string& target) {
  if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return Taken::No;
  if (errno == EEXIST) return Taken::Yes;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return Taken::Failed;
  if (::link(file.c_str(), target.c_str()) != 0) return errno == EEXIST ? Taken::Yes : Taken::Failed;
  ::unlink(file.c_str());
  return Taken::No;
}

// The file could not be made in folder, for the cause errno tells.
[[noreturn]] void throwCreateError(const std::string& folder, const std::string& reportedPath) {
  throwWriteFailure(errno, WriteStep::MakeFile, reportedPath, folderForMessage(folder));
}

std::string procPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Opens a leftover for its lock: for writing where that is allowed (some
// network file systems lock only files open for writing), else for reading.
int openLeftover(int folderFd, const char* name) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int fd = ::openat(folderFd, name, O_RDWR | kFlags);
  return fd >= 0 || errno != EACCES ? fd : ::openat(folderFd, name, O_RDONLY | kFlags);
}

// Removes from folder the temporary files of writers that ended before
// their file was whole: files of this user named as TempFile names them that
// no running writer holds (locks), this process's own writers included.
void removeAbandonedTempFiles(const std::string& folder, TempFile::Locks locks) {
  const DirectoryListing dir = openDirectoryListing(folderOrCurrent(folder));
  if (!dir) return;
  const int folderFd = ::dirfd(dir.get());
  std::optional<std::vector<FileIdentity>> openHere;
  while (const dirent* entry = ::readdir(dir.get())) {
    // Only a regular file is opened: opening a device may do something.
    struct stat found {};
    if (!isTemporaryName(entry->d_name) || ::fstatat(folderFd, entry->d_name, &found, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(found.st_mode) || found.st_uid != ::geteuid())
      continue;
    if (!openHere) openHere = filesOpenHere();
    if (std::any_of(openHere->begin(), openHere->end(),
                    [&](const FileIdentity& open) { return sameFile(open, fileIdentityOf(found)); }))
      continue;
    const Descriptor file(openLeftover(folderFd, entry->d_name));
    struct stat opened {};
    if (file.get() < 0 || ::fstat(file.get(), &opened) != 0 || !sameFile(found, opened) || opened.st_nlink != 1)
      continue;
    // A writer holds its file locked until the file has its final name; a
    // lock that can be had is one whose writer has ended. The name must
    // still be this file's when it goes.
    struct stat named {};
    if (!setLock(file.get(), locks, false) ||
        ::fstatat(folderFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(opened, named))
      continue;
    ::unlinkat(folderFd, entry->d_name, 0);
  }
}

}  // namespace

TempFile::TempFile(const std::string& folder, const std::string& stem, mode_t mode, const std::string& reportedPath,
                   Form form, Locks locks)
    : folder_(folder), locks_(locks) {
  removeAbandonedTempFiles(folder, locks);
  const std::size_t limit = nameLimit(folder);
  stem_ = cutToWholeCharacters(stem, limit > kLongestNameExtra ? limit - kLongestNameExtra : 0);
  if (form == Form::Unnamed) {
    const int fd = ::open(folderOrCurrent(folder).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    // The file is linked in through its entry under /proc; without that the
    // named form serves.
    if (fd >= 0 && ::access(procPath(fd).c_str(), F_OK) == 0) {
      fd_ = fd;
      lockFile(fd_, locks_);
      return;
    }
    if (fd >= 0)
      ::close(fd);
    else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
      throwCreateError(folder, reportedPath);
  }
  createNamed(mode);
  if (fd_ < 0) throwCreateError(folder, reportedPath);
}

void TempFile::createNamed(mode_t mode) {
  std::random_device random;
  for (int attempt = 0; attempt < kMaxTempNameAttempts; ++attempt) {
    const std::string path = temporaryName(random, kTempSuffix);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return;
    }
    // A cleaner that came between the create and the lock may have taken
    // the file away: then it is made again under another name.
    if (!lockFile(fd, locks_) || namesOpenFile(path, fd)) {
      path_ = path;
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
  errno = EEXIST;
}

std::string TempFile::temporaryName(std::random_device& random, std::string_view suffix) const {
  return folder_ + "." + stem_ + "." + randomHex(random) + std::string(suffix);
}

TempFile::~TempFile() {
  // The name is the object's own, which no other writer takes: what it
  // holds now is looked at right before it goes.
  if (!renamed_ && !path_.empty() &&
      ((fd_ >= 0 && namesOpenFile(path_, fd_)) || sameContent(entryIdentity(path_), displacedMayGo_)))
    ::unlink(path_.c_str());
  close();
}

void TempFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool TempFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;  // nothing taken: no room
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Only root may hand a file to another owner; elsewhere that step is
// skipped silently, as the owner is then already the writer.
bool TempFile::copyAttributes(const struct stat& original) {
  if ((original.st_uid != ::geteuid() || original.st_gid != ::getegid()) && ::geteuid() == 0) {
    if (::fchown(fd_, original.st_uid, original.st_gid) != 0) return false;
  }
  return setMode(original.st_mode);
}

bool TempFile::setMode(mode_t mode) { return ::fchmod(fd_, mode & 07777) == 0; }

bool TempFile::flush() { return fd_ >= 0 && ::fsync(fd_) == 0; }

int TempFile::linkAs(const std::string& path) const {
  if (::linkat(AT_FDCWD, procPath(fd_).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  const int viaProc = errno;
  if (::linkat(fd_, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return 0;
  return viaProc;
}

bool TempFile::takeName(std::string_view suffix) {
  if (fd_ < 0 && path_.empty()) {
    failure_ = EBADF;
    return false;
  }
  std::random_device random;
  for (int attempt = 0; attempt < kMaxTempNameAttempts; ++attempt) {
    const std::string name = temporaryName(random, suffix);
    int error = 0;
    if (path_.empty())
      error = linkAs(name);
    else if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) != 0)
      error = errno;  // EINVAL where the file system has no such rename
    if (error == 0) {
      path_ = name;
      return true;
    }
    if (error != EEXIST) {
      failure_ = error;
      return false;
    }
  }
  failure_ = EEXIST;
  return false;
}

bool TempFile::takeTemporaryName() { return !path_.empty() || takeName(kTempSuffix); }

bool TempFile::renameTo(const std::string& target) {
  // A nameless file cannot replace another in one step: it takes a
  // temporary name first (locked, as it is open here), which is then
  // renamed over the target.
  if (!takeTemporaryName()) return false;
  if (::rename(path_.c_str(), target.c_str()) != 0) {
    failure_ = errno;
    return false;
  }
  renamed_ = true;
  close();
  return true;
}

bool TempFile::takeSwapName() {
  // A file system that cannot rename without replacing cannot swap either.
  return path_.ends_with(kSwapSuffix) || takeName(kSwapSuffix);
}

bool TempFile::swapWith(const std::string& target) {
  // Were the displaced file to wait under a temporary name, unlocked, any
  // writer's cleaning of leftovers in the folder could take it.
  if (!takeSwapName()) {
    errno = failure_;
    return false;
  }
  if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) return true;
  failure_ = errno;
  return false;
}

std::optional<FileIdentity> TempFile::identity() const {
  if (path_.empty()) return std::nullopt;
  return entryIdentity(path_);
}

std::optional<std::string> TempFile::renameToFreeName(const std::function<std::string(int)>& nameFor, int attempts,
                                                      const std::function<void()>& beforeTake) {
  for (int n = 1; n <= attempts; ++n) {
    const std::string target = nameFor(n);
    if (beforeTake) beforeTake();
    Taken taken = Taken::Failed;
    if (!path_.empty()) {
      taken = moveUnlessTaken(path_, target);
    } else if (fd_ >= 0) {
      // A link is never made over an existing file.
      const int error = linkAs(target);
      taken = error == 0 ? Taken::No : error == EEXIST ? Taken::Yes : Taken::Failed;
      errno = error;
    } else {
      errno = EBADF;
    }
    switch (taken) {
      case Taken::No:
        renamed_ = true;
        close();
        return target;
      case Taken::Yes:
        continue;
      case Taken::Failed:
        failure_ = errno;
        return std::nullopt;
    }
  }
  failure_ = EEXIST;
  return std::nullopt;
}

}  // namespace kvelbor::platform
