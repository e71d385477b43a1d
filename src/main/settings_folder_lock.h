#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "main/wait_note.h"
#include "platform/io/file_lock.h"

namespace kvelbor {

// The text the desktop shows while a window waits for the settings files.
inline constexpr const char* kSettingsWaitText = "Čeká se, až jiné okno programu dokončí zápis nastavení...";
// What it shows once a writer has waited its patience out.
inline constexpr const char* kSettingsNoAnswerText =
    "Čeká se, až jiné okno programu dokončí zápis nastavení...\n\nJiné okno programu neodpovídá.";

// The lock on the program folder's settings files ("Nastavení.ini" and the
// recent-file lists), held from construction to destruction. While another
// program window holds it, this one shows the desktop that it waits.
class SettingsFolderLock {
 public:
  // For reading: waits at most `patience`, then goes on without the lock (a
  // file there is always whole, as each goes in by a rename).
  SettingsFolderLock(platform::Desktop& desktop, const std::string& lockFile, std::chrono::milliseconds patience);
  // For writing, which happens only under the lock: waits as long as it
  // takes; once `patience` has passed, the note also says that the other
  // window does not answer and offers the user to give up, with a button of
  // the caption given. A lock file that cannot be opened holds nothing and
  // is not waited for: nothing is then written, and unusable() says why.
  SettingsFolderLock(platform::Desktop& desktop, const std::string& lockFile, std::chrono::milliseconds patience,
                     const std::string& giveUpCaption);
  SettingsFolderLock(const SettingsFolderLock&) = delete;
  SettingsFolderLock& operator=(const SettingsFolderLock&) = delete;

  bool held() const { return lock_.held(); }
  // Why the lock file could not be opened (FileLock::unusable()).
  std::optional<std::string> unusable() const { return lock_.unusable(); }
  // The user gave up waiting: nothing is to be written.
  bool gaveUp() const { return gaveUp_; }

 private:
  WaitNote note_;
  bool gaveUp_ = false;
  platform::FileLock lock_;
};

}  // namespace kvelbor
