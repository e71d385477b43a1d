#include "platform/io/open_file_marks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/io/descriptor.h"
#include "platform/io/file_lock.h"

namespace kvelbor::platform {

namespace {

constexpr auto kRetryPause = std::chrono::milliseconds(5);
// How often a lock that another holder keeps is tried again before it counts
// as held: a holder that only looks, or one that is letting go, keeps it for
// a moment.
constexpr int kTries = 10;

std::string realPath(const std::string& path) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return {};
  std::string result(resolved);
  std::free(resolved);
  return result;
}

constexpr const char* kMarkSuffix = ".lock";
constexpr const char* kTurnSuffix = ".save";

// The lock file of a resolved path: its 64-bit FNV-1a hash in hexadecimal,
// then the suffix of the mark or of the writers' turn.
std::string lockFileOf(const std::string& folder, const std::string& key, const char* suffix) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : key) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  char name[32];
  std::snprintf(name, sizeof name, "%016llx%s", static_cast<unsigned long long>(hash), suffix);
  return folder + name;
}

// The writers' turn file of the file a mark's lock file marks.
std::string turnFileBeside(const std::string& markFile) {
  return markFile.substr(0, markFile.size() - std::char_traits<char>::length(kMarkSuffix)) + kTurnSuffix;
}

// Whether the open file is still the one the folder lists under `file`: a
// holder letting go removes the file, and a lock taken on a removed file
// marks nothing.
bool stillListed(int fd, const std::string& file) {
  struct stat open {};
  struct stat listed {};
  return ::fstat(fd, &open) == 0 && ::lstat(file.c_str(), &listed) == 0 && open.st_dev == listed.st_dev &&
         open.st_ino == listed.st_ino;
}

// Takes `operation` (with LOCK_NB) on fd, trying again while another holder
// keeps it for a moment; false when it stays kept or the lock fails.
bool lockSoon(int fd, int operation) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (::flock(fd, operation | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    std::this_thread::sleep_for(kRetryPause);
  }
  return false;
}

