// The program settings file of the main window: read at start over the
// defaults and applied, written at close with the recent-file lists, which
// each save updates; and what the window forgets when the files are deleted.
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
#include "platform/io/lock_file_count.h"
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

// A file the settings write puts in, and why it could not, where it could not.
struct SettingsFile {
  std::string path;
  std::optional<FileWriteError> failure;
};

// The three files the settings write puts in, each a write of its own.
struct SettingsFiles {
  explicit SettingsFiles(const std::string& programFolder)
      : settings{programFolder + kProgramSettingsFile, {}},
        shortNames{programFolder + kShortNamesFile, {}},
        fullPaths{programFolder + kFullPathsFile, {}} {}
  SettingsFile settings;
  SettingsFile shortNames;
  SettingsFile fullPaths;

  // Those that failed, in the order a message names them.
  std::vector<FailedFile> failed() const {
    std::vector<FailedFile> named;
    for (const SettingsFile* file : {&settings, &shortNames, &fullPaths})
      if (file->failure) named.push_back({file->path, *file->failure});
    return named;
  }
};

// [Poslední soubory] as the short names of a list give it: each item's
// caption is its file's short name, or that of an item without a file.
ProgramSettingsValues recentFileCaptions(const StringList& shortNames) {
  ProgramSettingsValues captions;
  int item = 0;
  for (const Setting& row : programSettings()) {
    if (row.kind != SettingKind::MenuCaption) continue;
    captions.push_back({row.section, row.key, item < shortNames.count() ? shortNames.item(item) : row.first});
    ++item;
  }
  return captions;
}

}  // namespace

void TForm1::storeSettings(bool recentFiles) {
  // Each file is a write of its own: one that fails keeps no other from
  // going in.
  SettingsFiles files(programFolder_);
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
      // and at close the lists where it saved files they do not hold yet.
      if (std::exchange(settingsLockReported_, true)) return;
      const std::string cause = lock.unusable().value_or("");
      const auto notWritten = [&](SettingsFile& file) {
        file.failure = FileWriteError(fileWriteErrorText(file.path) + "\r" + cause, cause);
      };
      notWritten(files.settings);
      if (recentFiles && !recentSaves_.unwritten().empty()) {
        notWritten(files.shortNames);
        notWritten(files.fullPaths);
      }
      app_.messageBox(failuresText(files.failed()), "Chyba", MessageButtons::Ok, MessageIcon::Error);
      return;
    }
    // What another window's deletion of the files took out stays out.
    lookForSettingsDeletion();
    if (recentFiles) {
      // The lists first. Each is merged with what both files hold as it
      // goes in; the short names go first, and a reader lines them up by
      // the full paths should this window end between the two.
      for (SettingsFile* list : {&files.shortNames, &files.fullPaths}) {
        const bool names = list == &files.shortNames;
        const std::string& other = (names ? files.fullPaths : files.shortNames).path;
        const auto merge = [&](const std::vector<SharedFileContent>& read) -> std::optional<std::vector<std::string>> {
          const SharedFileContent otherRead = recentFileListContent(other);
          const std::optional<RecentFileLists> merged =
              mergedRecentFiles(names ? recentFileListsOf(read[0], otherRead) : recentFileListsOf(otherRead, read[0]));
          if (!merged) return std::nullopt;
          return std::vector<std::string>{recentFileListBytes(names ? merged->shortNames : merged->fullPaths)};
        };
        try {
          replaceSharedFiles({list->path}, merge, settingsPauses_);
        } catch (const FileWriteError& error) {
          list->failure = error;
        }
      }
    }
    const RecentFileLists inFiles = loadRecentFileLists(programFolder_);
    // Where both went in, the window's lists are those the files hold; a
    // list that stayed out keeps the window's, to be written again.
    if (recentFiles && !files.shortNames.failure && !files.fullPaths.failure) adoptRecentFiles(inFiles);
    // The menu's captions that the settings file keeps are those of the
    // lists the files hold, whoever wrote them.
    const ProgramSettingsValues captions = recentFileCaptions(inFiles.shortNames);
    try {
      settingsSync_ = updateProgramSettings(*this, files.settings.path, settingsSync_, captions, settingsPauses_);
    } catch (const FileWriteError& error) {
      files.settings.failure = error;
    }
  }
  if (const std::vector<FailedFile> failed = files.failed(); !failed.empty())
    app_.messageBox(failuresText(failed), "Chyba", MessageButtons::Ok, MessageIcon::Error);
}

