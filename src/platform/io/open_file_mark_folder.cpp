/*
 * Picks and checks the fallback folder where marks and writers' turns keep lock files, names the
 * lock files in it, and turns errno values into cause clauses for the user. openFileMarkFolder
 * takes "kvelbor" under the runtime folder only when whyNoMarkFolder finds nothing against it.
 * fallbackLockFile names a lock file by the FNV-1a hash of the resolved path, and
 * turnLockFileBeside turns a mark's name into its turn's name. lockSoon gives a briefly held flock
 * a few short retries.
 */
#include "platform/io/open_file_mark_folder.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "platform/io/file_errors.h"

namespace kvelbor::platform {

namespace {

// With kLockTries of 10, a lock is given up after about 50 ms of waiting.
constexpr auto kRetryPause = std::chrono::milliseconds(5);

constexpr const char* kMarkSuffix = ".lock";
constexpr const char* kTurnSuffix = ".save";

// Whether the folder belongs to this user, who may make files in it.
bool ownWritableFolder(const std::string& folder) {
  struct stat st {};
  // The effective user and AT_EACCESS check the rights the process really uses; W_OK and X_OK
  // together are what making a file inside needs.
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

std::string openFileMarkFolder(const std::string& programFolder, const EnvironmentLookup& env) {
  const std::optional<std::string> runtime = env("XDG_RUNTIME_DIR");
  // A runtime folder that is missing or not this user's (as after su or sudo
  // that kept another user's), or whose marks folder is not this user's, is
  // passed over.
  if (runtime && !runtime->empty() && runtime->front() == '/' && ownWritableFolder(*runtime)) {
    std::string folder = *runtime;
    // A runtime value of "/tmp/r" becomes "/tmp/r/kvelbor/", the same as one given as "/tmp/r/".
    if (folder.back() != '/') folder += '/';
    if (whyNoMarkFolder(folder + "kvelbor/").empty()) return folder + "kvelbor/";
  }
  return programFolder + ".otevřené/";
}

std::uint64_t fnv1aHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

std::string fallbackLockFile(const std::string& fallbackFolder, const std::string& resolved, FallbackLock kind) {
  // Sixteen hex digits, the five-character suffix and the terminator take 22 bytes, so the name
  // always fits.
  char name[32];
  std::snprintf(name, sizeof name, "%016llx%s", static_cast<unsigned long long>(fnv1aHash(resolved)),
                kind == FallbackLock::Mark ? kMarkSuffix : kTurnSuffix);
  return fallbackFolder + name;
}

std::string turnLockFileBeside(const std::string& markFile) {
  // markFile must end in ".lock": its last five characters are swapped for ".save".
  return markFile.substr(0, markFile.size() - std::char_traits<char>::length(kMarkSuffix)) + kTurnSuffix;
}

bool lockSoon(int fd, int operation) {
  for (int attempt = 0; attempt < kLockTries; ++attempt) {
    if (::flock(fd, operation | LOCK_NB) == 0) return true;
    // Any other error ends the tries at once; EINTR is retried like a held lock.
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    std::this_thread::sleep_for(kRetryPause);
  }
  return false;
}

std::string makeFallbackFolder(const std::string& fallbackFolder) {
  const std::string folder = cleanPath(fallbackFolder);
  // An existing name counts as success whatever it is; a file there shows later as ENOTDIR, which
  // lockFileFailure names.
  if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) return {};
  // The folder it was to be made in says why.
  return causeClause(writeFailureText(errno, WriteStep::MakeFile, folder, folderOfFileForMessage(folder)));
}

std::string lockFileFailure(int error, const std::string& fallbackFolder) {
  const std::string folder = folderForMessage(fallbackFolder);
  if (error == ENOTDIR) return causeClause(fileInPlaceOfFolderText(folder));
  return causeClause(writeFailureText(error, WriteStep::MakeFile, fallbackFolder, folder));
}

std::string whyNoMarkFolder(const std::string& folder) {
  const std::string path = cleanPath(folder);
  struct stat st {};
  // lstat does not follow a link, so a link in place of the folder counts as a file there.
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) return causeClause(fileInPlaceOfFolderText(path));
    return ownWritableFolder(path) ? std::string() : causeClause(folderNotWritableText(path));
  }
  // errno is saved before the calls below can change it.
  const int error = errno;
  const std::string parent = folderOfFile(path);
  if (error != ENOENT) return causeClause(writeFailureText(error, WriteStep::MakeFile, path, parent));
  // A missing folder that this user could make.
  if (ownWritableFolder(parent)) return {};
  // An existing parent that fails the ownership or write check is named as not writable; a parent
  // that cannot be looked at gives its own error.
  if (::stat(parent.c_str(), &st) != 0)
    return causeClause(writeFailureText(errno, WriteStep::MakeFile, path, parent));
  return causeClause(folderNotWritableText(parent));
}

std::string lockFailure(int error, const std::string& where, bool folder) {
  switch (error) {
    case EACCES:
    case EPERM:
      return causeClause(folder ? folderNotReadableText(where) : fileNotReadableText(where));
    case ENOENT:
    case ENOTDIR:
      // For a file, the place named as missing is its folder.
      return causeClause(folderMissingText(folder ? where : folderOfFileForMessage(where)));
    default:
      return causeClause(folder ? folderWithoutLocksText(where) : fileWithoutLocksText(where));
  }
}

std::string neitherPlace(const std::string& own, const std::string& fallback) {
  // The two causes are joined by the Czech "a" ("and"); an empty fallback leaves the own cause
  // alone.
  return fallback.empty() ? own : own + " a " + fallback;
}

}  // namespace kvelbor::platform
