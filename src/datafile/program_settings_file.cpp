#include "datafile/program_settings_file.h"

#include <algorithm>

#include "journal/settings_io.h"
#include "journal/settings_table.h"
#include "journal/window_fields.h"
#include "platform/io/ini_file.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kWindow = "Program";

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

ProgramSettingsValues updateProgramSettings(const Form& window, const std::string& path,
                                            const ProgramSettingsValues& since) {
  ProgramSettingsValues now = programSettingsValues(window);
  IniFile ini(path);
  for (const ProgramSettingsEntry& entry : now) {
    const bool changed = std::find(since.begin(), since.end(), entry) == since.end();
    if (changed || !ini.valueExists(entry.section, entry.key)) ini.writeString(entry.section, entry.key, entry.value);
  }
  // A key the window wrote before and writes no more (the placement of a
  // window closed maximised, the column groups of per-document settings)
  // goes, as a whole write would leave it out.
  for (const ProgramSettingsEntry& before : since) {
    const bool kept = std::any_of(now.begin(), now.end(), [&](const ProgramSettingsEntry& entry) {
      return entry.section == before.section && entry.key == before.key;
    });
    if (kept) continue;
    ini.deleteKey(before.section, before.key);
    if (ini.readSection(before.section).empty()) ini.eraseSection(before.section);
  }
  ini.commit();
  return now;
}

void readProgramSettings(Form& window, const std::string& path) {
  const IniFile ini(path);
  readWindowPlacement(window, ini);
  // `uns` comes before every setting that depends on it.
  for (const Setting& setting : programSettings()) {
    if (setting.read == SettingRead::Never) continue;
    if ((setting.programWide || setting.read == SettingRead::ProgramWideOnly) && !programWide(window)) continue;
    readSetting(window, ini, setting);
  }
}

}  // namespace kvelbor
