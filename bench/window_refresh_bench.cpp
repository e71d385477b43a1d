// The refresh of the program's main window that follows every timer tick:
// what an idle program pays each 15 ms. Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/qt_desktop.h"
#include "main/main_window.h"
#include "platform/io/safe_file.h"
#include "platform/ui/application.h"

namespace kvelbor {
namespace {

// The one QApplication of the benchmark program, made on first use.
QApplication& qtApplication() {
  static int argc = 1;
  static char name[] = "kvelbor_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

// A program folder of its own whose settings turn the splash off.
struct ProgramFolder {
  ProgramFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvelbor-bench-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
    ::setenv("KVELBOR_REGISTRY", (path / "registry.ini").c_str(), 1);
    platform::writeFileReplacing((path / "Nastavení.ini").string(),
                                 std::string("[Zobrazen\xED]\r\nUv\xEDtac\xED obrazovka=Zru\x9A" "eno\r\n"));
  }
  ~ProgramFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

void BM_MainWindowRefreshWithNothingChanged(benchmark::State& state) {
  qtApplication();
  ProgramFolder folder;
  desktop::QtDesktop desktop;
  platform::Application app(desktop, (folder.path / "kvelbor").string());
  TForm1& window = app.createForm<TForm1>(app, folder.path.string());
  window.show();
  QCoreApplication::processEvents();
  for (auto _ : state) desktop.refresh();
}
BENCHMARK(BM_MainWindowRefreshWithNothingChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kvelbor
