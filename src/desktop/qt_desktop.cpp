#include "desktop/qt_desktop.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QColorDialog>
#include <QCursor>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QToolTip>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "desktop/chart_painter.h"
#include "desktop/desktop_opener.h"
#include "desktop/file_filter.h"
#include "desktop/file_name_note.h"
#include "desktop/font_chooser.h"
#include "desktop/font_families.h"
#include "desktop/form_window.h"
#include "desktop/key_router.h"
#include "desktop/menu_mirror.h"
#include "desktop/message_box.h"
#include "desktop/print_service.h"
#include "desktop/qt_text_metrics.h"
#include "desktop/toolkit_translation.h"
#include "platform/errors.h"
#include "platform/io/safe_file.h"
#include "platform/memory/freed_memory.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/timer.h"

namespace kvelbor::desktop {

class QtDesktop::BusyScope {
 public:
  explicit BusyScope(QtDesktop& desktop) : desktop_(desktop) {
    ++desktop_.busy_;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    since_.start();
    paint();
  }
  ~BusyScope() {
    QGuiApplication::restoreOverrideCursor();
    if (--desktop_.busy_ == 0 && std::exchange(desktop_.wakeHeld_, false)) desktop_.wake();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

  // Lets the windows paint, at most every so often.
  void keepPainted() {
    constexpr int kPaintEveryMs = 100;
    if (since_.elapsed() >= kPaintEveryMs) paint();
  }

 private:
  void paint() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    since_.restart();
  }

  QtDesktop& desktop_;
  QElapsedTimer since_;
};

QtDesktop::QtDesktop()
    : context_(std::make_unique<QObject>()),
      keys_(std::make_unique<KeyRouter>([this](const QWidget* widget) { return windowOf(widget); })),
      opener_(std::make_unique<DesktopOpener>([this](std::function<void()> failed) {
        if (app_) app_->post(std::move(failed));
      })),
      programs_(std::make_unique<DesktopOpener>(nullptr)) {
  // Windows come and go with their forms; only the application ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  QCoreApplication::instance()->installEventFilter(keys_.get());
}

QtDesktop::~QtDesktop() {
  endWaiting();
  QCoreApplication::instance()->removeEventFilter(keys_.get());
  for (auto& [form, window] : windows_) window->detach();
  windows_.clear();
  timers_.clear();
  retired_.clear();
}

// ---- windows -------------------------------------------------------------

FormWindow* QtDesktop::windowOf(const platform::Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

FormWindow* QtDesktop::windowOf(const QWidget* widget) const {
  if (!widget) return nullptr;
  for (const auto& [form, window] : windows_)
    if (window->windowWidget() == widget) return window.get();
  return nullptr;
}

void QtDesktop::showForm(platform::Form& form, bool modal) {
  // Timers made in the form's constructor start once it belongs to the application.
  platform::reportTimers(form);
  FormWindow* window = windowOf(form);
  if (!window) {
    // A window made while a modal form runs belongs to the innermost one, so
    // that it stays usable beside it and closes with it.
    QWidget* owner = nullptr;
    if (!modalStack_.empty())
      if (FormWindow* top = windowOf(*modalStack_.back())) owner = top->windowWidget();
    auto made = std::make_unique<FormWindow>(*this, form, owner);
    window = made.get();
    windows_.emplace(&form, std::move(made));
  } else {
    window->refresh();
  }
  if (modal && std::find(modalStack_.begin(), modalStack_.end(), &form) == modalStack_.end())
    modalStack_.push_back(&form);
  window->show(modal);
}

void QtDesktop::hideForm(platform::Form& form) { dropWindow(form); }

void QtDesktop::formDestroyed(platform::Form& form) {
  dropWindow(form);
  // Once the form and what it held are gone, the memory the allocator keeps
  // free goes back to the system: a closed preview or listing of a large
  // document leaves the process as small as before.
  if (trimPending_) return;
  trimPending_ = true;
  QTimer::singleShot(0, context_.get(), [this] {
    trimPending_ = false;
    platform::returnFreedMemory();
  });
}

void QtDesktop::dropWindow(platform::Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), &form), modalStack_.end());
  std::unique_ptr<FormWindow> window = std::move(it->second);
  windows_.erase(it);
  const bool hadKeyboard = window->windowWidget() && keyboardIn(window->windowWidget());
  window->detach();
  // The window under the one that goes takes the keyboard, as a dialog
  // gives it back to the window it was opened from, also where no window
  // manager does it (a window opened while no modal form ran has no parent
  // window to give it back to).
  if (hadKeyboard) activateTopWindow();
  // Windows that were opened beside this one while it ran close with it.
  // They leave its widget first, so that they never go down with it.
  std::vector<platform::Form*> companions;
  if (QWidget* gone = window->windowWidget()) {
    for (const auto& [other, companion] : windows_) {
      QWidget* w = companion->windowWidget();
      if (!w || w->parentWidget() != gone) continue;
      w->setParent(nullptr, w->windowFlags());
      companions.push_back(const_cast<platform::Form*>(other));
    }
  }
  retire(std::move(window));
  for (platform::Form* companion : companions) userAction([companion] { companion->hide(); });
}

