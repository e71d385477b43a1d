#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvelbor::platform {
class Form;
class IniFile;
struct SharedFilesPauses;
}

namespace kvelbor {

// "Nastavení.ini" in the program folder: everything the program keeps from
// one run to the next apart from the documents, one key for each row of
// programSettings() (settings_table.h) and the main window's placement. It is
// read once at start and written back when the settings change and when the
// program closes; beside it the recent-file list keeps its two line files.
//
// The column titles, widths, colours and sorts go into it only while the
// settings are program-wide (`uns` "0"); otherwise each document's companion
// INI carries them.
inline constexpr const char* kProgramSettingsFile = "Nastavení.ini";
// The lock file beside it that program windows sharing the folder hold while
// they read, merge and replace the settings file and the recent-file lists.
inline constexpr const char* kProgramSettingsLockFile = ".Nastavení.lock";

// One key of the file with the value the main window holds for it.
struct ProgramSettingsEntry {
  std::string section;
  std::string key;
  std::string value;
  friend bool operator==(const ProgramSettingsEntry&, const ProgramSettingsEntry&) = default;
};
using ProgramSettingsValues = std::vector<ProgramSettingsEntry>;
// Keys of the file as [section] key.
using ProgramSettingsKeys = std::set<std::pair<std::string, std::string>>;

// Every key a write of the main window's settings and placement gives, in
// the order they are written.
ProgramSettingsValues programSettingsValues(const platform::Form& window);

// Writes every setting of the main window and its placement into a new file
// that replaces the old one at once. Keys are written in the table's order,
// so the file holds exactly the sections and keys of this write. Raises
// IniWriteError and leaves the old file when the file cannot be written.
void writeProgramSettings(const platform::Form& window, const std::string& path);

// What a window knows of the file as of its last read or write of it, so
// that it writes back only what is its own to write while other program
// windows share the file.
struct ProgramSettingsSync {
  // The window's values then.
  ProgramSettingsValues window;
  // Every key of the program's that the file held then, as it held it.
  ProgramSettingsValues file;
  // The values the window read and holds otherwise (clamped into a range,
  // refused, unreadable): owed to the file. After a read, before
  // settingsSyncAtStart(), the values of every key read.
  ProgramSettingsValues corrected;
  // Every key of the program's that the file held when the window started:
  // where the window holds another value, that value is its own.
  ProgramSettingsValues started;
  // Every key of the program's that the file held at any read or write of
  // the window's: one the file lacks now was taken out by another window
  // (or the deletion of the configuration files) and stays out unless the
  // window changes its value.
  ProgramSettingsKeys seen;
};

// Merges into `ini`, the file as just read, what a window changed or
// corrected while other windows may share the file; `now` is what the window
// holds (programSettingsValues(), where the caller may put in other values
// for some keys). A key is written when its value differs from
// `since.window`, when the file lacks it and never held it as the window saw
// it (`since.seen`), when the file lacks the window's placement, when the
// window corrected it on reading and the file still holds what was read, or
// when the file holds it twice (damaged) and the value is the window's own;
// every other key keeps what the file holds, which another window may have
// written or taken out meanwhile. The keys `imposed` names are written
// whatever the file holds. A key the window wrote before and writes no more
// (the column groups once the settings are per document, the placement of
// a maximised window) is removed only where the file still holds what the
// window last read or wrote there, and with the last of its section the
// section. Returns the sync of the next write, once this one is in place.
ProgramSettingsSync mergeProgramSettings(platform::IniFile& ini, ProgramSettingsValues now,
                                         const ProgramSettingsSync& since, const ProgramSettingsKeys& imposed = {});

// Writes back what the window changed or corrected (mergeProgramSettings()),
// and the values `imposed` whatever the file holds (each in place of the
// window's value for its key), replacing the file only while it still holds
// what was merged (replaceSharedFiles(), shared_files.h, which `pauses` goes
// to); a file that would not change is left as it is. Returns the sync of
// the next write. Raises FileWriteError (cause() says why) and leaves the
// old file when the file cannot be written.
ProgramSettingsSync updateProgramSettings(const platform::Form& window, const std::string& path,
                                          const ProgramSettingsSync& since, const ProgramSettingsValues& imposed,
                                          const platform::SharedFilesPauses& pauses);

// Reads the file into the main window's fields and its placement; it applies
// nothing (no handler runs, but a check box set from code runs its click).
// Each setting reads as its row says (settings_io.h); a missing file reads as
// empty. Returns what the file held (`file`) and the keys read (`corrected`),
// for settingsSyncAtStart().
ProgramSettingsSync readProgramSettings(platform::Form& window, const std::string& path);

// The sync of a window whose start has read `read` (empty when there was no
// file) and applied it: the window's values now, and as corrected the values
// read that the window holds otherwise.
ProgramSettingsSync settingsSyncAtStart(const platform::Form& window, ProgramSettingsSync read);

// The sync of a window that has just deleted the file: it holds its values
// as they are, and its next write puts them all in again, as into a file it
// never read.
ProgramSettingsSync settingsSyncAfterDeletion(const platform::Form& window);

// The sync of a window that has learnt that another window deleted the file
// after this one held the values `before`: its next write puts in only what
// differs from these (and its placement); every other key stays as the file
// holds it, or out of it, as the deletion and the windows after it left it.
ProgramSettingsSync settingsSyncAfterOtherDeletion(ProgramSettingsValues before);

}  // namespace kvelbor
