#pragma once

#include <string>

#include "main/recent_file_lists.h"
#include "platform/ui/string_list.h"

namespace kvelbor {

// The recent-file list after a save of the file `path`: two parallel lists,
// the short names (file name with extension) and the full paths. Paths are
// compared whole, without regard to letter case.
//  - While the list holds fewer than kRecentFileItems files, a file not in it
//    is appended at the end, and a listed file moves to the front with the
//    others keeping their order; its entry then takes the path as just saved.
//  - A full list stays as it is.
// Short names that do not match the paths line for line are rebuilt from them.
void rememberSavedFile(platform::StringList& shortNames, platform::StringList& fullPaths, const std::string& path);

}  // namespace kvelbor
