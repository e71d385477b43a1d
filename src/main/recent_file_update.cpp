/*
 * Keeps the recent-file list in step with this window's saves and with what other programs wrote
 * to the shared files. rememberSavedFile applies one save to a pair of parallel lists.
 * RecentFileSaves counts nested Span objects, so that only the first write of a save reaches add,
 * which records the save as unwritten and as saved. recentFilesToWrite then replays the unwritten
 * saves over the list on disk, puts back saved files the disk lost, and returns nullopt when
 * nothing needs writing.
 */
#include "main/recent_file_update.h"

#include <algorithm>
#include <vector>

#include "platform/io/paths.h"
#include "platform/text/compare.h"

namespace kvelbor {

using namespace platform;

namespace {

bool samePath(const std::string& a, const std::string& b) { return sameTextIgnoringCase(a, b); }

bool listed(const std::vector<std::string>& list, const std::string& path) {
  return std::any_of(list.begin(), list.end(), [&](const std::string& entry) { return samePath(entry, path); });
}

}  // namespace

void rememberSavedFile(StringList& shortNames, StringList& fullPaths, const std::string& path) {
  // A full list returns before anything else, so at ten entries even a listed path does not move
  // to the front.
  if (fullPaths.count() >= kRecentFileItems || !recentFileListHolds(path)) return;
  if (shortNames.count() != fullPaths.count()) {
    std::vector<std::string> names;
    for (const std::string& full : fullPaths) names.push_back(extractFileName(full));
    shortNames.assign(std::move(names));
  }
  // Found: the old entry goes and the path as just saved goes first, the others keeping their
  // order; not found: the path is appended at the end.
  const int listedAt = fullPaths.indexOf(path);
  if (listedAt < 0) {
    fullPaths.add(path);
    shortNames.add(extractFileName(path));
    return;
  }
  fullPaths.remove(listedAt);
  shortNames.remove(listedAt);
  fullPaths.insert(0, path);
  shortNames.insert(0, extractFileName(path));
}

bool RecentFileSaves::takesWrite() {
  // Inside a span the first write is taken and marks listed_, and the rest are refused until the
  // last Span ends and clears it; outside any span spans_ is 0, so every write is taken and
  // listed_ stays false.
  if (spans_ > 0 && listed_) return false;
  listed_ = spans_ > 0;
  return true;
}

void RecentFileSaves::add(const std::string& path) {
  // Between its first save and its last, a file's saves only move it to the
  // front again: the last one does what they do.
  const auto first = std::find_if(unwritten_.begin(), unwritten_.end(),
                                  [&](const std::string& entry) { return samePath(entry, path); });
  if (first != unwritten_.end()) {
    const auto last = std::find_if(unwritten_.rbegin(), unwritten_.rend(),
                                   [&](const std::string& entry) { return samePath(entry, path); });
    // Only the first and latest saves of a path are kept. With unwritten [a, b, a], adding a
    // erases index 2 and pushes a again, giving [a, b, a]; with a single a, first equals last,
    // nothing is erased, and the result is [a, b, a].
    if (last.base() - 1 != first) unwritten_.erase(last.base() - 1);
  }
  unwritten_.push_back(path);

  // saved_ holds each path once, the latest at the front, and is cut back to ten.
  std::erase_if(saved_, [&](const std::string& entry) { return samePath(entry, path); });
  saved_.insert(saved_.begin(), path);
  if (saved_.size() > static_cast<std::size_t>(kRecentFileItems)) saved_.resize(kRecentFileItems);
}

void RecentFileSaves::forget() {
  unwritten_.clear();
  saved_.clear();
}

std::optional<std::vector<std::string>> recentFilesToWrite(const std::vector<std::string>& mine,
                                                           const std::vector<std::string>& onDisk, bool intact,
                                                           const std::vector<std::string>& unwritten,
                                                           const std::vector<std::string>& saved) {
  const auto lost = [&](const std::vector<std::string>& list, const std::string& path) {
    return listed(saved, path) && !listed(list, path);
  };
  // True when every path in mine that this window saved is still in the on-disk list.
  const bool savedOnDisk = std::none_of(mine.begin(), mine.end(), [&](const std::string& path) { return lost(onDisk, path); });
  if (intact && unwritten.empty() && savedOnDisk) return std::nullopt;
  // names starts empty, so rememberSavedFile rebuilds it from paths whenever paths is not empty;
  // only paths is returned.
  StringList names;
  StringList paths(onDisk);
  for (const std::string& path : unwritten) rememberSavedFile(names, paths, path);
  for (const std::string& path : mine)
    if (lost(paths.items(), path) && paths.count() < kRecentFileItems) paths.add(path);
  return paths.items();
}

}  // namespace kvelbor