// Removes a writers' turn file that nobody holds: one a writer that was
// killed during its turn left.
void removeLeftTurn(const std::string& markFile) {
  const std::string file = turnFileBeside(markFile);
  const Descriptor opened(::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
  if (opened.get() >= 0 && ::flock(opened.get(), LOCK_EX | LOCK_NB) == 0 && stillListed(opened.get(), file))
    ::unlink(file.c_str());
}

// Whether this user may make files in the folder.
bool writableFolder(const std::string& folder) {
  struct stat st {};
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

std::string resolvedPath(const std::string& path) {
  const std::string whole = realPath(path);
  if (!whole.empty()) return whole;
  const std::string name = extractFileName(path);
  const std::string folder = realPath(extractFilePath(longPathName(path)));
  if (!folder.empty() && !name.empty()) return folder == "/" ? folder + name : folder + "/" + name;
  return longPathName(path);
}

std::string openFileMarkFolder(const std::string& programFolder, const EnvironmentLookup& env) {
  const std::optional<std::string> runtime = env("XDG_RUNTIME_DIR");
  // A runtime folder that is missing or not this user's (as after su or sudo
  // that kept another user's) is passed over.
  if (runtime && !runtime->empty() && runtime->front() == '/' && writableFolder(*runtime)) {
    std::string folder = *runtime;
    if (folder.back() != '/') folder += '/';
    return folder + "kvelbor/";
  }
  return programFolder + ".otevřené/";
}

OpenFileMark::OpenFileMark() = default;

OpenFileMark::OpenFileMark(const std::string& folder, const std::string& path) {
  const std::string file = lockFileOf(folder, resolvedPath(path), kMarkSuffix);
  for (int attempt = 0; attempt < kTries; ++attempt) {
    // Only its user may look into the folder of what they have open. The
    // last holder to let go removes it, so it is made again when missing.
    ::mkdir(folder.c_str(), 0700);
    auto opened = std::make_unique<Descriptor>(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (opened->get() < 0 && errno == ENOENT) continue;
    if (opened->get() < 0 || !lockSoon(opened->get(), LOCK_SH)) return;
    if (stillListed(opened->get(), file)) {
      lockFile_ = file;
      file_ = std::move(opened);
      return;
    }
    // Removed by a holder that let go meanwhile: a new one is made.
  }
}

OpenFileMark::~OpenFileMark() { release(); }

OpenFileMark::OpenFileMark(OpenFileMark&& other) noexcept
    : lockFile_(std::move(other.lockFile_)), file_(std::move(other.file_)) {
  other.lockFile_.clear();
}

OpenFileMark& OpenFileMark::operator=(OpenFileMark&& other) noexcept {
  if (this != &other) {
    release();
    lockFile_ = std::move(other.lockFile_);
    file_ = std::move(other.file_);
    other.lockFile_.clear();
  }
  return *this;
}

bool OpenFileMark::held() const { return file_ != nullptr; }

void OpenFileMark::release() {
  if (!file_) return;
  // The last holder removes the lock file; closing lets go of the lock.
  if (::flock(file_->get(), LOCK_EX | LOCK_NB) == 0 && stillListed(file_->get(), lockFile_)) {
    removeLeftTurn(lockFile_);
    ::unlink(lockFile_.c_str());
    // The folder goes with its last mark (a folder still in use stays).
    ::rmdir(extractFilePath(lockFile_).c_str());
  }
  file_.reset();
  lockFile_.clear();
}

bool OpenFileMark::lookForOtherHolders(const std::string& folder, const std::string& path) {
  const std::string file = lockFileOf(folder, resolvedPath(path), kMarkSuffix);
  if (file_ && file == lockFile_) {
    // Only other holders keep this mark from becoming exclusive. A failed
    // change lets go of the mark, so it is taken again either way.
    const bool others = !lockSoon(file_->get(), LOCK_EX);
    if (::flock(file_->get(), LOCK_SH) != 0 || !stillListed(file_->get(), lockFile_))
      *this = OpenFileMark(folder, path);
    return others;
  }
  const Descriptor opened(::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
  // No lock file: nobody has the file open.
  if (opened.get() < 0) return false;
  if (!lockSoon(opened.get(), LOCK_EX)) return true;
  // A lock file nobody holds was left by a holder that was killed.
  if (stillListed(opened.get(), file)) {
    removeLeftTurn(file);
    ::unlink(file.c_str());
    ::rmdir(folder.c_str());
  }
  return false;
}

FileWriteTurn::FileWriteTurn(const std::string& folder, const std::string& path,
                             const std::function<bool(std::chrono::milliseconds waited)>& keepWaiting)
    : lockFile_(lockFileOf(folder, resolvedPath(path), kTurnSuffix)) {
  const auto start = std::chrono::steady_clock::now();
  int missing = 0;
  for (;;) {
    // The last mark to let go removes the folder, so it is made again when
    // missing.
    ::mkdir(folder.c_str(), 0700);
    auto opened =
        std::make_unique<Descriptor>(::open(lockFile_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (opened->get() < 0) {
      if (errno == ENOENT && ++missing < kTries) continue;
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
    if (stillListed(opened->get(), lockFile_)) {
      file_ = std::move(opened);
      return;
    }
    // The writer before removed the file as it ended its turn: a new one is
    // made.
  }
}

FileWriteTurn::~FileWriteTurn() {
  if (!file_) return;
  // Removed while still held, so a writer waiting for it finds it gone and
  // makes a new one; closing lets go of the lock.
  ::unlink(lockFile_.c_str());
  ::rmdir(extractFilePath(lockFile_).c_str());
}

bool FileWriteTurn::held() const { return file_ != nullptr; }

}  // namespace kvelbor::platform
