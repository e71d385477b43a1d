#pragma once

#include <fcntl.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/io/paths.h"

namespace kvelbor::platform {

// The folder where a window keeps its marks and turns of files whose own
// folder cannot hold them (see OpenFileMark, FileWriteTurn): "kvelbor" in
// the user's runtime folder ($XDG_RUNTIME_DIR, when it names an absolute
// path to a folder that belongs to this user and that this user may write,
// and "kvelbor" there is missing or a folder of this user), else ".otevřené"
// in the program folder. Ends in "/".
std::string openFileMarkFolder(const std::string& programFolder, const EnvironmentLookup& env = processEnvironment());

// What the marks and the writers' turns share of that folder, which is
// called their fallback folder below. Every "why" is a cause of
// file_errors.h as a clause (causeClause), for the user.

// The 64-bit FNV-1a hash of `text`.
std::uint64_t fnv1aHash(std::string_view text);

// The lock file in `fallbackFolder` of the mark, or of the writers' turn, of
// the file whose resolved path is `resolved`: the hash of that path in
// hexadecimal, then ".lock" or ".save".
enum class FallbackLock { Mark, Turn };
std::string fallbackLockFile(const std::string& fallbackFolder, const std::string& resolved, FallbackLock kind);
// The writers' turn file of the file that the mark's lock file `markFile`
// marks.
std::string turnLockFileBeside(const std::string& markFile);

// How a folder is opened to be locked.
inline constexpr int kFolderOpenFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// How often a lock that another holder keeps is tried again before it counts
// as held (a holder that only looks, or one that is letting go, keeps it for
// a moment), and how often a lock file that another holder removed meanwhile
// is made again.
inline constexpr int kLockTries = 10;
// Takes the flock `operation` (LOCK_SH or LOCK_EX) on fd, trying again while
// another holder keeps it for a moment; false when it stays kept or the lock
// fails (errno tells why).
bool lockSoon(int fd, int operation);

// Makes the fallback folder where it is missing, for its user alone (the
// last holder of a lock file there removes it); why a lock file cannot be
// made there, "" where one may be tried.
std::string makeFallbackFolder(const std::string& fallbackFolder);
// Why a lock file could not be made or opened in the fallback folder, the
// cause being `error` (an errno value).
std::string lockFileFailure(int error, const std::string& fallbackFolder);
// Why marks and turns cannot be kept in `folder` (ending in "/"), looked at
// without making anything: it is no folder of this user that this user may
// write, and it is not missing in one either. "" where they can.
std::string whyNoMarkFolder(const std::string& folder);
// Why the file, or the folder, `where` could not be opened or locked to
// mark or guard a file, the cause being `error` (an errno value): any other
// cause than missing access or place is taken as a file system that keeps
// no locks.
std::string lockFailure(int error, const std::string& where, bool folder);
// Why neither the file's own place nor the fallback folder could be used.
std::string neitherPlace(const std::string& own, const std::string& fallback);

}  // namespace kvelbor::platform
