#include "main/recent_file_update.h"

#include <vector>

#include "platform/io/paths.h"

namespace kvelbor {

using namespace platform;

void rememberSavedFile(StringList& shortNames, StringList& fullPaths, const std::string& path) {
  if (fullPaths.count() >= kRecentFileItems) return;
  if (shortNames.count() != fullPaths.count()) {
    std::vector<std::string> names;
    for (const std::string& full : fullPaths) names.push_back(extractFileName(full));
    shortNames.assign(std::move(names));
  }
  const int listed = fullPaths.indexOf(path);
  if (listed < 0) {
    fullPaths.add(path);
    shortNames.add(extractFileName(path));
    return;
  }
  fullPaths.remove(listed);
  shortNames.remove(listed);
  fullPaths.insert(0, path);
  shortNames.insert(0, extractFileName(path));
}

}  // namespace kvelbor
