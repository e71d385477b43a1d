#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace kvelbor::platform {

class Descriptor;

// A count that the programs sharing files keep in their lock file
// (FileLock), so that each learns of an event it did not see (another
// program deleted the files, say) whenever it looks. Only a program that
// holds the lock raises it; a program may look at any time, without the
// lock, and without waiting for it.
//
// The lock file holds up to two marks, each a line of kLockFileMarkBytes
// bytes: the count, the time of its raise (nanoseconds since 1970) and a
// check of the two (the 64-bit FNV-1a hash of "<count> <time>" in 16
// hexadecimal digits), separated by spaces and padded with spaces to its
// "\n". A raise writes its mark over the older of the two, so the newer one
// stays whole while it writes: a look sees the mark before the raise or the
// one after it, never one written in part, whose check does not match (as a
// raise that failed or was killed midway leaves it). A lock file without a
// whole mark (empty, as every one made before the count) counts 0. Locking
// the file is its only other use, which the count leaves as it is.

inline constexpr std::size_t kLockFileMarkBytes = 64;

// The mark of the latest raise, "<count> <time> <check>", to be compared
// whole: empty where there is no lock file, it cannot be read, or it holds
// no whole mark.
std::string lockFileMark(const std::string& lockFile);

// The count of a lock file, opened to be raised: opened before the event it
// tells of, so that a lock file that cannot be written keeps the event from
// happening.
class LockFileCount {
 public:
  // Raises FileWriteError when the lock file cannot be opened for writing
  // (none, another user's that this one may only read, a folder at its
  // name); its cause() says why.
  explicit LockFileCount(const std::string& lockFile);
  ~LockFileCount();
  LockFileCount(const LockFileCount&) = delete;
  LockFileCount& operator=(const LockFileCount&) = delete;

  // Raises the count by one, in place (the lock file may not be replaced:
  // its lock belongs to the file), and returns the new mark, which no
  // earlier one of this file equals. Raises FileWriteError, the file as it
  // was, when the mark cannot be written; its cause() says why.
  std::string raise();

 private:
  std::string path_;
  std::unique_ptr<Descriptor> file_;
};

}  // namespace kvelbor::platform
