#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bands/page_setup.h"
#include "platform/bands/print_job.h"
#include "platform/charting/metafile.h"
#include "platform/text/date_time.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"

namespace kvelbor::platform {

class Application;
class Control;
class Form;
class PopupMenu;
class Timer;
class ReportDocument;
class TextMetrics;
namespace charting {
class ChartModel;
}

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
  std::string caption;
  std::string text;  // "\r" (alone or as "\r\n") is a line break
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  const Form* owner = nullptr;
  // The button that has the focus as the box opens, and so answers Enter;
  // none: the first. A question whose Ano gives something up names Ne here.
  std::optional<MessageResult> focused = std::nullopt;
};

// The answer a bare Enter gives a box as it opens: the button it opens on.
MessageResult enterAnswer(const MessageBoxRequest& request);

struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string filter;      // "Kvelbor (*.ucet)|*.ucet"
  int filterIndex = 1;
  std::string defaultExt;  // appended when the chosen name has none
  std::string initialDir;
  std::string fileName;    // in: the proposed name; out: the chosen one
  bool overwritePrompt = false;
};

struct ColorDialogRequest {
  Color color = clBlack;  // in: preset; out: chosen
};

struct FontDialogRequest {
  Font font;  // in: current; out: chosen (only name, bold, italic and size change)
};

// A chart printed alone on one page, turned for this job only.
struct ChartPrintJob {
  std::string title;
  Orientation orientation = Orientation::Landscape;
  int width = 0;  // the size the chart has on screen; the page keeps its proportions
  int height = 0;
};

struct PrintDialogRequest {
  int copies = 1;  // in: proposed; out: chosen
};

// Raised by a desktop that cannot go on: a headless desktop asked for an
// answer its test did not script, or left with a form its script left open.
// It is no program error: the application's error report lets it through, so
// the test that caused it fails instead of the program running on.
class DesktopFailure : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Everything the program needs of the machine it runs on: windows and their
// event loops, standard dialogs, the clock, timers and the outside world.
// The Qt desktop implements it for real; ScriptedDesktop answers it in tests.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // The application this desktop serves (null when it goes away). Posted
  // calls and timer ticks run through it.
  virtual void setApplication(Application* /*app*/) {}

  // Windows. The desktop mirrors a form while it is shown and drops the
  // mirror when the form is hidden or destroyed.
  virtual void showForm(Form& form, bool modal) = 0;
  virtual void hideForm(Form& form) = 0;
  virtual void formDestroyed(Form& form) = 0;
  // Brings every shown window up to date with its components.
  virtual void refresh() = 0;
  // Inside a modal loop of form: wait for and handle at least one event.
  virtual void processEvents(Form& modalForm) = 0;
  // The top-level loop: runs until quit() is called.
  virtual void runMainLoop() = 0;
  virtual void quit() = 0;
  // A call was posted: the loop should run the posted calls soon.
  virtual void wake() = 0;
  // Handles what is already waiting (due timers, input) and returns at once,
  // without waiting for anything new.
  virtual void processPendingEvents() {}
  // Moves the keyboard focus to a control of a shown form.
  virtual void focusChanged(Form& form) = 0;
  // Opens a pop-up menu beside a control (a right click on a grid, a tool
  // button's drop-down arrow); its items run their handlers when picked.
  virtual void showPopupMenu(PopupMenu& menu, Control& anchor) = 0;

  // Timers: started, stopped or given a new interval.
  virtual void timerChanged(Timer& timer) = 0;
  virtual void timerDestroyed(Timer& timer) = 0;

  // Standard dialogs; false means cancelled.
  virtual MessageResult messageBox(const MessageBoxRequest& request) = 0;
  virtual bool fileDialog(FileDialogRequest& request) = 0;
  virtual bool colorDialog(ColorDialogRequest& request) = 0;
  virtual bool fontDialog(FontDialogRequest& request) = 0;
  virtual bool printDialog(PrintDialogRequest& request) = 0;
  virtual bool printerSetupDialog() = 0;

  // Printing: the pages go out as one job on the current printer (the one
  // the print dialogs set up), each page on the paper size and orientation
  // the report gave it, the job's copies made exactly once. A paged
  // document's pages are drawn one by one as they go out. A desktop that
  // cannot print fails every job; a failed job never reports success.
  virtual PrintResult printPages(const ReportDocument& /*pages*/, const PrintJob& /*job*/) {
    return PrintResult::failure("Tiskárna není k dispozici.");
  }
  // How text measures on paper, for breaking the lines of reports; null
  // leaves the reports to their headless average metrics.
  virtual std::shared_ptr<const TextMetrics> textMetrics() { return nullptr; }

  // Charts, drawn as they look on screen at the size given. A desktop that
  // cannot draw gives a picture of the panel colour and fails the rest;
  // nothing that failed reports success.
  virtual charting::RasterImage renderChart(const charting::ChartModel& model, int width, int height);
  virtual PrintResult printChart(const charting::ChartModel& /*model*/, const ChartPrintJob& /*job*/) {
    return PrintResult::failure("Tiskárna není k dispozici.");
  }
  // Replaces what the clipboard holds with a picture of the chart.
  virtual bool copyChartToClipboard(const charting::ChartModel& /*model*/, int /*width*/, int /*height*/) {
    return false;
  }
  // Writes a Windows bitmap of the chart to path (writeFileReplacing(), which
  // throws the FileWriteError of a write that fails); false when the picture
  // cannot be made.
  virtual bool saveChartBitmap(const charting::ChartModel& /*model*/, int /*width*/, int /*height*/,
                               const std::string& /*path*/) {
    return false;
  }

  // A wait for something outside the program that it cannot hurry (another
  // program window holding a file they share). From beginWaiting() to
  // endWaiting() the desktop shows the text and a busy mouse pointer, and at
  // each stillWaiting() it lets the windows paint, so that nobody takes the
  // program for hung; user input, timers and posted calls wait for the end.
  // Once offerGivingUp() has been called, the note shows its text instead,
  // with a button of that caption, the only thing the user can then use;
  // stillWaiting() is false once it was pressed.
  virtual void beginWaiting(const std::string& /*text*/) {}
  virtual void offerGivingUp(const std::string& /*text*/, const std::string& /*giveUpCaption*/) {}
  virtual bool stillWaiting() { return true; }
  virtual void endWaiting() {}

  // The clock.
  virtual DateTime now() = 0;

  // The outside world. Nothing goes through a shell.
  // Detached; `environment` holds "NAME=value" entries the new process has
  // besides this one's environment.
  virtual bool startProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {}) = 0;
  // A URL or mailto: link; false when nothing took it. A file goes to
  // openFile, its failure unreported.
  virtual bool openExternal(const std::string& target) = 0;
  // Hands a file to the desktop's opener and returns at once: nothing waits
  // for the opener, which may run as long as the program it starts. When
  // the opener is missing or ends with a failure, `failed` runs afterwards
  // as a posted call of the application, whenever that is; never inside
  // openFile itself.
  virtual void openFile(const std::string& path, std::function<void()> failed) = 0;
  virtual void beep() = 0;
  // The installed font families, sorted without regard to case; they always
  // include "MS Sans Serif" and "Arial".
  virtual std::vector<std::string> fontFamilies() = 0;
};

}  // namespace kvelbor::platform
