#pragma once

#include <string>

namespace kvelbor::platform {
class Form;
}

namespace kvelbor {

// "Nastavení.ini" in the program folder: everything the program keeps from
// one run to the next apart from the documents, one key for each row of
// programSettings() (settings_table.h) and the main window's placement. It is
// written whole when the program closes and read once at start; beside it
// the recent-file list keeps its two line files.
//
// The column titles, widths, colours and sorts go into it only while the
// settings are program-wide (`uns` "0"); otherwise each document's companion
// INI carries them.
inline constexpr const char* kProgramSettingsFile = "Nastavení.ini";

// Writes every setting of the main window and its placement into a new file
// that replaces the old one at once. Keys are written in the table's order,
// so the file holds exactly the sections and keys of this write. Raises
// IniWriteError and leaves the old file when the file cannot be written.
void writeProgramSettings(const platform::Form& window, const std::string& path);

// Reads the file into the main window's fields and its placement; it applies
// nothing (no handler runs, but a check box set from code runs its click).
// Each setting reads as its row says (settings_io.h); a missing file reads as
// empty.
void readProgramSettings(platform::Form& window, const std::string& path);

}  // namespace kvelbor
