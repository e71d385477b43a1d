#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/io/file_errors.h"

namespace kvelbor::platform {

// How a wait for an exclusive lock ended.
enum class LockWait { Taken, GivenUp, Failed };

// Takes the exclusive lock of the open file `fd`, trying again every few
// milliseconds while another holder has it, for as long as `keepWaiting`,
// called with the time waited since `start`, says so. The lock belongs to the
// open file, so two holders in one process exclude each other as two
// processes do. Failed: errno says why.
LockWait lockExclusively(int fd, std::chrono::steady_clock::time_point start,
                         const std::function<bool(std::chrono::milliseconds waited)>& keepWaiting);

// An exclusive lock that programs sharing a folder take on one lock file
// while they read, merge and replace files there, held from construction to
// destruction. The system releases it when its holder ends, however that
// happens, so the lock of a program that died never blocks anyone; the lock
// file itself stays and is used again.
//
// The lock puts no data in the file and never reads it (a count that
// programs sharing a folder keep there, lock_file_count.h, stays as it is): a
// new lock file is made readable and writable for every user (0666,
// whatever the umask), so that every user of a shared folder can lock it,
// also where the file system lets only a file open for writing be locked
// (network file systems). A lock file that this user may only read is
// locked through a descriptor open for reading.
class FileLock {
 public:
  static constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(10);

  // Waits until no other holder has the lock, at most `patience`. A lock
  // file that cannot be opened (unusable() says why) or a holder that keeps
  // the lock longer gives an object that holds nothing. While it waits,
  // `waiting` is called every few milliseconds, so that the program can show
  // that it waits.
  explicit FileLock(const std::string& path, std::chrono::milliseconds patience = kPatience,
                    const std::function<void()>& waiting = {});
  // Waits until no other holder has the lock for as long as `keepWaiting`,
  // called every few milliseconds with the time waited so far, says so;
  // once it says false the object holds nothing. A lock file that cannot be
  // opened gives such an object at once.
  FileLock(const std::string& path, const std::function<bool(std::chrono::milliseconds waited)>& keepWaiting);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return held_; }
  // Why the lock file could not be opened or locked, as writeFailureText()
  // names the cause (a folder that does not exist or may not be written, a
  // lock file of another user that this one may not open, ...); none when it
  // could, also when the lock was not had because another holder kept it.
  std::optional<std::string> unusable() const;

 private:
  void open(const std::string& path);

  std::string path_;
  int fd_ = -1;
  bool readOnly_ = false;
  bool held_ = false;
  int failure_ = 0;  // an errno value
  WriteStep failedStep_ = WriteStep::OpenFile;
};

}  // namespace kvelbor::platform
