#include <QApplication>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "datafile/data_file_read_ahead.h"
#include "desktop/qt_desktop.h"
#include "desktop/toolkit_translation.h"
#include "main/program.h"
#include "platform/io/safe_file.h"
#include "platform/ui/application.h"

namespace {

using namespace kvelbor;

// The last line of defence: every handler already runs inside the
// application's error report, so nothing should ever arrive here; if it does,
// it is reported the same way instead of unwinding through Qt.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  void setReport(platform::Application* app) { report_ = app; }

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      if (report_) report_->showException(std::current_exception());
      return false;
    }
  }

 private:
  platform::Application* report_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  // Before the toolkit starts: it may write files (font caches) as well.
  platform::ignoreFileSizeSignal();
  // The document named on the command line is read while the window system
  // starts. Qt's own options, which it removes from the arguments, start
  // with "-"; when the guess is wrong, the open reads its file itself.
  DataFileReadAhead readAhead = argc > 1 && argv[1][0] != '-' ? DataFileReadAhead(argv[1]) : DataFileReadAhead();
  GuardedApplication qt(argc, argv);
  desktop::installCzechToolkitTexts(qt);
  desktop::QtDesktop desktop;
  // The arguments as their bytes, without the toolkit's options, which it
  // took out: a document's name from another machine need not be UTF-8, and
  // it is opened and saved under the very name it has.
  const std::vector<std::string> args(argv + 1, argv + argc);
  platform::Application app(desktop, QCoreApplication::applicationFilePath().toStdString(), args);
  qt.setReport(&app);
  const int code = runCashBook(app, std::move(readAhead));
  qt.setReport(nullptr);
  return code;
}