bool QtDesktop::keyboardIn(const QWidget* window) {
  // A window activated a moment ago (and then hidden, or still waiting for
  // the window system) has it while no other window of the program does.
  const QWidget* active = QApplication::activeWindow();
  return active == window || !active || !active->isVisible();
}

void QtDesktop::activateTopWindow() {
  platform::Form* top = !modalStack_.empty() ? modalStack_.back() : app_ ? app_->mainForm() : nullptr;
  FormWindow* window = top ? windowOf(*top) : nullptr;
  QWidget* widget = window ? window->windowWidget() : nullptr;
  if (widget && widget->isVisible() && !widget->isMinimized()) widget->activateWindow();
}

void QtDesktop::refresh() {
  if (refreshing_) return;
  refreshing_ = true;
  for (auto& [form, window] : windows_) window->refresh();
  refreshing_ = false;
  // Draw handlers that ran meanwhile changed nothing the windows show.
  if (app_) refreshedAt_ = app_->handlersRun();
}

void QtDesktop::focusChanged(platform::Form& form) {
  if (FormWindow* window = windowOf(form)) window->focusActiveControl();
}

// ---- loops and handlers --------------------------------------------------

void QtDesktop::processEvents(platform::Form&) {
  // Posted calls the loop ran just now may have changed what the windows
  // show; when no handler ran since the last refresh, nothing did, and the
  // loop goes back to sleep without touching a window.
  if (!app_ || app_->handlersRun() != refreshedAt_) refresh();
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtDesktop::processPendingEvents() {
  refresh();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtDesktop::runMainLoop() {
  if (quitRequested_) {
    quitRequested_ = false;
    return;
  }
  QEventLoop loop;
  mainLoop_ = &loop;
  loop.exec();
  mainLoop_ = nullptr;
  quitRequested_ = false;
  cleanUp();
}

void QtDesktop::quit() {
  quitRequested_ = true;
  if (mainLoop_) mainLoop_->exit(0);
  // A modal loop waiting for events must come back to see that it ends.
  QTimer::singleShot(0, context_.get(), [] {});
}

void QtDesktop::wake() {
  if (wakePending_) return;
  wakePending_ = true;
  QTimer::singleShot(0, context_.get(), [this] {
    wakePending_ = false;
    if (busy_ > 0) {
      wakeHeld_ = true;
      return;
    }
    userAction([this] {
      if (app_) app_->runPosted();
    });
  });
}

void QtDesktop::userAction(const std::function<void()>& fn) {
  guarded(fn);
  refresh();
  // A widget may still change itself once the signal that reported the
  // input has returned (a tab bar selects the tab after reporting the
  // click): once back in the loop, the windows show the components again.
  if (!lateRefreshPending_) {
    lateRefreshPending_ = true;
    QTimer::singleShot(0, context_.get(), [this] {
      lateRefreshPending_ = false;
      refresh();
    });
  }
  scheduleCleanup();
}

void QtDesktop::guarded(const std::function<void()>& fn) {
  ++handlerDepth_;
  try {
    if (app_)
      app_->dispatch(fn);
    else
      fn();
  } catch (...) {
    // Nothing may cross a Qt frame; the application's dispatch reports
    // everything, so this only guards the case of no application at all.
  }
  --handlerDepth_;
}

void QtDesktop::retire(std::unique_ptr<Retirable> object) {
  retired_.push_back(std::move(object));
  scheduleCleanup();
}

void QtDesktop::scheduleCleanup() {
  if (retired_.empty() || cleanupPending_) return;
  cleanupPending_ = true;
  QTimer::singleShot(0, context_.get(), [this] {
    cleanupPending_ = false;
    cleanUp();
  });
}

void QtDesktop::cleanUp() {
  // Only when no handler of any widget is on the stack; the end of the
  // running handler schedules the next attempt.
  if (handlerDepth_ > 0) return;
  std::vector<std::unique_ptr<Retirable>> doomed;
  doomed.swap(retired_);
  doomed.clear();
}

// ---- timers --------------------------------------------------------------

namespace {

// A timer whose component went away, possibly from inside its own tick.
struct RetiredTimer : Retirable {
  explicit RetiredTimer(std::unique_ptr<QTimer> t) : timer(std::move(t)) {}
  std::unique_ptr<QTimer> timer;
};

}  // namespace

void QtDesktop::timerChanged(platform::Timer& timer) {
  auto it = timers_.find(&timer);
  if (!timer.active()) {
    if (it != timers_.end()) it->second->stop();
    return;
  }
  if (it == timers_.end()) {
    auto made = std::make_unique<QTimer>();
    made->setTimerType(Qt::PreciseTimer);
    QObject::connect(made.get(), &QTimer::timeout, made.get(), [this, &timer] { tick(timer); });
    it = timers_.emplace(&timer, std::move(made)).first;
  }
  // A change of Interval or Enabled starts the wait anew; never below the
  // platform's resolution the program's timings were made for.
  it->second->start(timer.effectiveInterval());
}

void QtDesktop::timerDestroyed(platform::Timer& timer) {
  auto it = timers_.find(&timer);
  if (it == timers_.end()) return;
  it->second->stop();
  it->second->disconnect();
  retire(std::make_unique<RetiredTimer>(std::move(it->second)));
  timers_.erase(it);
}

void QtDesktop::tick(platform::Timer& timer) {
  // A tick during a job is left out; the timer's next one comes as usual.
  if (busy_ > 0) return;
  // No widget reported anything, so none changes itself afterwards: one
  // refresh, without the late one that user input needs.
  guarded([&timer] { timer.tick(); });
  refresh();
  scheduleCleanup();
}

// ---- menus ---------------------------------------------------------------

void QtDesktop::showPopupMenu(platform::PopupMenu& popup, platform::Control& anchor) {
  platform::MenuItem* picked = nullptr;
  MenuMirror mirror([&picked](platform::MenuItem& item) { picked = &item; });
  QMenu menu;
  mirror.fill(menu, popup.items());
  // Where the user right-clicked, else below the control (a tool button's
  // arrow). A menu that the opening one leads to finds its own place.
  platform::Form* form = anchor.form();
  FormWindow* window = form ? windowOf(*form) : nullptr;
  std::optional<QPoint> where = window ? window->takePopupPoint() : std::nullopt;
  if (!where) {
    where = QCursor::pos();
    if (ControlMirror* m = window ? window->mirrorOf(anchor) : nullptr; m && m->widget())
      where = m->widget()->mapToGlobal(QPoint(0, m->widget()->height()));
  }
  menu.exec(*where);
  mirror.retire();
  // The command runs once the menu is gone, as a user event of its own.
  if (picked) userAction([picked] { picked->userClick(); });
}

// ---- standard dialogs ----------------------------------------------------

QWidget* QtDesktop::dialogParent(const platform::Form* owner) const {
  if (owner)
    if (FormWindow* window = windowOf(*owner)) return window->windowWidget();
  if (!modalStack_.empty())
    if (FormWindow* window = windowOf(*modalStack_.back())) return window->windowWidget();
  if (QWidget* active = QApplication::activeWindow(); windowOf(active)) return active;
  return nullptr;
}

platform::MessageResult QtDesktop::messageBox(const platform::MessageBoxRequest& request) {
  // A box without an owner belongs to no window.
  FormWindow* owner = request.owner ? windowOf(*request.owner) : nullptr;
  MessageBox box(request, owner ? owner->windowWidget() : nullptr);
  const QPointer<QWidget> hadKeyboard = QApplication::activeWindow();
  const platform::MessageResult result = box.exec();
  giveKeyboardBack(hadKeyboard);
  return result;
}

int QtDesktop::runDialog(QDialog& dialog) {
  const QPointer<QWidget> hadKeyboard = QApplication::activeWindow();
  const int result = dialog.exec();
  giveKeyboardBack(hadKeyboard);
  return result;
}

void QtDesktop::giveKeyboardBack(const QWidget* hadKeyboard) {
  // A closed box or dialog leaves the keyboard to no window where no window
  // manager hands it on (a box of no window never does). The window that
  // had it as the box opened takes it back, and with it the focus of the
  // control that had it: a window beside the modal forms, such as a
  // preview, as well as the innermost modal form or the main window. Where
  // that window is gone or hidden, the window under the box does.
  if (!keyboardIn(nullptr)) return;
  FormWindow* window = windowOf(hadKeyboard);
  QWidget* widget = window ? window->windowWidget() : nullptr;
  if (widget && widget->isVisible() && !widget->isMinimized())
    widget->activateWindow();
  else
    activateTopWindow();
}

bool QtDesktop::fileDialog(platform::FileDialogRequest& request) {
  const QString title = !request.title.empty() ? QString::fromStdString(request.title)
                        : request.save         ? QStringLiteral("Uložit jako")
                                               : QStringLiteral("Otevřít");
  QFileDialog dialog(dialogParent(nullptr), title);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  // Owned by the dialog.
  dialog.setProxyModel(new CzechFileList(&dialog));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Oblast hledání:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Název souboru:"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Soubory typu:"));
  dialog.setLabelText(QFileDialog::Accept,
                      request.save ? QStringLiteral("Uložit") : QStringLiteral("Otevřít"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Storno"));
  const QStringList filters = nameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
      dialog.selectNameFilter(filters[request.filterIndex - 1]);
  }
  QString ext = QString::fromStdString(request.defaultExt);
  if (ext.startsWith(u'.')) ext.remove(0, 1);
  if (!ext.isEmpty()) dialog.setDefaultSuffix(ext);
  if (request.save) noteNamesTooLong(dialog, ext);
  if (!request.initialDir.empty()) dialog.setDirectory(QString::fromStdString(request.initialDir));
  if (!request.fileName.empty()) {
    const QFileInfo proposed(QString::fromStdString(request.fileName));
    if (request.fileName.find('/') != std::string::npos) dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
  }
  if (runDialog(dialog) != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  request.fileName = chosen.first().toStdString();
  // The dialog names the chosen filter as shown, that is without its patterns.
  const QString chosenFilter = dialog.selectedNameFilter();
  for (qsizetype i = 0; i < filters.size(); ++i)
    if (filters[i] == chosenFilter || filters[i].startsWith(chosenFilter + u' ')) {
      request.filterIndex = static_cast<int>(i) + 1;
      break;
    }
  return true;
}

bool QtDesktop::colorDialog(platform::ColorDialogRequest& request) {
  QColorDialog dialog(qtColor(request.color), dialogParent(nullptr));
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setWindowTitle(QStringLiteral("Barva"));
  if (runDialog(dialog) != QDialog::Accepted) return false;
  const QColor c = dialog.selectedColor();
  request.color = static_cast<platform::Color>(c.red() | (c.green() << 8) | (c.blue() << 16));
  return true;
}

bool QtDesktop::fontDialog(platform::FontDialogRequest& request) {
  FontChooser dialog(request.font, fontFamilies(), dialogParent(nullptr));
  if (runDialog(dialog) != QDialog::Accepted) return false;
  request.font = dialog.font();
  return true;
}

QPrinter& QtDesktop::printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool QtDesktop::printDialog(platform::PrintDialogRequest& request) {
  if (!PrintService::printFolder().isEmpty()) {
    request.copies = std::max(1, request.copies);
    return true;
  }
  QPrinter& p = printer();
  p.setCopyCount(std::max(1, request.copies));
  QPrintDialog dialog(&p, dialogParent(nullptr));
  dialog.setWindowTitle(QStringLiteral("Tisk"));
  dialog.setOptions(QAbstractPrintDialog::PrintCollateCopies);
  const bool accepted = runDialog(dialog) == QDialog::Accepted;
  if (accepted) request.copies = std::max(1, p.copyCount());
  // The copies are the caller's to make: the printer itself prints one set.
  p.setCopyCount(1);
  return accepted;
}

bool QtDesktop::printerSetupDialog() {
  if (!PrintService::printFolder().isEmpty()) return true;
  QPageSetupDialog dialog(&printer(), dialogParent(nullptr));
  dialog.setWindowTitle(QStringLiteral("Nastavení tisku"));
  return runDialog(dialog) == QDialog::Accepted;
}


namespace {

// The window that shows a wait's note. It stays until the wait ends: a
// request to close it (the window manager's close key) leaves it, so that
// the button to give up stays at hand.
class WaitNoteFrame : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// The note of a wait: its text in the look of a tool tip, and where the user
// may give up, a button for that. It stands over the active window, else in
// the middle of the screen.
std::unique_ptr<QFrame> waitNote(const std::string& text, const QString& giveUpCaption = {}) {
  auto note = std::make_unique<WaitNoteFrame>(
      nullptr, giveUpCaption.isEmpty() ? Qt::ToolTip : Qt::Dialog | Qt::FramelessWindowHint);
  note->setPalette(QToolTip::palette());
  note->setAutoFillBackground(true);
  note->setFont(QToolTip::font());
  note->setFrameStyle(QFrame::Box | QFrame::Plain);
  auto* layout = new QVBoxLayout(note.get());
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(new QLabel(QString::fromStdString(text), note.get()));
  if (!giveUpCaption.isEmpty()) {
    auto* button = new QPushButton(giveUpCaption, note.get());
    button->setObjectName(QStringLiteral("giveUp"));
    layout->addWidget(button, 0, Qt::AlignRight);
    // Only the note takes input while it offers to give up; Enter or Space
    // presses its button.
    note->setWindowModality(Qt::ApplicationModal);
    button->setAutoDefault(true);
  }
  note->adjustSize();
  const QWidget* over = QApplication::activeWindow();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (over || screen) {
    const QRect area = over ? over->frameGeometry() : screen->availableGeometry();
    note->move(area.center() - note->rect().center());
  }
  return note;
}

}  // namespace

void QtDesktop::beginWaiting(const std::string& text) {
  endWaiting();
  waitNote_ = waitNote(text);
  waitNote_->show();
  wait_ = std::make_unique<BusyScope>(*this);
}

void QtDesktop::offerGivingUp(const std::string& text, const std::string& giveUpCaption) {
  if (!wait_) return;
  gaveUp_ = false;
  waitNote_ = waitNote(text, QString::fromStdString(giveUpCaption));
  auto* button = waitNote_->findChild<QPushButton*>(QStringLiteral("giveUp"));
  QObject::connect(button, &QPushButton::clicked, waitNote_.get(), [this] { gaveUp_ = true; });
  waitNote_->show();
  // Its button has the keys and shows it with its focus frame.
  button->setFocus(Qt::OtherFocusReason);
  waitNote_->setAttribute(Qt::WA_KeyboardFocusChange, true);
  waitNote_->activateWindow();
  // The pointer is the normal one again: the button works.
  QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
}

bool QtDesktop::stillWaiting() {
  if (!wait_) return true;
  if (waitNote_->windowModality() == Qt::ApplicationModal)
    // The other windows are blocked by the note; the program's timers and
    // posted calls still wait for the end of the wait.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  else
    wait_->keepPainted();
  return !gaveUp_;
}

void QtDesktop::endWaiting() {
  const bool hadKeyboard = waitNote_ && keyboardIn(waitNote_.get());
  wait_.reset();
  waitNote_.reset();
  gaveUp_ = false;
  // The window under the note takes the keyboard back, as under a dialog.
  if (hadKeyboard) activateTopWindow();
}

platform::PrintResult QtDesktop::printPages(const platform::ReportDocument& pages, const platform::PrintJob& job) {
  BusyScope busy(*this);
  return PrintService(printer(), [&busy] { busy.keepPainted(); }).print(pages, job);
}

platform::charting::RasterImage QtDesktop::renderChart(const platform::charting::ChartModel& model, int width,
                                                      int height) {
  return rasterOf(chartImage(model, width, height));
}

platform::PrintResult QtDesktop::printChart(const platform::charting::ChartModel& model,
                                            const platform::ChartPrintJob& job) {
  return PrintService(printer()).print(model, job);
}

bool QtDesktop::copyChartToClipboard(const platform::charting::ChartModel& model, int width, int height) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setImage(chartImage(model, width, height));
  return true;
}

bool QtDesktop::saveChartBitmap(const platform::charting::ChartModel& model, int width, int height,
                                const std::string& path) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!chartImage(model, width, height).save(&buffer, "BMP")) return false;
  platform::writeFileReplacing(path,
                               std::string_view(buffer.data().constData(), static_cast<std::size_t>(buffer.size())));
  return true;
}

