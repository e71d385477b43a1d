#include "main/settings_folder_lock.h"

#include <utility>

#include "platform/ui/desktop.h"

namespace kvelbor {

SettingsFolderLock::SettingsFolderLock(platform::Desktop& desktop, const std::string& lockFile,
                                       std::chrono::milliseconds patience)
    : desktop_(desktop), lock_(lockFile, patience, [this] {
        showWait();
        desktop_.stillWaiting();
      }) {
  endWait();
}

SettingsFolderLock::SettingsFolderLock(platform::Desktop& desktop, const std::string& lockFile,
                                       std::chrono::milliseconds patience, const std::string& giveUpCaption)
    : desktop_(desktop), lock_(lockFile, [&, patience](std::chrono::milliseconds waited) {
        showWait();
        if (waited >= patience && !std::exchange(offered_, true))
          desktop_.offerGivingUp(kSettingsNoAnswerText, giveUpCaption);
        gaveUp_ = !desktop_.stillWaiting();
        return !gaveUp_;
      }) {
  endWait();
}

void SettingsFolderLock::showWait() {
  if (!std::exchange(waitShown_, true)) desktop_.beginWaiting(kSettingsWaitText);
}

void SettingsFolderLock::endWait() {
  if (waitShown_) desktop_.endWaiting();
}

}  // namespace kvelbor
