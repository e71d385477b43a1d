/*
 * Takes the settings-folder lock through platform::FileLock and uses the WaitNote only while the
 * lock calls back. The note and gaveUp_ are declared before lock_, so both exist before the lock's
 * callback can use them. Each constructor ends the note once the lock is settled.
 */
#include "main/settings_folder_lock.h"

namespace kvelbor {

SettingsFolderLock::SettingsFolderLock(platform::Desktop& desktop, const std::string& lockFile,
                                       std::chrono::milliseconds patience)
    : note_(desktop, kSettingsWaitText, kSettingsNoAnswerText), lock_(lockFile, patience, [this] { note_.wait(); }) {
  // The lock is now taken, timed out or failed, so the note goes; end() does nothing if no
  // callback showed it.
  note_.end();
}

SettingsFolderLock::SettingsFolderLock(platform::Desktop& desktop, const std::string& lockFile,
                                       std::chrono::milliseconds patience, const std::string& giveUpCaption)
    : note_(desktop, kSettingsWaitText, kSettingsNoAnswerText),
      lock_(lockFile, [&, patience](std::chrono::milliseconds waited) {
        // The note offers giving up once `waited` reaches `patience`; a refusal is kept in gaveUp_
        // and returned as false.
        gaveUp_ = !note_.wait(waited, patience, giveUpCaption);
        return !gaveUp_;
      }) {
  note_.end();
}

}  // namespace kvelbor
