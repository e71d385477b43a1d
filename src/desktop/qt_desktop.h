#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "desktop/retirable.h"
#include "desktop/window_host.h"
#include "platform/ui/desktop.h"

class QDialog;
class QEventLoop;
class QFrame;
class QPrinter;
class QTimer;
class QWidget;

namespace kvelbor::platform {
class Application;
}

namespace kvelbor::desktop {

class DesktopOpener;
class FormWindow;
class KeyRouter;

// The real desktop: every shown form is a Qt window that mirrors its
// components, user input goes back into the components' user entry points,
// and every window is refreshed from its components after each handler.
// Modal forms run their own loops through processEvents(); timers, posted
// calls and standard dialogs are Qt's. Nothing that a handler throws ever
// crosses a Qt frame.
class QtDesktop : public platform::Desktop, public WindowHost {
 public:
  QtDesktop();
  ~QtDesktop() override;
  QtDesktop(const QtDesktop&) = delete;
  QtDesktop& operator=(const QtDesktop&) = delete;

  // The application whose error report, posted calls and forms this desktop
  // serves; it tells the desktop itself when it comes and goes.
  void setApplication(platform::Application* app) override { app_ = app; }
  platform::Application* application() const { return app_; }

  void showForm(platform::Form& form, bool modal) override;
  void hideForm(platform::Form& form) override;
  void formDestroyed(platform::Form& form) override;
  void refresh() override;
  void processEvents(platform::Form& modalForm) override;
  void runMainLoop() override;
  void quit() override;
  void wake() override;
  void processPendingEvents() override;
  void focusChanged(platform::Form& form) override;
  void showPopupMenu(platform::PopupMenu& menu, platform::Control& anchor) override;
  void timerChanged(platform::Timer& timer) override;
  void timerDestroyed(platform::Timer& timer) override;

  platform::MessageResult messageBox(const platform::MessageBoxRequest& request) override;
  bool fileDialog(platform::FileDialogRequest& request) override;
  bool colorDialog(platform::ColorDialogRequest& request) override;
  bool fontDialog(platform::FontDialogRequest& request) override;
  bool printDialog(platform::PrintDialogRequest& request) override;
  bool printerSetupDialog() override;
  // Through the PrintService on the current printer, or into
  // $KVELBOR_PRINT_DIR as PDF files; with that folder set neither print
  // dialog shows: both confirm at once, the print dialog with the copies
  // proposed. While a job runs the mouse shows a wait cursor and the windows
  // keep painting; the program's timers and posted calls wait for its end,
  // and user input is left until then.
  platform::PrintResult printPages(const platform::ReportDocument& pages, const platform::PrintJob& job) override;
  std::shared_ptr<const platform::TextMetrics> textMetrics() override;
  platform::charting::RasterImage renderChart(const platform::charting::ChartModel& model, int width,
                                              int height) override;
  platform::PrintResult printChart(const platform::charting::ChartModel& model,
                                   const platform::ChartPrintJob& job) override;
  bool copyChartToClipboard(const platform::charting::ChartModel& model, int width, int height) override;
  bool saveChartBitmap(const platform::charting::ChartModel& model, int width, int height,
                       const std::string& path) override;

  // A wait for another program window: the busy pointer and the text in a
  // note over the active window; the windows keep painting, while user
  // input, timers and posted calls wait for its end. Once it offers to give
  // up, the note takes input for its button, and only the note.
  void beginWaiting(const std::string& text) override;
  void offerGivingUp(const std::string& text, const std::string& giveUpCaption) override;
  bool stillWaiting() override;
  void endWaiting() override;

  platform::DateTime now() override;
  bool startProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment) override;
  // A link goes to the desktop's opener too; a file goes to openFile, its
  // failure unreported.
  bool openExternal(const std::string& target) override;
  // Through the desktop's opener, watched from the event loop; a failure is
  // posted to the application.
  void openFile(const std::string& path, std::function<void()> failed) override;
  // Openers whose end is still awaited.
  std::size_t runningOpeners() const;
  void beep() override;
  std::vector<std::string> fontFamilies() override;

  void userAction(const std::function<void()>& fn) override;
  void guarded(const std::function<void()>& fn) override;
  void retire(std::unique_ptr<Retirable> object) override;

  // The window mirroring a form, or null when it is not shown.
  FormWindow* windowOf(const platform::Form& form) const;
  // The window a Qt widget belongs to, or null.
  FormWindow* windowOf(const QWidget* widget) const;
  // The application-wide printer that both print dialogs set up.
  QPrinter& printer();

 private:
  QWidget* dialogParent(const platform::Form* owner) const;
  void dropWindow(platform::Form& form);
  // Whether the keyboard is in the window, or in no window of the program
  // (null: only the latter).
  static bool keyboardIn(const QWidget* window);
  // Makes the innermost modal form's window, else the main form's, the active one.
  void activateTopWindow();
  // After a box or dialog: where no window has the keyboard, the window
  // that had it as the box opened takes it back (gone or hidden: the
  // window under the box).
  void giveKeyboardBack(const QWidget* hadKeyboard);
  // Runs a standard dialog modally; its result.
  int runDialog(QDialog& dialog);
  void scheduleCleanup();
  void cleanUp();
  void tick(platform::Timer& timer);
  // Holds the program's timers and posted calls and shows a wait cursor
  // while it lives; the windows paint when keepPainted() is called.
  class BusyScope;

  platform::Application* app_ = nullptr;
  std::unique_ptr<QObject> context_;  // owns queued calls; they die with the desktop
  std::unique_ptr<KeyRouter> keys_;
  std::unique_ptr<DesktopOpener> opener_;
  // The programs started (this one again, among others), watched as the
  // openers are so that none is left unreaped.
  std::unique_ptr<DesktopOpener> programs_;
  std::unordered_map<const platform::Form*, std::unique_ptr<FormWindow>> windows_;
  std::vector<platform::Form*> modalStack_;
  std::unordered_map<platform::Timer*, std::unique_ptr<QTimer>> timers_;
  std::vector<std::unique_ptr<Retirable>> retired_;
  std::unique_ptr<QPrinter> printer_;
  std::shared_ptr<const platform::TextMetrics> textMetrics_;
  QPointer<QEventLoop> mainLoop_;
  // The application's count of handlers run when the windows were last refreshed.
  std::uint64_t refreshedAt_ = ~std::uint64_t{0};
  int handlerDepth_ = 0;
  std::unique_ptr<BusyScope> wait_;  // the wait under way, if any
  std::unique_ptr<QFrame> waitNote_;
  bool gaveUp_ = false;  // the user pressed the wait note's give-up button
  int busy_ = 0;           // jobs under way that hold timers and posted calls
  bool wakeHeld_ = false;  // posted calls wait for the end of a job
  bool quitRequested_ = false;
  bool refreshing_ = false;
  bool wakePending_ = false;
  bool lateRefreshPending_ = false;
  bool cleanupPending_ = false;
  bool trimPending_ = false;
};

}  // namespace kvelbor::desktop
