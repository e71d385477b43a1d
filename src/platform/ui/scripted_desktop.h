#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/bands/report_document.h"
#include "platform/charting/chart_model.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace kvelbor::platform {

class Application;
class MenuItem;

// The headless desktop of the tests. Nothing is drawn and nothing waits: a
// test says beforehand what happens when a form is shown modally, which
// button a message box gets and what a standard dialog returns, and reads
// afterwards what was asked. Whatever the test did not script fails it at
// once with a DesktopFailure that names the window, instead of hanging.
//
// Time stands still until the test advances the clock; only then do timers
// fire. User input goes through the same component entry points that the Qt
// desktop feeds.
class ScriptedDesktop : public Desktop {
 public:
  ScriptedDesktop();
  ~ScriptedDesktop() override;

  // ------------------------------------------------------------ modal forms
  // One step runs each time the form's modal loop waits for input; a form
  // still open after the last step fails the test. The latest script that
  // matches a form answers it, every time it is shown modally.
  using ModalStep = std::function<void(Form&)>;
  template <typename F>
  void onModal(std::function<void(F&)> step) {
    onModal<F>(std::vector<std::function<void(F&)>>{std::move(step)});
  }
  template <typename F>
  void onModal(std::vector<std::function<void(F&)>> steps) {
    std::vector<ModalStep> wrapped;
    for (auto& step : steps)
      wrapped.push_back([step = std::move(step)](Form& form) { step(static_cast<F&>(form)); });
    addModalScript(
        [](const Form& form) {
          if constexpr (std::is_same_v<F, Form>)
            return true;
          else
            return dynamic_cast<const F*>(&form) != nullptr;
        },
                   std::move(wrapped));
  }
  void onModalCaption(std::string caption, ModalStep step);
  void onModalCaption(std::string caption, std::vector<ModalStep> steps);
  void clearModalScripts() { modalScripts_.clear(); }
  // Every form shown modally, in order.
  struct ModalRecord {
    std::string name;
    std::string caption;
  };
  const std::vector<ModalRecord>& modalForms() const { return modalLog_; }

  // ------------------------------------------------------------ message boxes
  // Rules are asked first (the latest matching rule answers), then the queue
  // in order. An answer that is not a button of the box fails the test.
  void answerNextMessage(MessageResult result) { messageQueue_.push_back(result); }
  void answerMessagesWhere(std::function<bool(const MessageBoxRequest&)> match, MessageResult result);
  // The boxes `match` takes are answered as a bare Enter answers them.
  void pressEnterAtMessagesWhere(std::function<bool(const MessageBoxRequest&)> match);
  struct MessageRecord {
    std::string caption;
    std::string text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    const Form* owner = nullptr;  // may be gone by the time the test looks
    std::string ownerName;
    MessageResult result = MessageResult::Ok;
    std::optional<MessageResult> focused;  // the button the box opens with, as asked
  };
  const std::vector<MessageRecord>& messages() const { return messages_; }

  // ------------------------------------------------------------ standard dialogs
  // Answers in order; each kind fails the test when its queue is empty.
  void answerFileDialog(std::string fileName, int filterIndex = 0);  // 0 keeps the index
  void cancelFileDialog();
  void answerColorDialog(Color color) { colorAnswers_.push_back(color); }
  void cancelColorDialog() { colorAnswers_.push_back(std::nullopt); }
  void answerFontDialog(const Font& font) { fontAnswers_.push_back(font); }
  void cancelFontDialog() { fontAnswers_.push_back(std::nullopt); }
  void answerPrintDialog(int copies) { printAnswers_.push_back(copies); }
  void cancelPrintDialog() { printAnswers_.push_back(std::nullopt); }
  void answerPrinterSetupDialog(bool confirmed) { printerSetupAnswers_.push_back(confirmed); }
  // What the program asked (the requests as they came in).
  const std::vector<FileDialogRequest>& fileDialogs() const { return fileDialogs_; }
  const std::vector<ColorDialogRequest>& colorDialogs() const { return colorDialogs_; }
  const std::vector<FontDialogRequest>& fontDialogs() const { return fontDialogs_; }
  const std::vector<PrintDialogRequest>& printDialogs() const { return printDialogs_; }

  // ------------------------------------------------------------ printing
  // Every job that printed, with its pages as the report generated them.
  struct PrintRecord {
    std::string title;
    int copies = 1;
    ReportPages pages;
  };
  const std::vector<PrintRecord>& printJobs() const { return printJobs_; }
  // The next job fails with this reason and is not recorded.
  void failNextPrintJob(std::string reason) { printFailures_.push_back(std::move(reason)); }

