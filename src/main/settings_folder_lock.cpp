#include "main/settings_folder_lock.h"

#include "platform/ui/desktop.h"

namespace kvelbor {

SettingsFolderLock::SettingsFolderLock(platform::Desktop& desktop, const std::string& lockFile,
                                       std::chrono::milliseconds patience)
    : desktop_(desktop), lock_(lockFile, patience, [this] {
        if (!waitShown_) desktop_.beginWaiting(kSettingsWaitText);
        waitShown_ = true;
        desktop_.stillWaiting();
      }) {
  if (waitShown_) desktop_.endWaiting();
}

}  // namespace kvelbor
