#pragma once

// What the benchmarks that run Qt share: one QApplication on the offscreen
// platform, and a program folder whose settings turn the splash off.

#include <QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/qt_desktop.h"
#include "main/main_window.h"
#include "platform/ui/application.h"

namespace kvelbor::bench {

// The one QApplication of the benchmark program, made on first use.
QApplication& qtApplication();

// A temporary program folder of its own (also the registry's) whose settings
// turn the splash off; removed with everything in it.
struct ProgramFolder {
  ProgramFolder();
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;
  std::filesystem::path path;
};

// The program's main window on the real desktop, shown and painted, in a
// program folder of its own; started with `arguments` as its command line.
struct MainWindowBench {
  explicit MainWindowBench(std::vector<std::string> arguments = {});
  QApplication& qt = qtApplication();
  ProgramFolder folder;
  desktop::QtDesktop desktop;
  platform::Application app;
  TForm1& window;
};

}  // namespace kvelbor::bench
