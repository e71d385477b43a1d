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
#include "platform/io/safe_file.h"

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

// Whether two open files are one.
bool sameFile(int a, int b) {
  struct stat first {};
  struct stat second {};
  return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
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

// Whether the folder belongs to this user, who may make files in it.
bool ownWritableFolder(const std::string& folder) {
  struct stat st {};
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// Whether marks can be kept in `folder` (ending in "/"): it is a folder of
// this user that this user may write, or it is missing and could be made
// in such a folder.
bool usableMarkFolder(const std::string& folder) {
  const std::string path = folder.substr(0, folder.size() - 1);
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) && ownWritableFolder(path);
  return errno == ENOENT && ownWritableFolder(extractFilePath(path).empty() ? "/" : extractFilePath(path));
}

constexpr int kFolderOpenFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// A file is opened without waiting (a pipe of that name would hold the open
// otherwise) and without following a link, as its resolved path names it.
constexpr int kFileOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The byte of the folder whose read lock marks the file `name` as open: a
// 62-bit FNV-1a hash of the name, so that the marks of two names of one
// folder practically never meet.
std::int64_t markByte(const std::string& name) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return static_cast<std::int64_t>(hash >> 2);
}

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

// What a mark or a turn needed of the file or folder it could not lock: to
// read it (to lock it), or to write into it (to make a lock file there).
enum class Need { Read, Write };

// Why, for the user: the cause `error` (an errno value) named for `where`;
// any other cause than missing access or place is taken as a file system
// that keeps no locks.
std::string failureText(int error, const std::string& where, bool folder, Need need) {
  const std::string named = "„" + where + "“";
  switch (error) {
    case EACCES:
    case EPERM:
      if (need == Need::Write) return (folder ? "do složky " : "do souboru ") + named + " nelze zapisovat";
      return (folder ? "složku " : "soubor ") + named + " nelze číst";
    case ENOENT:
    case ENOTDIR:
      return (folder ? "složka " : "soubor ") + named + " neexistuje";
    case EROFS:
      return (folder ? "disk se složkou " : "disk se souborem ") + named + " je jen pro čtení";
    default:
      return (folder ? "systém souborů se složkou " : "systém souborů se souborem ") + named +
             " neumožňuje zámky";
  }
}

// Why neither of two places could be used.
std::string bothFailed(const std::string& own, const std::string& fallback) {
  return fallback.empty() ? own : own + " a " + fallback;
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
  // that kept another user's), or whose marks folder is not this user's, is
  // passed over.
  if (runtime && !runtime->empty() && runtime->front() == '/' && ownWritableFolder(*runtime)) {
    std::string folder = *runtime;
    if (folder.back() != '/') folder += '/';
    if (usableMarkFolder(folder + "kvelbor/")) return folder + "kvelbor/";
  }
  return programFolder + ".otevřené/";
}

OpenFileMark::OpenFileMark() = default;

