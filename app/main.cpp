#include <QApplication>
#include <QStringList>
#include <exception>
#include <string>
#include <vector>

#include "desktop/qt_desktop.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/string_grid.h"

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

// A small window of components until the main window takes its place.
class StartWindow : public platform::Form {
 public:
  StartWindow() : Form("StartWindow") {
    setCaption("Kvelbor");
    setPosition(platform::FormPosition::ScreenCenter);
    setClientWidth(420);
    setClientHeight(260);

    auto& title = make<platform::Label>("Label1");
    title.setBounds(12, 12, 300, 16);
    title.setCaption("Peněžní deník");

    auto& grid = make<platform::StringGrid>("Grid1");
    grid.setBounds(12, 36, 396, 150);
    grid.setColCount(3);
    grid.setRowCount(5);
    grid.setDefaultRowHeight(19);
    grid.setRowSelect(true);
    const char* rows[][3] = {{"1", "02.01.2025", "Počáteční stav"},
                             {"2", "15.01.2025", "Tržba"},
                             {"3", "31.01.2025", "Nájem"},
                             {"4", "", ""},
                             {"5", "", ""}};
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c) grid.setCell(c, r, rows[r][c]);
    grid.setColWidth(0, 40);
    grid.setColWidth(1, 90);
    grid.setColWidth(2, 240);

    auto& box = make<platform::CheckBox>("CheckBox1");
    box.setBounds(12, 196, 200, 17);
    box.setCaption("&Zobrazit mřížku");
    box.setChecked(true);
    box.onClick = [&grid, &box](platform::Component*) { grid.setGridLines(box.checked()); };

    auto& quit = make<platform::Button>("Button1");
    quit.setBounds(333, 224, 75, 25);
    quit.setCaption("&Konec");
    quit.onClick = [this](platform::Component*) { close(); };
  }
};

}  // namespace

int main(int argc, char** argv) {
  GuardedApplication qt(argc, argv);
  desktop::QtDesktop desktop;
  std::vector<std::string> args;
  const QStringList qtArgs = QCoreApplication::arguments();
  for (qsizetype i = 1; i < qtArgs.size(); ++i) args.push_back(qtArgs[i].toStdString());
  platform::Application app(desktop, QCoreApplication::applicationFilePath().toStdString(), args);
  qt.setReport(&app);
  app.setTitle("Kvelbor");
  app.createForm<StartWindow>();
  const int code = app.run();
  qt.setReport(nullptr);
  return code;
}