std::optional<RecentFileLists> TForm1::mergedRecentFiles(const RecentFileLists& onDisk) const {
  // Lists out of line, or a list file missing, are written lined up.
  const bool intact = onDisk.bothThere && onDisk.linedUp;
  const std::optional<std::vector<std::string>> paths = recentFilesToWrite(
      ListBox2->items().items(), onDisk.fullPaths.items(), intact, recentSaves_.unwritten(), recentSaves_.saved());
  if (!paths) return std::nullopt;
  RecentFileLists lists;
  lists.fullPaths.assign(*paths);
  for (const std::string& path : *paths) lists.shortNames.add(extractFileName(path));
  lists.bothThere = true;
  return lists;
}

void TForm1::adoptRecentFiles(const RecentFileLists& stored) {
  // The window's list is the one the files hold now, and the menu shows it:
  // a later close writes only the saves made from here on, taken over what
  // the files hold then.
  ListBox1->items().assign(stored.shortNames.items());
  ListBox2->items().assign(stored.fullPaths.items());
  recentSaves_.clearUnwritten();
  showRecentFilesInMenu(commands, ListBox1->items(), ListBox2->items());
  // Entries another window's deletion of the lists took out leave the menu.
  for (int i = stored.fullPaths.count(); i < kRecentFileItems; ++i)
    if (!commands.posledni[static_cast<std::size_t>(i)]->hint().empty()) showNoRecentFile(commands, i);
}

void TForm1::rememberSave(const std::string& path) {
  if (!recentSaves_.takesWrite()) return;
  // A save made after another window deleted the lists is listed over
  // nothing of what the window listed before.
  lookForSettingsDeletion();
  rememberSavedFile(ListBox1->items(), ListBox2->items(), path);
  recentSaves_.add(path);
}

void TForm1::rememberStoredSettings() {
  settingsSync_ = settingsSyncAtStart(*this, std::move(settingsSync_));
  // What the window holds now is what it read: only a deletion from here on
  // takes it out.
  settingsDeletionMark_ = lockFileMark(programFolder_ + kProgramSettingsLockFile);
  settingsAtLastLook_ = programSettingsValues(*this);
}

void TForm1::lookForSettingsDeletion() {
  const std::string mark = lockFileMark(programFolder_ + kProgramSettingsLockFile);
  // A lock file without a whole mark (made anew, or by an older program)
  // tells of no deletion.
  if (!mark.empty() && mark != settingsDeletionMark_) {
    settingsDeletionMark_ = mark;
    forgetSettingsBeforeDeletion(false);
    return;
  }
  settingsAtLastLook_ = programSettingsValues(*this);
}

void TForm1::forgetSettingsBeforeDeletion(bool deletedHere) {
  for (int i = 0; i < kRecentFileItems; ++i) showNoRecentFile(commands, i);
  ListBox1->items().clear();
  ListBox2->items().clear();
  recentSaves_.forget();
  // For this window the files now hold nothing. Its next write puts in the
  // settings in force where it deleted them itself; after another window's
  // deletion, only what it changed since it last looked before it, which
  // may have come after the deletion: what it changed before stays out.
  settingsSync_ = deletedHere ? settingsSyncAfterDeletion(*this) : settingsSyncAfterOtherDeletion(settingsAtLastLook_);
  settingsAtLastLook_ = programSettingsValues(*this);
}

void TForm1::puoClick(Component*) { SaveSettingsOnClose(); }

}  // namespace kvelbor
