#include "datafile/program_settings_file.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "journal/settings_io.h"
#include "journal/settings_table.h"
#include "journal/window_fields.h"
#include "platform/io/ini_file.h"
#include "platform/errors.h"
#include "platform/io/shared_files.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kWindow = "Program";
// The keys of the window's placement.
constexpr std::array<const char*, 5> kPlacementKeys = {"Top", "Left", "Width", "Height", "Status"};

constexpr int kStatusNormal = 1;
constexpr int kStatusMinimised = 2;
constexpr int kStatusMaximised = 3;

void addWindowPlacement(const Form& window, ProgramSettingsValues& values) {
  const auto add = [&](const char* key, int value) { values.push_back({kWindow, key, std::to_string(value)}); };
  switch (window.windowState()) {
    case WindowState::Normal:
      add("Top", window.top());
      add("Left", window.left());
      add("Width", window.width());
      add("Height", window.height());
      add("Status", kStatusNormal);
      break;
    case WindowState::Minimized:
      add("Status", kStatusMinimised);
      break;
    case WindowState::Maximized:
      add("Status", kStatusMaximised);
      break;
  }
}

// A window closed in the normal state reopens with its size, centred on the
// screen; one closed minimised or maximised reopens so. Without a state the
// window keeps its initial placement.
void readWindowPlacement(Form& window, const IniFile& ini) {
  const int status = ini.readInteger(kWindow, "Status", 0);
  if (status == 0) return;
  window.setTop(ini.readInteger(kWindow, "Top", window.top()));
  window.setLeft(ini.readInteger(kWindow, "Left", window.left()));
  // A size that is not positive cannot be a window's: it keeps the current one.
  const int width = ini.readInteger(kWindow, "Width", window.width());
  if (width > 0) window.setWidth(width);
  const int height = ini.readInteger(kWindow, "Height", window.height());
  if (height > 0) window.setHeight(height);
  switch (status) {
    case kStatusNormal:
      window.setWindowState(WindowState::Normal);
      window.setPosition(FormPosition::ScreenCenter);
      break;
    case kStatusMinimised:
      window.setWindowState(WindowState::Minimized);
      break;
    case kStatusMaximised:
      // The window keeps the stored size as its normal size.
      window.setWindowState(WindowState::Maximized);
      break;
    default:
      break;
  }
}

bool programWide(const Form& window) { return namedComponent<Label>(window, kPerDocumentField).caption() == "0"; }

}  // namespace

ProgramSettingsValues programSettingsValues(const Form& window) {
  ProgramSettingsValues values;
  addWindowPlacement(window, values);
  for (const Setting& setting : programSettings())
    if (!setting.programWide || programWide(window))
      values.push_back({setting.section, setting.key, settingValue(window, setting)});
  return values;
}

void writeProgramSettings(const Form& window, const std::string& path) {
  IniFile ini(path, IniFile::Start::Fresh);
  for (const ProgramSettingsEntry& entry : programSettingsValues(window))
    ini.writeString(entry.section, entry.key, entry.value);
  ini.commit();
}

