#pragma once

#include <span>
#include <string>

#include "journal/settings_table.h"
#include "platform/ui/component.h"

namespace kvelbor {

// Every current-generation data file has a companion INI beside it, which
// holds what the data file does not: the document's journal variant and item
// count, its view switches, journal font style, alignment and font name, the
// created and last-saved stamps and the 37 column totals (for older readers:
// they are never read back); and, while the settings are per document (`uns`
// "1"), the column layout rows of the settings table (titles, widths, colours
// and sorts). Each save replaces it whole with what it held and the keys of
// that save, and nothing deletes it, so keys of an earlier save stay when a
// later one leaves them out.

// The companion INI of a data file: the data file's folder, its name up to
// the first "." and ".ini" ("/a/firma.2004.ucet" gives "/a/firma.ini", so
// firma.2005.ucet shares it). A name without any "." has an empty part before
// it, which gives ".ini" in that folder.
std::string companionIniPath(const std::string& dataFile);

// The companion INI of the data file the name `dataFile` leads to: the rule
// above applied to that file, through symbolic links, so that a book and its
// companion stay together whatever name opens or saves it ("aktualni.ucet",
// a link to "2026.ucet", gives "2026.ini").
std::string companionIniOf(const std::string& dataFile);

// The companion INI to read for `dataFile`: the data file's own
// (companionIniOf) where it is there; else one beside the name itself (a
// link's own companion, where the data file it leads to has none); else the
// data file's own.
std::string companionIniToRead(const std::string& dataFile);

// The keys every companion INI holds, in the order they are written, each
// bound to its field of the main window.
std::span<const Setting> companionSettings();

// Writes the companion INI of the data file `dataFile` leads to
// (companionIniOf) from the main window's fields, with the permission bits
// of the data file; one beside a link of that name stays as it is. Raises
// IniWriteError when it cannot be written; the old file then stays.
void writeCompanionIni(const platform::Component& window, const std::string& dataFile);

// Reads the companion INI of dataFile (companionIniToRead) into the main
// window's fields (each key as its row says; nothing is applied) and tells
// whether it exists.
// Without the file the view switches, styles and alignment keep their values.
// A file without a style key leaves that style off, and one that turns
// neither the left nor the right alignment on leaves the text centred.
bool readCompanionIni(platform::Component& window, const std::string& dataFile);

}  // namespace kvelbor
