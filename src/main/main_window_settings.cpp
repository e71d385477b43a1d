// The program settings file of the main window: read at start over the
// defaults and applied, written at close with the recent-file lists.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "datafile/program_settings_file.h"
#include "journal/settings_table.h"
#include "journal/state_texts.h"
#include "main/journal_text_look.h"
#include "main/main_window.h"
#include "main/recent_file_lists.h"
#include "main/recent_file_update.h"
#include "main/settings_folder_lock.h"
#include "platform/errors.h"
#include "platform/io/ini_file.h"
#include "platform/io/paths.h"
#include "platform/ui/application.h"

namespace kvelbor {

using namespace platform;

void TForm1::LoadSettings() {
  // Another window may be writing the files meanwhile: the lists read here
  // belong to the settings read with them.
  const SettingsFolderLock lock(app_.desktop(), programFolder_ + kProgramSettingsLockFile, settingsLockPatience_);
  ResetDocument();
  settingsSync_ = readProgramSettings(*this, programFolder_ + kProgramSettingsFile);

  applyReadSettings();
  applyStoredJournalTextLook(*this);
  menubuttonClick();
  ApplyToolbarHints();
  ShowToolbarItems();
  applyViewSwitches();

  // Lined up as the full paths say; lists that were not are written lined up
  // at the next close.
  const RecentFileLists recent = loadRecentFileLists(programFolder_);
  ListBox1->items().assign(recent.shortNames.items());
  ListBox2->items().assign(recent.fullPaths.items());
  showRecentFilesInMenu(commands, ListBox1->items(), ListBox2->items());

  placeTitlePanelBelowToolBars();

  // The help command picks its format from the ticks of HtmlHelp1 and
  // WinHelp1 when it runs (HTML Help when both are ticked).

  if (ulozlabel->caption() == state::kOn) startAutomaticSaving();
}

void TForm1::SaveSettingsOnClose() { storeSettings(true); }

namespace {

// The window's values with the recent-file items' captions as the short
// names give them (as showRecentFilesInMenu() shows them).
ProgramSettingsValues withRecentCaptions(ProgramSettingsValues values, const StringList& shortNames) {
  for (int i = 0; i < std::min(shortNames.count(), kRecentFileItems); ++i) {
    const Setting* row = findProgramSetting("posledni" + std::to_string(i + 1));
    for (ProgramSettingsEntry& entry : values)
      if (row && entry.section == row->section && entry.key == row->key) entry.value = shortNames.item(i);
  }
  return values;
}

}  // namespace

namespace {

// The captions of the button that gives up waiting for the settings files.
constexpr const char* kCloseWithoutSettings = "Zavřít bez uložení nastavení";
constexpr const char* kWriteSettingsAtClose = "Uložit nastavení až při zavření";

}  // namespace

void TForm1::storeSettings(bool recentFiles) {
  const std::string settingsFile = programFolder_ + kProgramSettingsFile;
  std::optional<std::string> failure;
  {
    // Windows closing at the same moment take their turns, so that each
    // merges what the one before it wrote; the files are written only under
    // the lock. A user who gives up waiting for a window that does not
    // answer closes this one without its settings, or, after the settings
    // dialog, leaves the change to be written at close.
    const SettingsFolderLock lock(app_.desktop(), programFolder_ + kProgramSettingsLockFile, settingsLockPatience_,
                                  recentFiles ? kCloseWithoutSettings : kWriteSettingsAtClose);
    if (lock.gaveUp()) return;
    if (!lock.held()) {
      // The lock file cannot be opened: written without it, the files could
      // undo what other windows write, so nothing is written. The window
      // says why once.
      if (!std::exchange(settingsLockReported_, true))
        app_.messageBox(fileWriteErrorText(settingsFile) + "\r" + lock.unusable().value_or(""), "Chyba",
                        MessageButtons::Ok, MessageIcon::Error);
      return;
    }
    // The lists and the settings file go in together, so that the menu's
    // captions in the settings file are those of the lists the files hold.
    std::vector<std::string> files;
    if (recentFiles) files = {programFolder_ + kShortNamesFile, programFolder_ + kFullPathsFile};
    files.push_back(settingsFile);
    std::optional<RecentFileLists> lists;
    ProgramSettingsSync next;
    const auto merge = [&](const std::vector<SharedFileContent>& read) -> std::optional<std::vector<std::string>> {
      std::vector<std::string> contents;
      ProgramSettingsValues values = programSettingsValues(*this);
      if (recentFiles) {
        std::optional<RecentFileLists> merged = mergedRecentFiles(recentFileListsOf(read[0], read[1]));
        if (merged) {
          contents = {recentFileListBytes(merged->shortNames), recentFileListBytes(merged->fullPaths)};
          lists = recentFileListsOf(contents[0], contents[1]);
        } else {
          contents = {*read[0], *read[1]};
          lists = recentFileListsOf(read[0], read[1]);
        }
        values = withRecentCaptions(std::move(values), lists->shortNames);
      }
      IniFile ini(settingsFile, read.back().value_or(std::string()));
      next = mergeProgramSettings(ini, std::move(values), settingsSync_);
      contents.push_back(ini.takeFileBytes());
      return contents;
    };
    try {
      replaceSharedFiles(files, merge, settingsPauses_);
      settingsSync_ = std::move(next);
      if (lists) adoptRecentFiles(*lists);
    } catch (const FileWriteError& error) {
      // A folder that cannot be written fails every file alike: the user
      // hears of it once, and the close goes on. A list file alone that
      // cannot be written keeps the settings file from nothing.
      failure = error.what();
      if (recentFiles) {
        try {
          settingsSync_ = updateProgramSettings(*this, settingsFile, settingsSync_, settingsPauses_);
        } catch (const IniWriteError& iniError) {
          failure = iniError.what();
        }
      }
    }
  }
  if (failure) app_.messageBox(*failure, "Chyba", MessageButtons::Ok, MessageIcon::Error);
}

std::optional<RecentFileLists> TForm1::mergedRecentFiles(const RecentFileLists& onDisk) const {
  const std::vector<std::string>& mine = ListBox2->items().items();
  // Lists out of line are written lined up.
  const bool intact = onDisk.bothThere && onDisk.linedUp;
  // Missing list files are written as this program has the list.
  const std::optional<std::vector<std::string>> paths =
      !onDisk.bothThere ? std::optional(mine)
                        : recentFilesToWrite(mine, storedRecentFiles_, onDisk.fullPaths.items(), intact, savedFiles_);
  if (!paths) return std::nullopt;
  RecentFileLists lists;
  lists.fullPaths.assign(*paths);
  for (const std::string& path : *paths) lists.shortNames.add(extractFileName(path));
  lists.bothThere = true;
  return lists;
}

void TForm1::adoptRecentFiles(const RecentFileLists& stored) {
  // The window's list is the one the files hold now, and the menu shows it:
  // a later close writes only what changes from here, merged again with
  // what the files hold then.
  ListBox1->items().assign(stored.shortNames.items());
  ListBox2->items().assign(stored.fullPaths.items());
  storedRecentFiles_ = stored.fullPaths.items();
  showRecentFilesInMenu(commands, ListBox1->items(), ListBox2->items());
}

void TForm1::rememberStoredSettings() {
  settingsSync_ = settingsSyncAtStart(*this, std::move(settingsSync_));
  storedRecentFiles_ = ListBox2->items().items();
}

void TForm1::puoClick(Component*) { SaveSettingsOnClose(); }

}  // namespace kvelbor
