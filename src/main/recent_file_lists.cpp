/*
 * Reads the two recent-file line files, lines their entries up by the full paths, turns lists back
 * into file bytes and shows them in the File menu's recent-file items. Loading runs file bytes
 * through recentFileListContent, then recentFileList (decoded from Windows-1250 and cut to ten
 * lines), then recentFileListsOf, which derives each short name from its path and records whether
 * both files were there and already matched. Writing strips control characters from each entry;
 * recentFileListHolds tells beforehand whether an entry comes back unchanged. The menu functions
 * set captions, hints and the enabled state on commands.posledni.
 */
#include "main/recent_file_lists.h"

#include <algorithm>
#include <vector>

#include "main/main_window_commands.h"
#include "platform/io/paths.h"
#include "platform/io/safe_file.h"
#include "platform/text/cp1250.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {

using namespace platform;

namespace {

// Every line up to the ten the menu can show.
StringList recentFileList(std::string_view bytes) {
  StringList read;
  // NUL, CR and LF decode to themselves, so the lines split as the bytes do.
  read.setText(fromCp1250(bytes));
  std::vector<std::string> lines = read.items();
  // Lines past the menu's ten are dropped, so a file of 12 lines gives its first 10.
  if (lines.size() > static_cast<std::size_t>(kRecentFileItems)) lines.resize(kRecentFileItems);
  return StringList(std::move(lines));
}

}  // namespace

RecentFileLists recentFileListsOf(const SharedFileContent& shortNames, const SharedFileContent& fullPaths) {
  const StringList names = shortNames ? recentFileList(*shortNames) : StringList();
  const StringList paths = fullPaths ? recentFileList(*fullPaths) : StringList();
  RecentFileLists lists;
  lists.bothThere = shortNames && fullPaths;
  // Runs to the longer list: with 3 names and 5 paths, indexes 3 and 4 have no name, so linedUp
  // turns false, yet both paths stay with names derived from them.
  for (int i = 0; i < std::max(names.count(), paths.count()); ++i) {
    const std::string path = i < paths.count() ? paths.item(i) : std::string();
    // The stored short name only decides linedUp; the name kept is always the one taken from the
    // path.
    const std::string name = extractFileName(path);
    if (path.empty() || i >= names.count() || names.item(i) != name) lists.linedUp = false;
    // An empty path line, or an index past the last path, drops the entry and its short name.
    if (path.empty()) continue;
    lists.shortNames.add(name);
    lists.fullPaths.add(path);
  }
  return lists;
}

SharedFileContent recentFileListContent(const std::string& path) {
  std::string bytes;
  // A missing file and a failed read both give none; a file that is there but empty gives an empty
  // content, which still counts as there for bothThere.
  if (!fileExists(path) || !readFileBytes(path, bytes)) return std::nullopt;
  return bytes;
}

RecentFileLists loadRecentFileLists(const std::string& programFolder) {
  return recentFileListsOf(recentFileListContent(programFolder + kShortNamesFile),
                           recentFileListContent(programFolder + kFullPathsFile));
}

namespace {

// The cast makes bytes from 0x80 up count as text, so only bytes below 0x20 and DEL are removed.
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

}  // namespace

std::string recentFileListBytes(const StringList& list) {
  StringList lines;
  for (const std::string& entry : list) {
    std::string line = entry;
    std::erase_if(line, isControl);
    lines.add(std::move(line));
  }
  return toCp1250(lines.text());
}

bool recentFileListHolds(const std::string& entry) {
  return representableInCp1250(entry) && std::none_of(entry.begin(), entry.end(), isControl);
}

void showRecentFilesInMenu(MainWindowCommands& commands, const StringList& shortNames, const StringList& fullPaths) {
  const int names = std::min(shortNames.count(), kRecentFileItems);
  // Captions and hints are set in separate passes, each capped at ten, so lists of unequal length
  // still fill what they have.
  for (int i = 0; i < names; ++i) commands.posledni[i]->setCaption(shortNames.item(i));
  const int paths = std::min(fullPaths.count(), kRecentFileItems);
  for (int i = 0; i < paths; ++i) commands.posledni[i]->setHint(fullPaths.item(i));
  // Only items that have a hint are enabled here; an item without one keeps its enabled state.
  for (MenuItem* item : commands.posledni)
    if (!item->hint().empty()) item->setEnabled(true);
}

void showNoRecentFile(MainWindowCommands& commands, int index) {
  MenuItem* item = commands.posledni[static_cast<std::size_t>(index)];
  item->setHint({});
  item->setEnabled(false);
  item->setCaption("Poslední soubor " + std::to_string(index + 1));
}

}  // namespace kvelbor
