// The program settings file of the main window: read at start over the
// defaults and applied, written at close with the recent-file lists.
#include <optional>

#include <string>
#include <utility>
#include <vector>

#include "datafile/program_settings_file.h"
#include "journal/state_texts.h"
#include "main/journal_text_look.h"
#include "main/main_window.h"
#include "main/recent_file_lists.h"
#include "main/recent_file_update.h"
#include "platform/io/file_lock.h"
#include "platform/io/paths.h"
#include "platform/io/safe_file.h"
#include "platform/ui/application.h"

namespace kvelbor {

using namespace platform;

void TForm1::LoadSettings() {
  // Another window may be writing the files meanwhile: the lists read here
  // belong to the settings read with them.
  const FileLock lock(programFolder_ + kProgramSettingsLockFile);
  ResetDocument();
  settingsSync_ = readProgramSettings(*this, programFolder_ + kProgramSettingsFile);

  applyReadSettings();
  applyStoredJournalTextLook(*this);
  menubuttonClick();
  ApplyToolbarHints();
  ShowToolbarItems();
  applyViewSwitches();

  loadRecentFileList(ListBox1->items(), programFolder_ + kShortNamesFile);
  loadRecentFileList(ListBox2->items(), programFolder_ + kFullPathsFile);
  showRecentFilesInMenu(commands, ListBox1->items(), ListBox2->items());

  placeTitlePanelBelowToolBars();

  // The help command picks its format from the ticks of HtmlHelp1 and
  // WinHelp1 when it runs (HTML Help when both are ticked).

  if (ulozlabel->caption() == state::kOn) startAutomaticSaving();
}

void TForm1::SaveSettingsOnClose() { storeSettings(true); }

void TForm1::storeSettings(bool recentFiles) {
  // A folder that cannot be written fails every file alike: the user hears
  // of it once, and the close goes on.
  std::optional<std::string> failure;
  auto attempt = [&failure](auto&& write) {
    try {
      write();
    } catch (const IniWriteError& error) {
      if (!failure) failure = error.what();
    } catch (const FileWriteError& error) {
      if (!failure) failure = error.what();
    }
  };
  {
    // Windows closing at the same moment take their turns, so that each
    // merges what the one before it wrote.
    const FileLock lock(programFolder_ + kProgramSettingsLockFile);
    attempt([this] {
      settingsSync_ = updateProgramSettings(*this, programFolder_ + kProgramSettingsFile, settingsSync_);
    });
    if (recentFiles) {
      // Missing list files are written as this program has the list.
      StringList onDisk;
      loadRecentFileList(onDisk, programFolder_ + kFullPathsFile);
      const bool missing = !fileExists(programFolder_ + kShortNamesFile) || !fileExists(programFolder_ + kFullPathsFile);
      const std::vector<std::string>& mine = ListBox2->items().items();
      const std::optional<std::vector<std::string>> paths =
          missing ? std::optional<std::vector<std::string>>(mine)
                  : recentFilesToWrite(mine, storedRecentFiles_, onDisk.items(), savedFiles_);
      if (paths) {
        StringList fullPaths;
        StringList shortNames;
        if (*paths == mine) {
          fullPaths.assign(*paths);
          shortNames.assign(ListBox1->items().items());
        } else {
          for (const std::string& path : *paths) {
            fullPaths.add(path);
            shortNames.add(extractFileName(path));
          }
        }
        attempt([&] {
          saveRecentFileLists(shortNames, fullPaths, programFolder_);
          // The list is merged with this window's as it is now: a later close
          // writes only what changes from here, merged again with what the
          // files hold then.
          storedRecentFiles_ = mine;
        });
      }
    }
  }
  if (failure) app_.messageBox(*failure, "Chyba", MessageButtons::Ok, MessageIcon::Error);
}

void TForm1::rememberStoredSettings() {
  settingsSync_ = settingsSyncAtStart(*this, std::move(settingsSync_));
  storedRecentFiles_ = ListBox2->items().items();
}

void TForm1::puoClick(Component*) { SaveSettingsOnClose(); }

}  // namespace kvelbor
