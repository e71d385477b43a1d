/*
 * Keeps the record text presets: presetText cleans a record's text, addPreset and removePreset
 * keep the sorted and insertion-order lists in step, and TextPresetFiles reads and writes their
 * two files. FeedTextPreset loads, adds and saves in that order, and returns a save failure as a
 * message, which ReportTextPresetFailure later shows as a warning.
 */
#include "records/text_presets.h"

#include "journal/main_window_port.h"
#include "platform/errors.h"
#include "platform/io/safe_file.h"
#include "platform/text/cp1250.h"
#include "platform/ui/application.h"

namespace kvelbor {

using namespace platform;

namespace {

// Control characters are the C0 range below the space, DEL and the C1 range up to 0x9F. A tab
// (0x09) therefore counts and is dropped, while a space stays.
bool isControlCharacter(char32_t ch) { return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F); }

// Reads one preset file into its list; false when it exists but cannot be read.
bool loadPresetFile(StringList& list, const std::string& path) {
  // Clearing first means a missing file leaves an empty list rather than whatever the list held
  // before.
  list.clear();
  if (!fileExists(path)) return true;
  return list.loadFromFile(path);
}

}  // namespace

std::string presetText(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t ch = decodeUtf8(text, pos);
    if (!isControlCharacter(ch)) appendUtf8(clean, ch);
  }
  return clean;
}

void addPreset(StringList& sorted, StringList& inOrder, const std::string& text) {
  if (sorted.indexOf(text) < 0) sorted.add(text);
  if (inOrder.indexOf(text) < 0) inOrder.add(text);
}

void removePreset(StringList& sorted, StringList& inOrder, std::string_view text) {
  for (StringList* list : {&sorted, &inOrder})
    if (const int index = list->indexOf(text); index >= 0) list->remove(index);
}

TextPresetFiles::TextPresetFiles(std::string folder) : folder_(std::move(folder)) {}

void TextPresetFiles::load(StringList& sorted, StringList& inOrder) {
  // Reset so that an unreadable file from an earlier load does not block later saves. Only the
  // first unreadable path is kept, yet both files are still read.
  unreadable_.reset();
  for (const auto& [list, path] : {std::pair{&sorted, sortedPath()}, std::pair{&inOrder, inOrderPath()}}) {
    if (!loadPresetFile(*list, path) && !unreadable_) unreadable_ = path;
  }
}

void TextPresetFiles::save(const StringList& sorted, const StringList& inOrder) const {
  // Throws before either list is written, so a file that could not be read is never replaced.
  if (unreadable_) throw PlatformError("Soubor \"" + *unreadable_ + "\" nelze přečíst.");
  sorted.saveToFile(sortedPath());
  inOrder.saveToFile(inOrderPath());
}

std::optional<std::string> FeedTextPreset(MainWindowPort& main, std::string_view text) {
  TextPresetFiles files(main.programFolder());
  StringList sorted;
  // Set before loading, so the list sorts the lines it reads from the file.
  sorted.setSorted(true);
  StringList inOrder;
  files.load(sorted, inOrder);
  // A text of blanks is a text; one of control characters only is none.
  if (const std::string preset = presetText(text); !preset.empty()) addPreset(sorted, inOrder, preset);

  std::optional<std::string> failure;
  try {
    files.save(sorted, inOrder);
  } catch (const PlatformError& e) {
    failure = e.what();
  }
  // Runs whether the save failed or not.
  main.zakazClick();
  return failure;
}

void showTextPresetWarning(Application& app, const std::string& text) {
  app.messageBox(text, kTextPresetWarningCaption, MessageButtons::Ok, MessageIcon::Warning);
}

void ReportTextPresetFailure(MainWindowPort& main, const std::optional<std::string>& failure) {
  if (failure) showTextPresetWarning(main.app(), textPresetFailureText(*failure));
}

std::string textPresetFailureText(const std::string& failure) {
  return "Záznam je uložen, ale texty záznamů se nepodařilo zapsat.\r" + failure;
}

}  // namespace kvelbor
