#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace kvelbor::platform {

// An exclusive lock that programs sharing a folder take on one lock file
// while they read, merge and replace files there, held from construction to
// destruction. The system releases it when its holder ends, however that
// happens, so the lock of a program that died never blocks anyone; the lock
// file itself stays and is used again.
class FileLock {
 public:
  static constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(10);

  // Waits until no other holder has the lock, at most `patience`. A lock
  // file that cannot be made (a folder that cannot be written) or a holder
  // that keeps the lock longer gives an object that holds nothing: the work
  // goes on, and its own writes report what fails. While it waits,
  // `waiting` is called every few milliseconds, so that the program can show
  // that it waits.
  explicit FileLock(const std::string& path, std::chrono::milliseconds patience = kPatience,
                    const std::function<void()>& waiting = {});
  // Waits until no other holder has the lock for as long as `keepWaiting`,
  // called every few milliseconds with the time waited so far, says so;
  // once it says false the object holds nothing. A lock file that cannot be
  // made gives such an object at once.
  FileLock(const std::string& path, const std::function<bool(std::chrono::milliseconds waited)>& keepWaiting);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

}  // namespace kvelbor::platform
