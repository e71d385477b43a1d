#pragma once

#include <string>

#include "platform/io/shared_files.h"
#include "platform/ui/string_list.h"

namespace kvelbor {

struct MainWindowCommands;

// The recent-file list lives in two line files in the program folder: the
// short names and, line for line, the full paths. The File menu has ten
// items for them (posledni1..posledni10).
inline constexpr const char* kShortNamesFile = "Zkrácená cesta.dat";
inline constexpr const char* kFullPathsFile = "Celá cesta.dat";
inline constexpr int kRecentFileItems = 10;

// Loads a list from its file: every line up to the ten the menu can show.
// A missing or unreadable file leaves the list empty.
void loadRecentFileList(platform::StringList& list, const std::string& path);

// The two lists as their files hold them.
struct RecentFileLists {
  platform::StringList shortNames;
  platform::StringList fullPaths;
  // Both files are there.
  bool bothThere = false;
};

// The lists that the two files' contents hold (none: no file), each up to
// the ten entries the menu can show.
RecentFileLists recentFileListsOf(const platform::SharedFileContent& shortNames,
                                  const platform::SharedFileContent& fullPaths);

// A list file's content: one entry per line, each without control
// characters so that it stays one line. The two files are replaced together
// (replaceSharedFiles(), shared_files.h), so that they always line up.
std::string recentFileListBytes(const platform::StringList& list);

// Whether a list file holds the entry as it is, so that it reads back the
// same: only text that Windows-1250 can write, without control characters.
// A file whose name it cannot hold (one in another machine's code page,
// say) is not listed, as its entry would name another file.
bool recentFileListHolds(const std::string& entry);

// The File menu shows the lists: item i takes its caption from short name i
// and its hint from full path i, and every item with a path becomes enabled.
// Items beyond the lists keep what they show.
void showRecentFilesInMenu(MainWindowCommands& commands, const platform::StringList& shortNames,
                           const platform::StringList& fullPaths);

}  // namespace kvelbor
