#pragma once

#include <chrono>
#include <string>

#include "platform/io/file_lock.h"

namespace kvelbor::platform {
class Desktop;
}

namespace kvelbor {

// The text the desktop shows while a window waits for the settings files.
inline constexpr const char* kSettingsWaitText = "Čeká se, až jiné okno programu dokončí zápis nastavení...";

// The lock on the program folder's settings files ("Nastavení.ini" and the
// recent-file lists), held from construction to destruction. While another
// program window holds it, this one waits at most `patience` and shows the
// desktop that it waits; after that it goes on without the lock, and its
// writes still undo nothing another window wrote (replaceSharedFiles()).
class SettingsFolderLock {
 public:
  SettingsFolderLock(platform::Desktop& desktop, const std::string& lockFile, std::chrono::milliseconds patience);
  SettingsFolderLock(const SettingsFolderLock&) = delete;
  SettingsFolderLock& operator=(const SettingsFolderLock&) = delete;

  bool held() const { return lock_.held(); }

 private:
  platform::Desktop& desktop_;
  bool waitShown_ = false;
  platform::FileLock lock_;
};

}  // namespace kvelbor