namespace {

using SettingKey = std::pair<std::string, std::string>;
using SettingIndex = std::map<SettingKey, std::string>;

SettingIndex indexed(const ProgramSettingsValues& values) {
  SettingIndex index;
  for (const ProgramSettingsEntry& entry : values) index.emplace(SettingKey{entry.section, entry.key}, entry.value);
  return index;
}

std::optional<std::string> lookUp(const SettingIndex& index, const ProgramSettingsEntry& entry) {
  const auto found = index.find({entry.section, entry.key});
  if (found == index.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> fileValue(const IniFile& ini, const std::string& section, const std::string& key) {
  if (!ini.valueExists(section, key)) return std::nullopt;
  return ini.readString(section, key, "");
}

// Every key of the program's that the file holds, as it holds it.
ProgramSettingsValues keysInFile(const IniFile& ini) {
  ProgramSettingsValues values;
  const auto add = [&](const std::string& section, const std::string& key) {
    if (std::optional<std::string> value = fileValue(ini, section, key)) values.push_back({section, key, *value});
  };
  for (const char* key : kPlacementKeys) add(kWindow, key);
  for (const Setting& setting : programSettings()) add(setting.section, setting.key);
  return values;
}

void addKeys(ProgramSettingsKeys& keys, const ProgramSettingsValues& values) {
  for (const ProgramSettingsEntry& entry : values) keys.emplace(entry.section, entry.key);
}

}  // namespace

ProgramSettingsSync mergeProgramSettings(IniFile& ini, ProgramSettingsValues now, const ProgramSettingsSync& since,
                                         const ProgramSettingsKeys& imposed) {
  const SettingIndex before = indexed(since.window);
  const SettingIndex read = indexed(since.file);
  const SettingIndex owed = indexed(since.corrected);
  const SettingIndex started = indexed(since.started);
  ProgramSettingsKeys seen = since.seen;
  addKeys(seen, keysInFile(ini));
  for (const ProgramSettingsEntry& entry : now) {
    const std::optional<std::string> inFile = fileValue(ini, entry.section, entry.key);
    const std::optional<std::string> previous = lookUp(before, entry);
    const bool changed = previous != entry.value;
    // A key the file lacks is filled in as a whole write would give it,
    // unless the window saw it there before: then another window took it
    // out, and it stays out. The window's placement is its own at every
    // write.
    const bool missing =
        !inFile && (entry.section == kWindow || !since.seen.contains({entry.section, entry.key}));
    // A correction is this window's to write only while nobody else has
    // written the key since it was read.
    const bool corrected = lookUp(owed, entry) && inFile == lookUp(read, entry);
    // A key the file holds twice was damaged, not written by a window: the
    // window's own value goes where it is read.
    const bool ownOverDamage = ini.valueRepeated(entry.section, entry.key) && lookUp(started, entry) != entry.value;
    const bool always = imposed.contains({entry.section, entry.key});
    if ((changed || missing || corrected || ownOverDamage || always) && inFile != entry.value)
      ini.writeString(entry.section, entry.key, entry.value);
  }
  // A key the window wrote before and writes no more (the placement of a
  // window closed maximised, the column groups of per-document settings)
  // goes as a whole write would leave it out, unless another window wrote
  // it since.
  const SettingIndex kept = indexed(now);
  for (const ProgramSettingsEntry& entry : since.window) {
    if (lookUp(kept, entry)) continue;
    const std::optional<std::string> inFile = fileValue(ini, entry.section, entry.key);
    if (!inFile || inFile != lookUp(read, entry)) continue;
    ini.deleteKey(entry.section, entry.key);
    if (ini.readSection(entry.section).empty()) ini.eraseSection(entry.section);
  }
  ProgramSettingsValues file = keysInFile(ini);
  addKeys(seen, file);
  return {std::move(now), std::move(file), {}, since.started, std::move(seen)};
}

ProgramSettingsSync updateProgramSettings(const Form& window, const std::string& path,
                                          const ProgramSettingsSync& since, const ProgramSettingsValues& imposed,
                                          const SharedFilesPauses& pauses) {
  ProgramSettingsValues now = programSettingsValues(window);
  const SettingIndex imposedValues = indexed(imposed);
  ProgramSettingsKeys imposedKeys;
  addKeys(imposedKeys, imposed);
  for (ProgramSettingsEntry& entry : now)
    if (const std::optional<std::string> value = lookUp(imposedValues, entry)) entry.value = *value;
  ProgramSettingsSync next;
  const auto merge = [&](const std::vector<SharedFileContent>& read) -> std::optional<std::vector<std::string>> {
    IniFile ini(path, read.front().value_or(std::string()));
    next = mergeProgramSettings(ini, now, since, imposedKeys);
    return std::vector<std::string>{ini.takeFileBytes()};
  };
  replaceSharedFiles({path}, merge, pauses);
  return next;
}

ProgramSettingsSync readProgramSettings(Form& window, const std::string& path) {
  const IniFile ini(path);
  ProgramSettingsSync read;
  read.file = keysInFile(ini);
  addKeys(read.seen, read.file);
  readWindowPlacement(window, ini);
  // `uns` comes before every setting that depends on it.
  for (const Setting& setting : programSettings()) {
    if (setting.read == SettingRead::Never) continue;
    if ((setting.programWide || setting.read == SettingRead::ProgramWideOnly) && !programWide(window)) continue;
    readSetting(window, ini, setting);
    if (std::optional<std::string> value = fileValue(ini, setting.section, setting.key))
      read.corrected.push_back({setting.section, setting.key, *value});
  }
  return read;
}

ProgramSettingsSync settingsSyncAtStart(const Form& window, ProgramSettingsSync read) {
  read.window = programSettingsValues(window);
  read.started = read.file;
  const SettingIndex holds = indexed(read.window);
  std::erase_if(read.corrected, [&](const ProgramSettingsEntry& entry) {
    const std::optional<std::string> value = lookUp(holds, entry);
    return !value || *value == entry.value;
  });
  return read;
}

ProgramSettingsSync settingsSyncAfterDeletion(const Form& window) {
  ProgramSettingsSync sync;
  sync.window = programSettingsValues(window);
  return sync;
}

ProgramSettingsSync settingsSyncAfterOtherDeletion(ProgramSettingsValues before) {
  ProgramSettingsSync sync;
  // Every key counts as seen: one the file lacks was taken out, and stays
  // out unless the window changes it.
  for (const char* key : kPlacementKeys) sync.seen.emplace(kWindow, key);
  for (const Setting& setting : programSettings()) sync.seen.emplace(setting.section, setting.key);
  sync.window = std::move(before);
  return sync;
}

}  // namespace kvelbor
