#include "platform/io/free_name.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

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

FreeNameFile::FreeNameFile(const std::string& folder) {
  std::random_device random;
  for (int attempt = 0; attempt < kMaxTempNameAttempts; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, ".%08x.part", static_cast<unsigned>(random()));
    path_ = folder + name;
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd_ >= 0) return;
    if (errno != EEXIST) break;
  }
  path_.clear();  // a name that is someone else's
}

FreeNameFile::~FreeNameFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!named_ && !path_.empty()) ::unlink(path_.c_str());
}

bool FreeNameFile::flushAndClose() {
  if (fd_ < 0) return false;
  const bool synced = ::fsync(fd_) == 0;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  return synced && closed;
}

std::optional<std::string> FreeNameFile::takeFreeName(const std::function<std::string(int)>& nameFor, int attempts) {
  for (int n = 1; n <= attempts; ++n) {
    const std::string target = nameFor(n);
    switch (moveUnlessTaken(path_, target)) {
      case Taken::No:
        named_ = true;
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