std::shared_ptr<const platform::TextMetrics> QtDesktop::textMetrics() {
  if (!textMetrics_) textMetrics_ = std::make_shared<QtTextMetrics>();
  return textMetrics_;
}

// ---- clock and the outside world -----------------------------------------

platform::DateTime QtDesktop::now() {
  const QDateTime t = QDateTime::currentDateTime();
  const QDate d = t.date();
  const QTime time = t.time();
  return {{d.year(), d.month(), d.day()}, time.hour(), time.minute(), time.second(), time.msec()};
}

bool QtDesktop::startProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  if (argv.empty()) return false;
  // Apart from this program's terminal, so that it outlives this program.
  return programs_->run(argv, {.environment = environment, .ownSession = true}, {});
}

bool QtDesktop::openExternal(const std::string& target) {
  const QUrl url(QString::fromStdString(target), QUrl::TolerantMode);
  // A scheme of one letter is a drive, not a scheme; no scheme is a file.
  if (url.scheme().size() >= 2) return opener_->open(target, {});
  openFile(target, {});
  return true;
}

void QtDesktop::openFile(const std::string& path, std::function<void()> failed) {
  opener_->open(QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString(), std::move(failed));
}

std::size_t QtDesktop::runningOpeners() const { return opener_->running(); }

void QtDesktop::beep() { QApplication::beep(); }

std::vector<std::string> QtDesktop::fontFamilies() { return fontListFamilies(QFontDatabase::families()); }

}  // namespace kvelbor::desktop
