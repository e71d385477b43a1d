#include "main/recent_file_update.h"

#include <algorithm>
#include <vector>

#include "platform/io/paths.h"
#include "platform/text/compare.h"

namespace kvelbor {

using namespace platform;

void rememberSavedFile(StringList& shortNames, StringList& fullPaths, const std::string& path) {
  if (fullPaths.count() >= kRecentFileItems || !recentFileListHolds(path)) return;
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

std::optional<std::vector<std::string>> recentFilesToWrite(const std::vector<std::string>& mine,
                                                           const std::vector<std::string>& loaded,
                                                           const std::vector<std::string>& onDisk, bool intact,
                                                           const std::vector<std::string>& savedNewestFirst) {
  const auto listed = [](const std::vector<std::string>& list, const std::string& path) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& entry) { return sameTextIgnoringCase(entry, path); });
  };
  const bool savedOnDisk = std::all_of(savedNewestFirst.begin(), savedNewestFirst.end(), [&](const std::string& path) {
    return !listed(mine, path) || listed(onDisk, path);
  });
  if (intact && mine == loaded && savedOnDisk) return std::nullopt;
  if (onDisk == loaded) return mine;
  std::vector<std::string> merged;
  const auto add = [&](const std::string& path) {
    if (static_cast<int>(merged.size()) < kRecentFileItems && !listed(merged, path)) merged.push_back(path);
  };
  for (const std::string& path : savedNewestFirst)
    if (listed(mine, path)) add(path);
  for (const std::string& path : onDisk) add(path);
  return merged;
}

}  // namespace kvelbor
