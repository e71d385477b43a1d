// The program settings file of the main window: read at start over the
// defaults and applied, written at close with the recent-file lists.
#include <algorithm>
#include <array>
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
#include "main/settings_folder_lock.h"
#include "platform/errors.h"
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

// The captions of the button that gives up waiting for the settings files.
constexpr const char* kCloseWithoutSettings = "Zavřít bez uložení nastavení";
constexpr const char* kWriteSettingsAtClose = "Uložit nastavení až při zavření";

// One message for the files that could not be written, in the order given:
// a cause several files share (their folder's) is told once, by the first
// of them.
std::string failuresText(const std::vector<std::optional<FileWriteError>>& failures) {
  std::vector<std::string> causes;
  std::string text;
  for (const std::optional<FileWriteError>& failure : failures) {
    if (!failure || std::find(causes.begin(), causes.end(), failure->cause()) != causes.end()) continue;
    causes.push_back(failure->cause());
    text += (text.empty() ? "" : "\r\r") + std::string(failure->what());
  }
  return text;
}

}  // namespace

void TForm1::storeSettings(bool recentFiles) {
  const std::string settingsFile = programFolder_ + kProgramSettingsFile;
  // Each file is a write of its own: one that fails keeps no other from
  // going in. In the order the message names them.
  enum { kSettings, kShortNames, kFullPaths };
  std::vector<std::optional<FileWriteError>> failures(3);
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
    if (recentFiles) {
      // The lists first, so that the menu's captions that the settings file
      // keeps are those of the lists the files hold. Each list is merged
      // with what both files hold as it goes in; the short names go first,
      // and a reader lines them up by the full paths should this window end
      // between the two.
      const std::string listFiles[] = {programFolder_ + kShortNamesFile, programFolder_ + kFullPathsFile};
      for (const std::size_t list : {0u, 1u}) {
        const auto merge = [&](const std::vector<SharedFileContent>& read) -> std::optional<std::vector<std::string>> {
          std::array<SharedFileContent, 2> held;
          held[list] = read[0];
          held[1 - list] = recentFileListContent(listFiles[1 - list]);
          const std::optional<RecentFileLists> merged = mergedRecentFiles(recentFileListsOf(held[0], held[1]));
          if (!merged) return std::nullopt;
          return std::vector<std::string>{recentFileListBytes(list == 0 ? merged->shortNames : merged->fullPaths)};
        };
        try {
          replaceSharedFiles({listFiles[list]}, merge, settingsPauses_);
        } catch (const FileWriteError& error) {
          failures[kShortNames + list] = error;
        }
      }
      // Where both went in, the window's lists are those the files hold; a
      // list that stayed out keeps the window's, to be written again.
      if (!failures[kShortNames] && !failures[kFullPaths]) adoptRecentFiles(loadRecentFileLists(programFolder_));
    }
    try {
      settingsSync_ = updateProgramSettings(*this, settingsFile, settingsSync_, settingsPauses_);
    } catch (const FileWriteError& error) {
      failures[kSettings] = error;
    }
  }
  if (const std::string text = failuresText(failures); !text.empty())
    app_.messageBox(text, "Chyba", MessageButtons::Ok, MessageIcon::Error);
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
