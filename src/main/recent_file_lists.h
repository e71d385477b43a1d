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

// The two lists as their files hold them, lined up: entry i of the short
// names is the name part (extractFileName()) of full path i.
struct RecentFileLists {
  platform::StringList shortNames;
  platform::StringList fullPaths;
  // Both files are there.
  bool bothThere = false;
  // The files held the lists lined up as they are, so nothing was mended.
  bool linedUp = true;
};

// The lists that the two files' contents hold (none: no file), each up to
// the ten entries the menu can show, lined up by the full paths: a short
// name that is not the name part of its full path (or is missing) takes
// that name part, and an entry without a full path goes, short name and
// all. So lists that a writer killed between the two files left out of line
// (new short names, old full paths) read as the full paths say, and each
// menu item opens the file its caption names.
RecentFileLists recentFileListsOf(const platform::SharedFileContent& shortNames,
                                  const platform::SharedFileContent& fullPaths);

// What one list file holds: none for a missing or unreadable file.
platform::SharedFileContent recentFileListContent(const std::string& path);

// The same for the two list files in `programFolder` (a missing or
// unreadable file holds nothing).
RecentFileLists loadRecentFileLists(const std::string& programFolder);

// A list file's content: one entry per line, each without control
// characters so that it stays one line. Each file is replaced on its own
// (replaceSharedFiles(), shared_files.h), merged with what both files hold
// as it goes in; a reader lines them up should a writer end between them.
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

// Item `index` (from 0) of the File menu's recent files shows no file: its
// caption "Poslední soubor <n>", no hint, and it is disabled.
void showNoRecentFile(MainWindowCommands& commands, int index);

}  // namespace kvelbor
