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
#include "platform/ui/menu_item.h"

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

// A file that could not be written, and why.
struct FailedFile {
  std::string path;
  FileWriteError error;
};

// One message for the files that could not be written, in the order given:
// each is named, and a cause several share (their folder's, say) is told
// once, after the last of them. A cause that names its file itself is told
// alone.
std::string failuresText(const std::vector<FailedFile>& failures) {
  std::vector<std::string> causes;
  for (const FailedFile& failure : failures)
    if (std::find(causes.begin(), causes.end(), failure.error.cause()) == causes.end())
      causes.push_back(failure.error.cause());
  std::string text;
  for (const std::string& cause : causes) {
    std::string block;
    for (const FailedFile& failure : failures)
      if (failure.error.cause() == cause && std::string(failure.error.what()) != cause)
        block += fileWriteErrorText(failure.path) + "\r";
    text += (text.empty() ? "" : "\r\r") + block + cause;
  }
  return text;
}

}  // namespace

void TForm1::storeSettings(bool recentFiles) {
  // Each file is a write of its own: one that fails keeps no other from
  // going in. The message names them in this order.
  const std::string files[] = {programFolder_ + kProgramSettingsFile, programFolder_ + kShortNamesFile,
                               programFolder_ + kFullPathsFile};
  const std::string& settingsFile = files[0];
  const std::string* const listFiles = files + 1;
  std::optional<FileWriteError> failures[std::size(files)];
  const auto failed = [&] {
    std::vector<FailedFile> named;
    for (std::size_t i = 0; i < std::size(files); ++i)
      if (failures[i]) named.push_back({files[i], *failures[i]});
    return named;
  };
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
      // says why once, naming the files it had to write: the settings file,
      // and at close the lists where its own differ from what it stored.
      if (std::exchange(settingsLockReported_, true)) return;
      const std::string cause = lock.unusable().value_or("");
      const auto notWritten = [&](const std::string& path) {
        return FileWriteError(fileWriteErrorText(path) + "\r" + cause, cause);
      };
      failures[0] = notWritten(settingsFile);
      if (recentFiles && ListBox2->items().items() != storedRecentFiles_) {
        failures[1] = notWritten(listFiles[0]);
        failures[2] = notWritten(listFiles[1]);
      }
      app_.messageBox(failuresText(failed()), "Chyba", MessageButtons::Ok, MessageIcon::Error);
      return;
    }
    if (recentFiles) {
      // The lists first, so that the menu's captions that the settings file
      // keeps are those of the lists the files hold. Each list is merged
      // with what both files hold as it goes in; the short names go first,
      // and a reader lines them up by the full paths should this window end
      // between the two.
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
          failures[1 + list] = error;
        }
      }
      // Where both went in, the window's lists are those the files hold; a
      // list that stayed out keeps the window's, to be written again.
      if (!failures[1] && !failures[2]) adoptRecentFiles(loadRecentFileLists(programFolder_));
    }
    try {
      settingsSync_ = updateProgramSettings(*this, settingsFile, settingsSync_, settingsPauses_);
    } catch (const FileWriteError& error) {
      failures[0] = error;
    }
  }
  if (const std::vector<FailedFile> named = failed(); !named.empty())
    app_.messageBox(failuresText(named), "Chyba", MessageButtons::Ok, MessageIcon::Error);
}

std::optional<RecentFileLists> TForm1::mergedRecentFiles(const RecentFileLists& onDisk) const {
  const std::vector<std::string>& mine = ListBox2->items().items();
  // Lists out of line, or a list file missing, are written lined up.
  const bool intact = onDisk.bothThere && onDisk.linedUp;
  const std::optional<std::vector<std::string>> paths =
      recentFilesToWrite(mine, storedRecentFiles_, onDisk.fullPaths.items(), intact, savedFiles_);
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
  // Entries another window's deletion of the lists took out leave the menu.
  for (int i = stored.fullPaths.count(); i < kRecentFileItems; ++i)
    if (!commands.posledni[static_cast<std::size_t>(i)]->hint().empty()) showNoRecentFile(commands, i);
}

void TForm1::rememberStoredSettings() {
  settingsSync_ = settingsSyncAtStart(*this, std::move(settingsSync_));
  storedRecentFiles_ = ListBox2->items().items();
}

void TForm1::puoClick(Component*) { SaveSettingsOnClose(); }

}  // namespace kvelbor
