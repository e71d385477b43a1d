#pragma once

#include <optional>
#include <string>
#include <vector>

#include "main/recent_file_lists.h"
#include "platform/ui/string_list.h"

namespace kvelbor {

// The recent-file list after a save of the file `path`: two parallel lists,
// the short names (file name with extension) and the full paths. Paths are
// compared whole, without regard to letter case.
//  - While the list holds fewer than kRecentFileItems files, a file not in it
//    is appended at the end, and a listed file moves to the front with the
//    others keeping their order; its entry then takes the path as just saved.
//  - A full list stays as it is, and so does a list whose files cannot hold
//    the path as it is (recentFileListHolds()).
// Short names that do not match the paths line for line are rebuilt from them.
void rememberSavedFile(platform::StringList& shortNames, platform::StringList& fullPaths, const std::string& path);

// The full paths to write back when other programs share the list files:
// `mine` is this program's list, `loaded` the list as it read or last wrote
// the files, `onDisk` what the files hold now (`intact`: both files there,
// line for line), `savedNewestFirst` the files this program saved, the
// latest first.
//  - The files stay as they are (nullopt) while they are intact, this
//    program did not change its list, and each file it saved that its list
//    holds is on disk.
//  - When nobody else wrote the files meanwhile, this program's list as it is.
//  - Otherwise the files this program saved (those its list holds, the
//    latest first), then the list on disk; each path once, compared
//    without regard to letter case, and at most kRecentFileItems. So the
//    files this program saved are back where something damaged the files
//    since, and an entry it only read stays out where another program took
//    it out (deleted the files, say).
std::optional<std::vector<std::string>> recentFilesToWrite(const std::vector<std::string>& mine,
                                                           const std::vector<std::string>& loaded,
                                                           const std::vector<std::string>& onDisk, bool intact,
                                                           const std::vector<std::string>& savedNewestFirst);

}  // namespace kvelbor