OpenFileMark::OpenFileMark(const std::string& fallbackFolder, const std::string& path) {
  const std::string file = resolvedPath(path);
  const std::string folder = folderOfFileForMessage(file);
  auto opened = std::make_unique<Descriptor>(::open(folder.c_str(), kFolderOpenFlags));
  const std::int64_t byte = markByte(extractFileName(file));
  if (opened->get() >= 0 && byteLock(opened->get(), byte, F_RDLCK, F_OFD_SETLK) == 0) {
    folder_ = std::move(opened);
    byte_ = byte;
    return;
  }
  const std::string own = failureText(errno, folder, true, Need::Read);
  const std::string lockFile = lockFileOf(fallbackFolder, file, kMarkSuffix);
  int error = 0;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    // Only its user may look into the folder of what they have open. The
    // last holder to let go removes it, so it is made again when missing.
    ::mkdir(fallbackFolder.c_str(), 0700);
    opened = std::make_unique<Descriptor>(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    error = errno;
    if (opened->get() < 0 && errno == ENOENT) continue;
    if (opened->get() < 0 || !lockSoon(opened->get(), LOCK_SH)) break;
    if (stillListed(opened->get(), lockFile)) {
      lockFile_ = lockFile;
      file_ = std::move(opened);
      return;
    }
    // Removed by a holder that let go meanwhile: a new one is made.
  }
  failure_ = bothFailed(own, failureText(error, fallbackFolder.substr(0, fallbackFolder.size() - 1), true, Need::Write));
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

void OpenFileMark::release() {
  // Closing the folder lets go of its lock.
  folder_.reset();
  failure_.clear();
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

bool OpenFileMark::lookForOtherHolders(const std::string& fallbackFolder, const std::string& path) {
  const std::string resolved = resolvedPath(path);
  // The marks in the file's folder: this mark's own lock never counts against
  // it.
  const std::int64_t byte = markByte(extractFileName(resolved));
  const Descriptor folder(::open(folderOfFileForMessage(resolved).c_str(), kFolderOpenFlags));
  const bool ownMark = folder_ && byte == byte_ && folder.get() >= 0 && sameFile(folder_->get(), folder.get());
  if (ownMark ? otherMarkOn(folder_->get(), byte) == 1 : folder.get() >= 0 && otherMarkOn(folder.get(), byte) == 1)
    return true;

  // The marks of windows that could not lock the folder.
  const std::string file = lockFileOf(fallbackFolder, resolved, kMarkSuffix);
  if (file_ && file == lockFile_) {
    // Only other holders keep this mark from becoming exclusive. A failed
    // change lets go of the mark, so it is taken again either way.
    const bool others = !lockSoon(file_->get(), LOCK_EX);
    if (::flock(file_->get(), LOCK_SH) != 0 || !stillListed(file_->get(), lockFile_))
      *this = OpenFileMark(fallbackFolder, path);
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
    ::rmdir(fallbackFolder.c_str());
  }
  return false;
}

namespace {

// Opens the file `file` to lock it, or its folder where no file has the
// name: read-only, or for writing where `forWriting` (the lock of a network
// file system may need it).
std::unique_ptr<Descriptor> openToLock(const std::string& file, bool forWriting, bool& onFolder) {
  auto opened = std::make_unique<Descriptor>(::open(file.c_str(), (forWriting ? O_RDWR : O_RDONLY) | kFileOpenFlags));
  onFolder = opened->get() < 0 && errno == ENOENT;
  if (onFolder) return std::make_unique<Descriptor>(::open(folderOfFileForMessage(file).c_str(), kFolderOpenFlags));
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
  if (!S_ISDIR(st.st_mode)) return stillListed(fd, file);
  return ::lstat(file.c_str(), &st) != 0 && errno == ENOENT;
}

}  // namespace

FileWriteTurn::FileWriteTurn(const std::string& fallbackFolder, const std::string& path,
                             const std::function<bool(std::chrono::milliseconds waited)>& keepWaiting) {
  const auto start = std::chrono::steady_clock::now();
  const std::string file = resolvedPath(path);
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
  const std::string lockFile = lockFileOf(fallbackFolder, file, kTurnSuffix);
  int missing = 0;
  for (;;) {
    // The last mark to let go removes the folder, so it is made again when
    // missing.
    ::mkdir(fallbackFolder.c_str(), 0700);
    auto opened =
        std::make_unique<Descriptor>(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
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
    if (stillListed(opened->get(), lockFile)) {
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

bool FileWriteTurn::held() const { return !held_.empty(); }

bool FileWriteTurn::covers(const std::string& path) const {
  if (!lockFile_.empty()) return true;
  const std::string file = resolvedPath(path);
  for (const auto& lock : held_)
    if (stillNames(lock->get(), file)) return true;
  return false;
}

void FileWriteTurn::putInPlace(StagedFile& staged) {
  if (held_.empty() || !lockFile_.empty()) {
    staged.commit();
    return;
  }
  if (std::unique_ptr<Descriptor> locked = staged.lockedDuplicate()) held_.push_back(std::move(locked));
  staged.commit();
  std::erase_if(held_,
                [&](const std::unique_ptr<Descriptor>& lock) { return !stillNames(lock->get(), staged.target()); });
}

std::string writeTurnUnavailable(const std::string& fallbackFolder, const std::string& path) {
  const std::string file = resolvedPath(path);
  bool onFolder = false;
  const std::unique_ptr<Descriptor> opened = openToLock(file, false, onFolder);
  // Another writer's turn shows that the file can be locked; a shared lock
  // held for this look keeps no writer waiting longer than a retry.
  if (opened->get() >= 0 && (::flock(opened->get(), LOCK_SH | LOCK_NB) == 0 || errno == EWOULDBLOCK)) return {};
  const std::string own = failureText(errno, onFolder ? folderOfFileForMessage(file) : file, onFolder, Need::Read);
  if (usableMarkFolder(fallbackFolder)) return {};
  return bothFailed(own, failureText(EACCES, fallbackFolder.substr(0, fallbackFolder.size() - 1), true, Need::Write));
}

}  // namespace kvelbor::platform