  // ------------------------------------------------------------ charts
  // Every chart printed, copied or saved as a bitmap, as it was at that moment.
  struct ChartRecord {
    charting::ChartModel model;
    int width = 0;
    int height = 0;
    std::string title;  // printing: the job's title
    Orientation orientation = Orientation::Landscape;
    std::string path;  // saving: the file
  };
  const std::vector<ChartRecord>& chartPrints() const { return chartPrints_; }
  const std::vector<ChartRecord>& clipboardCharts() const { return clipboardCharts_; }
  const std::vector<ChartRecord>& savedChartBitmaps() const { return savedChartBitmaps_; }
  // The next clipboard copy or bitmap save fails.
  void failNextChartOutput() { failChartOutput_ = true; }

  // ------------------------------------------------------------ the outside world
  const std::vector<std::vector<std::string>>& processStarts() const { return processStarts_; }
  // The environment entries each start added, in the same order.
  const std::vector<std::vector<std::string>>& processEnvironments() const { return processEnvironments_; }
  const std::vector<std::string>& openedExternals() const { return openedExternals_; }
  // Every file handed to the desktop's opener, in order.
  const std::vector<std::string>& openedFiles() const { return openedFiles_; }
  // How the opener ends for the next file handed to it, in order of the
  // calls: it takes the file or fails `milliseconds` on the clock later,
  // and a failure runs the caller's failure call then. A file without a
  // scripted end is taken at once.
  void scriptOpener(bool takesFile, std::int64_t milliseconds = 0) {
    openerScripts_.push_back({milliseconds, takesFile, {}});
  }
  // Openers that have not ended yet.
  std::size_t runningOpeners() const { return runningOpeners_.size(); }
  int beeps() const { return beeps_; }
  struct PopupRecord {
    PopupMenu* menu = nullptr;
    Control* anchor = nullptr;
  };
  const std::vector<PopupRecord>& popupMenus() const { return popupMenus_; }
  // The installed families; the list is kept sorted without regard to case
  // and always holds "MS Sans Serif" and "Arial".
  void setFontFamilies(std::vector<std::string> families);

  // ------------------------------------------------------------ waits
  // The text of every wait the program showed, in order (and the text of
  // each offer to give up, after the wait's own), and whether one is shown
  // now.
  const std::vector<std::string>& waits() const { return waits_; }
  bool waiting() const { return waiting_; }
  // The caption of the give-up button of the wait shown, empty while none
  // is offered.
  const std::string& giveUpOffered() const { return giveUpCaption_; }
  // Presses that button.
  void giveUp();
  // Runs at each stillWaiting() of a wait (the test ends what is waited for,
  // or gives up).
  void onStillWaiting(std::function<void()> step) { stillWaitingStep_ = std::move(step); }

  // ------------------------------------------------------------ the clock
  void setNow(const DateTime& now);
  // Moves the clock on: every timer that falls due on the way fires at its
  // time, earliest first, and posted calls run after each tick and at the end.
  void advance(std::int64_t milliseconds);

  // ------------------------------------------------------------ user input
  // Each acts on a shown, visible control of a window that no modal form
  // blocks and that no other control covers (anything else fails the
  // test), then lets posted calls run.
  // A mouse press first focuses a tab-stop control.
  //
  // Any user entry point of a control (a grid cell click, a combo box pick,
  // a spin step): input(grid, [&] { grid.userClickCell(1, 3); }).
  void input(Control& control, const std::function<void()>& entry);
  void click(Control& control);
  void doubleClick(Control& control);
  void focus(Control& control);
  // Focuses the control, then types the text character by character.
  void typeText(Control& control, std::string_view text);
  // A key pressed in the form; when nothing used it, Enter, Esc, Backspace
  // and Tab also type their character.
  void pressKey(Form& form, int key, int shift = 0);
  // The close box (fails on a form without one).
  void closeBox(Form& form);
  // Picks a menu item of a shown window's menu bar or pop-up menu.
  void pick(MenuItem& item);

  // ------------------------------------------------------------ the main loop
  // What the user does while the main loop runs; the application must have
  // ended when it returns (otherwise the loop would wait for input forever).
  void setMainLoopScript(std::function<void()> script) { mainLoopScript_ = std::move(script); }
  bool quitRequested() const { return quitRequested_; }

