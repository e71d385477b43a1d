#pragma once

// The record text presets: texts of stored records that the entry forms offer
// again. They live in two line files in the program folder, Windows-1250, one
// text per line, every line ended by CR LF:
//  - "Text-seřazený.dat": the texts in Czech alphabetical order ignoring case;
//  - "Text-normál.dat": the same texts in the order they were added.
// A text stands at most once in each list, compared ignoring letter case
// ("tržba" is not added beside "Tržba"). A missing file is an empty list.
//
// A file that exists but cannot be read is never written over: its texts
// would be lost. Writing both files then fails with a message naming it.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/string_list.h"

namespace kvelbor::platform {
class Application;
}

namespace kvelbor {

class MainWindowPort;

inline constexpr const char* kSortedPresetsFile = "Text-seřazený.dat";
inline constexpr const char* kInsertionPresetsFile = "Text-normál.dat";

// The text as it may enter a preset file: without control characters, so
// that it stays one line.
std::string presetText(std::string_view text);

// Adds a text to the sorted list (at its sorted place) and to the end of the
// insertion-order list, skipping each list that already holds it ignoring
// case. The sorted list must be a sorted StringList.
void addPreset(platform::StringList& sorted, platform::StringList& inOrder, const std::string& text);
// Removes the entry equal to the text ignoring case from each list that holds it.
void removePreset(platform::StringList& sorted, platform::StringList& inOrder, std::string_view text);

// The two preset files of a program folder.
class TextPresetFiles {
 public:
  // folder ends in "/".
  explicit TextPresetFiles(std::string folder);

  std::string sortedPath() const { return folder_ + kSortedPresetsFile; }
  std::string inOrderPath() const { return folder_ + kInsertionPresetsFile; }

  // Reads each file that exists into its list (the sorted list sorts what it
  // reads); a missing file gives an empty list, as does one that cannot be read.
  void load(platform::StringList& sorted, platform::StringList& inOrder);
  // Writes both lists, each to its file, by safe replacement. Raises
  // platform::FileWriteError when a file cannot be written, and PlatformError
  // without writing anything when load() met a file it could not read.
  void save(const platform::StringList& sorted, const platform::StringList& inOrder) const;

 private:
  std::string folder_;
  std::optional<std::string> unreadable_;  // the first file load() could not read
};

// Adds the text of a record that has just been written to the presets and
// rewrites both files (also when nothing was added, so missing files come
// into being), then runs the main window's command enabling. Files that
// cannot be written raise nothing here: the message to show comes back, so
// the caller completes the store first and reports it afterwards with
// ReportTextPresetFailure.
[[nodiscard]] std::optional<std::string> FeedTextPreset(MainWindowPort& main, std::string_view text);

// Preset files that cannot be written never cost a record: the box that
// tells of them is a warning, captioned "Upozornění".
inline constexpr const char* kTextPresetWarningCaption = "Upozornění";
void showTextPresetWarning(platform::Application& app, const std::string& text);

// The warning box for a failed feed; nothing when there was no failure.
void ReportTextPresetFailure(MainWindowPort& main, const std::optional<std::string>& failure);
// The text of that box for a feed's failure message.
std::string textPresetFailureText(const std::string& failure);

}  // namespace kvelbor
