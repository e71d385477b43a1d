// The program settings file of the main window: read at start over the
// defaults and applied, written at close with the recent-file lists.
#include <optional>

#include <string>
#include <vector>

#include "datafile/program_settings_file.h"
#include "journal/state_texts.h"
#include "main/journal_text_look.h"
#include "main/main_window.h"
#include "main/recent_file_lists.h"
#include "main/recent_file_update.h"
#include "platform/io/paths.h"
#include "platform/io/safe_file.h"
#include "platform/ui/application.h"

namespace kvelbor {

using namespace platform;

void TForm1::LoadSettings() {
  ResetDocument();
  const std::string fontBefore = prehled->font().name();
  readProgramSettings(*this, programFolder_ + kProgramSettingsFile);

  applyReadSettings();
  applyStoredJournalTextLook(*this, fontBefore);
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
  attempt([this] {
    storedSettings_ = updateProgramSettings(*this, programFolder_ + kProgramSettingsFile, storedSettings_);
  });
  if (recentFiles) {
    // Missing list files are written as this program has the list.
    StringList onDisk;
    loadRecentFileList(onDisk, programFolder_ + kFullPathsFile);
    const bool missing = !fileExists(programFolder_ + kShortNamesFile) || !fileExists(programFolder_ + kFullPathsFile);
    const std::optional<std::vector<std::string>> paths =
        missing ? std::optional<std::vector<std::string>>(ListBox2->items().items())
                : recentFilesToWrite(ListBox2->items().items(), storedRecentFiles_, onDisk.items(), savedFiles_);
    if (paths) {
      StringList fullPaths;
      StringList shortNames;
      if (*paths == ListBox2->items().items()) {
        fullPaths.assign(*paths);
        shortNames.assign(ListBox1->items().items());
      } else {
        for (const std::string& path : *paths) {
          fullPaths.add(path);
          shortNames.add(extractFileName(path));
        }
      }
      attempt([&] { saveRecentFileList(shortNames, programFolder_ + kShortNamesFile); });
      attempt([&] {
        saveRecentFileList(fullPaths, programFolder_ + kFullPathsFile);
        storedRecentFiles_ = *paths;
      });
    }
  }
  if (failure) app_.messageBox(*failure, "Chyba", MessageButtons::Ok, MessageIcon::Error);
}

void TForm1::rememberStoredSettings() {
  storedSettings_ = programSettingsValues(*this);
  storedRecentFiles_ = ListBox2->items().items();
}

void TForm1::puoClick(Component*) { SaveSettingsOnClose(); }

}  // namespace kvelbor
