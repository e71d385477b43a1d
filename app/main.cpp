#include <QApplication>
#include <exception>
#include <string>
#include <utility>

#include "datafile/data_file_read_ahead.h"
#include "desktop/command_line.h"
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
  // The document named on the command line is read while the window system starts.
  const std::string document = desktop::documentToReadAhead(argc, argv);
  DataFileReadAhead readAhead = document.empty() ? DataFileReadAhead() : DataFileReadAhead(document);
  GuardedApplication qt(argc, argv);
  desktop::installCzechToolkitTexts(qt);
  desktop::QtDesktop desktop;
  platform::Application app(desktop, QCoreApplication::applicationFilePath().toStdString(),
                            desktop::commandLineArguments(argc, argv));
  qt.setReport(&app);
  const int code = runCashBook(app, std::move(readAhead));
  qt.setReport(nullptr);
  return code;
}