  // Desktop.
  void setApplication(Application* app) override { app_ = app; }
  void showForm(Form& form, bool modal) override;
  void hideForm(Form& form) override;
  void formDestroyed(Form& form) override;
  void refresh() override {}
  void processEvents(Form& modalForm) override;
  void runMainLoop() override;
  void quit() override { quitRequested_ = true; }
  void wake() override {}
  void processPendingEvents() override;
  void focusChanged(Form&) override {}
  void showPopupMenu(PopupMenu& menu, Control& anchor) override { popupMenus_.push_back({&menu, &anchor}); }
  void timerChanged(Timer& timer) override;
  void timerDestroyed(Timer& timer) override;
  MessageResult messageBox(const MessageBoxRequest& request) override;
  bool fileDialog(FileDialogRequest& request) override;
  bool colorDialog(ColorDialogRequest& request) override;
  bool fontDialog(FontDialogRequest& request) override;
  bool printDialog(PrintDialogRequest& request) override;
  bool printerSetupDialog() override;
  PrintResult printPages(const ReportDocument& pages, const PrintJob& job) override;
  PrintResult printChart(const charting::ChartModel& model, const ChartPrintJob& job) override;
  bool copyChartToClipboard(const charting::ChartModel& model, int width, int height) override;
  bool saveChartBitmap(const charting::ChartModel& model, int width, int height, const std::string& path) override;
  void beginWaiting(const std::string& text) override;
  void offerGivingUp(const std::string& text, const std::string& giveUpCaption) override;
  bool stillWaiting() override;
  void endWaiting() override;
  DateTime now() override;
  bool startProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment) override;
  bool openExternal(const std::string& target) override;
  void openFile(const std::string& path, std::function<void()> failed) override;
  void beep() override { ++beeps_; }
  std::vector<std::string> fontFamilies() override { return fontFamilies_; }

 private:
  struct ModalScript {
    std::function<bool(const Form&)> matches;
    std::vector<ModalStep> steps;
  };
  struct ModalRun {
    Form* form = nullptr;
    const ModalScript* script = nullptr;
    std::size_t nextStep = 0;
    std::vector<const Form*> blocked;  // windows shown when the loop started
  };
  struct ScheduledTimer {
    Timer* timer = nullptr;
    std::int64_t due = 0;
    int period = 0;
    std::uint64_t order = 0;  // among timers due at once, the earlier started fires first
  };
  struct Opener {
    std::int64_t due = 0;  // scripted: how long it runs
    bool takesFile = true;
    std::function<void()> failed;
  };
  struct FileAnswer {
    bool ok = false;
    std::string fileName;
    int filterIndex = 0;
  };

  void addModalScript(std::function<bool(const Form&)> matches, std::vector<ModalStep> steps);
  // Fails with what unless the user could reach the window now.
  void requireReachable(const Form* form, const std::string& what) const;
  void runPosted();
  void fireDueTimers(std::int64_t until);
  void endOpener(std::vector<Opener>::iterator opener);

  Application* app_ = nullptr;
  std::vector<ModalScript> modalScripts_;
  std::vector<ModalRun> modalRuns_;
  std::vector<ModalRecord> modalLog_;
  std::vector<const Form*> shownForms_;
  std::deque<MessageResult> messageQueue_;
  // A rule without an answer is answered by Enter.
  std::vector<std::pair<std::function<bool(const MessageBoxRequest&)>, std::optional<MessageResult>>> messageRules_;
  std::vector<MessageRecord> messages_;
  std::deque<FileAnswer> fileAnswers_;
  std::deque<std::optional<Color>> colorAnswers_;
  std::deque<std::optional<Font>> fontAnswers_;
  std::deque<std::optional<int>> printAnswers_;
  std::deque<bool> printerSetupAnswers_;
  std::vector<FileDialogRequest> fileDialogs_;
  std::vector<ColorDialogRequest> colorDialogs_;
  std::vector<FontDialogRequest> fontDialogs_;
  std::vector<PrintDialogRequest> printDialogs_;
  std::vector<PrintRecord> printJobs_;
  std::deque<std::string> printFailures_;
  std::vector<ChartRecord> chartPrints_;
  std::vector<ChartRecord> clipboardCharts_;
  std::vector<ChartRecord> savedChartBitmaps_;
  bool failChartOutput_ = false;
  std::vector<std::string> waits_;
  bool waiting_ = false;
  std::function<void()> stillWaitingStep_;
  std::string giveUpCaption_;
  bool gaveUp_ = false;
  std::vector<std::vector<std::string>> processStarts_;
  std::vector<std::vector<std::string>> processEnvironments_;
  std::vector<std::string> openedExternals_;
  std::vector<std::string> openedFiles_;
  std::deque<Opener> openerScripts_;
  std::vector<Opener> runningOpeners_;
  int beeps_ = 0;
  std::vector<PopupRecord> popupMenus_;
  std::vector<std::string> fontFamilies_;
  std::int64_t nowMs_ = 0;
  std::vector<ScheduledTimer> timers_;
  std::uint64_t nextTimerOrder_ = 0;
  std::function<void()> mainLoopScript_;
  bool quitRequested_ = false;
};

}  // namespace kvelbor::platform
