#include "datafile/program_settings_file.h"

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

void writeWindowPlacement(const Form& window, IniFile& ini) {
  switch (window.windowState()) {
    case WindowState::Normal:
      ini.writeInteger(kWindow, "Top", window.top());
      ini.writeInteger(kWindow, "Left", window.left());
      ini.writeInteger(kWindow, "Width", window.width());
      ini.writeInteger(kWindow, "Height", window.height());
      ini.writeInteger(kWindow, "Status", kStatusNormal);
      break;
    case WindowState::Minimized:
      ini.writeInteger(kWindow, "Status", kStatusMinimised);
      break;
    case WindowState::Maximized:
      ini.writeInteger(kWindow, "Status", kStatusMaximised);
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

void writeProgramSettings(const Form& window, const std::string& path) {
  IniFile ini(path, IniFile::Start::Fresh);
  writeWindowPlacement(window, ini);
  for (const Setting& setting : programSettings())
    if (!setting.programWide || programWide(window)) writeSetting(window, ini, setting);
  ini.commit();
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
