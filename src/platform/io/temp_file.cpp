#include "platform/io/temp_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/io/safe_file.h"

namespace kvelbor::platform {

namespace {

constexpr int kMaxTempNameAttempts = 100;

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

}  // namespace

TempFile::TempFile(const std::string& folder, const std::string& stem, mode_t mode, const std::string& reportedPath) {
  std::random_device random;
  for (int attempt = 0; attempt < kMaxTempNameAttempts; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    path_ = folder + "." + stem + "." + suffix + ".tmp";
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd_ >= 0) return;
    if (errno != EEXIST) break;
  }
  throw FileCreateError(fileCreateErrorText(reportedPath));
}

TempFile::~TempFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!renamed_) ::unlink(path_.c_str());
}

bool TempFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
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

bool TempFile::flushAndClose() {
  if (fd_ < 0) return false;
  const bool synced = ::fsync(fd_) == 0;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  return synced && closed;
}

bool TempFile::renameTo(const std::string& target) {
  renamed_ = ::rename(path_.c_str(), target.c_str()) == 0;
  return renamed_;
}

bool TempFile::swapWith(const std::string& target) {
  return ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0;
}

std::optional<FileIdentity> TempFile::identity() const { return fileIdentity(path_); }

std::optional<std::string> TempFile::renameToFreeName(const std::function<std::string(int)>& nameFor, int attempts) {
  for (int n = 1; n <= attempts; ++n) {
    const std::string target = nameFor(n);
    switch (moveUnlessTaken(path_, target)) {
      case Taken::No:
        renamed_ = true;
        return target;
      case Taken::Yes:
        continue;
      case Taken::Failed:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace kvelbor::platform
