#pragma once

#include <string>

namespace kvelbor {

// Every current-generation data file has a companion INI beside it, which
// holds what the data file does not: the document's journal variant and item
// count, its view switches, journal font style, alignment and font name, the
// created and last-saved stamps and the 37 column totals; and, while
// per-document settings are on (`uns` "1"), the column titles, widths,
// colours and sorts. It is updated key by key and never deleted, so keys of
// an earlier save stay when a later one leaves them out.
//
// The main window writes it with TForm1::WriteCompanionIni after every save
// and reads it with TForm1::ReadCompanionIni after every open.

// The companion INI of a data file: the data file's folder, its name up to
// the first "." and ".ini" ("/a/firma.2004.ucet" gives "/a/firma.ini", so
// firma.2005.ucet shares it). A name without any "." has an empty part before
// it, which gives ".ini" in that folder.
std::string companionIniPath(const std::string& dataFile);

}  // namespace kvelbor
