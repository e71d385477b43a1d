#pragma once

#include <string>
#include <vector>

namespace kvelbor::platform {
class Form;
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

// One key of the file with the value the main window holds for it.
struct ProgramSettingsEntry {
  std::string section;
  std::string key;
  std::string value;
  friend bool operator==(const ProgramSettingsEntry&, const ProgramSettingsEntry&) = default;
};
using ProgramSettingsValues = std::vector<ProgramSettingsEntry>;

// Every key a write of the main window's settings and placement gives, in
// the order they are written.
ProgramSettingsValues programSettingsValues(const platform::Form& window);

// Writes every setting of the main window and its placement into a new file
// that replaces the old one at once. Keys are written in the table's order,
// so the file holds exactly the sections and keys of this write. Raises
// IniWriteError and leaves the old file when the file cannot be written.
void writeProgramSettings(const platform::Form& window, const std::string& path);

// Writes back what this program changed while other programs may share the
// file: the file is read again, and a key is written over only when the
// window's value differs from `since` (what the window held when it last
// read or wrote the file) or when the file lacks it; every other key keeps
// what the file holds, which another program may have written meanwhile.
// A key in `since` that the window no longer writes is removed, and with the
// last of its section the section. Returns the window's values, the `since` of the next write. Raises
// IniWriteError and leaves the old file when the file cannot be written.
ProgramSettingsValues updateProgramSettings(const platform::Form& window, const std::string& path,
                                            const ProgramSettingsValues& since);

// Reads the file into the main window's fields and its placement; it applies
// nothing (no handler runs, but a check box set from code runs its click).
// Each setting reads as its row says (settings_io.h); a missing file reads as
// empty.
void readProgramSettings(platform::Form& window, const std::string& path);

}  // namespace kvelbor
