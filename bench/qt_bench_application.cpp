/*
 * Sets up what the Qt benchmarks share: one QApplication made on first use, a temporary program
 * folder holding the settings file and the registry, and the main window created and shown in that
 * folder.
 */
#include "qt_bench_application.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/io/safe_file.h"

namespace kvelbor::bench {

QApplication& qtApplication() {
  static int argc = 1;
  static char name[] = "kvelbor_bench";
  static char* argv[] = {name, nullptr};
  // The offscreen platform is set only when none is given, and before the QApplication is
  // constructed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

ProgramFolder::ProgramFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kvelbor-bench-XXXXXX").string();
  path = ::mkdtemp(pattern.data());
  ::setenv("KVELBOR_REGISTRY", (path / "registry.ini").c_str(), 1);
  platform::writeFileReplacing((path / "Nastavení.ini").string(),
                               std::string("[Zobrazen\xED]\r\nUv\xEDtac\xED obrazovka=Zru\x9A" "eno\r\n"));
}

ProgramFolder::~ProgramFolder() { std::filesystem::remove_all(path); }

MainWindowBench::MainWindowBench(std::vector<std::string> arguments)
    : app(desktop, (folder.path / "kvelbor").string(), std::move(arguments)),
      window(app.createForm<TForm1>(app, folder.path.string())) {
  window.show();
  QCoreApplication::processEvents();
}

}  // namespace kvelbor::bench
