#pragma once

#include <string>

namespace kvelbor {

class TForm1;

// "Nastavení.ini" in the program folder: everything the program keeps from
// one run to the next apart from the documents. It is written whole when the
// program closes (and by the hidden command `puo`) and read once at start;
// beside it the recent-file list keeps its two line files.
//
// The column titles, widths, colours and sorts, the tool bar button flags and
// the firm data go into it only while per-document settings are off (`uns`
// "0"); otherwise each document's companion INI carries the first four.
inline constexpr const char* kProgramSettingsFile = "Nastavení.ini";

// Writes every setting and the window's placement into a new file that
// replaces the old one at once. Keys are written in a fixed order, so the
// file holds exactly the sections and keys of this write. Raises
// IniWriteError and leaves the old file when the file cannot be written.
void writeProgramSettings(const TForm1& form, const std::string& path);

// Reads the file into the window's fields and its placement; it applies
// nothing (no handler runs). An absent key, or a number that is not one,
// keeps the field's value (absent Booleans read as true); the VAT payer
// switch, the tax base, the item count and the sort codes keep their value
// unless the file holds a valid one. A missing file reads as empty.
void readProgramSettings(TForm1& form, const std::string& path);

}  // namespace kvelbor
