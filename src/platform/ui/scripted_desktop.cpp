/*
 * Implements the desktop interface headlessly: modal loops, message boxes and standard dialogs
 * take their answers from queues and rules filled beforehand, and every request is logged for
 * later inspection. When an answer is missing, a DesktopFailure is thrown that names the window. A
 * millisecond clock moves only in advance() and processPendingEvents(). fireDueTimers() ticks
 * timers and ends scripted file openers in time order, running posted calls after each one. User
 * input first checks that the target window is shown and not blocked by any open modal run, then
 * calls the component's own user entry points.
 */
#include "platform/ui/scripted_desktop.h"

#include <utility>

#include <algorithm>
#include <cctype>

#include "platform/io/safe_file.h"
#include "platform/text/cp1250.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/timer.h"

namespace kvelbor::platform {

namespace {

constexpr std::int64_t msPerDay = 86'400'000;

// Days since 1 January 1970 of a proleptic Gregorian date, and back.
std::int64_t daysFromCivil(int year, int month, int day) {
  // The year is counted from March, so the leap day is the last day of it; e.g. 1970-01-01 uses
  // y=1969, era 4, yoe 369, doy 306, doe 135080, and returns 0.
  const int y = year - (month <= 2 ? 1 : 0);
  // Subtracting 399 makes the division round down for negative years, so y=-1 falls in era -1, not
  // era 0.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  // Months March to February map to 0 to 11; e.g. January gives (153*10+2)/5 = 306 days before it.
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

Date civilFromDays(std::int64_t z) {
  z += 719468;
  // The same round-down trick as in daysFromCivil, so that days before the epoch land in the
  // earlier era.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = static_cast<int>(z - era * 146097);
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int day = doy - (153 * mp + 2) / 5 + 1;
  // mp counts from March, so mp 10 and 11 are January and February, which belong to the next civil
  // year below.
  const int month = mp < 10 ? mp + 3 : mp - 9;
  const int year = static_cast<int>(yoe + era * 400) + (month <= 2 ? 1 : 0);
  return Date{year, month, day};
}

std::int64_t toMilliseconds(const DateTime& t) {
  // The 60LL keeps the time-of-day sum in 64 bits before it is added to the day count.
  return daysFromCivil(t.date.year, t.date.month, t.date.day) * msPerDay +
         ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

DateTime fromMilliseconds(std::int64_t ms) {
  std::int64_t days = ms / msPerDay;
  std::int64_t rest = ms % msPerDay;
  // Division truncates toward zero, so a time before the epoch needs the remainder moved up a day;
  // e.g. -1 gives day -1 at 23:59:59.999.
  if (rest < 0) {
    rest += msPerDay;
    --days;
  }
  DateTime t;
  t.date = civilFromDays(days);
  t.hour = static_cast<int>(rest / 3'600'000);
  t.minute = static_cast<int>(rest / 60'000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.millisecond = static_cast<int>(rest % 1000);
  return t;
}

// Used only in DesktopFailure texts, so that a failure names the window.
std::string describe(const Form& form) {
  return "\"" + form.caption() + "\" (" + (form.name().empty() ? "unnamed" : form.name()) + ")";
}

std::string describe(const Control& control) {
  return control.name().empty() ? std::string("an unnamed control") : "\"" + control.name() + "\"";
}

// Decides whether a scripted answer names a button the box actually has; a buttons value outside
// the four cases is rejected.
bool resultFitsButtons(MessageResult result, MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return result == MessageResult::Ok;
    case MessageButtons::OkCancel:
      return result == MessageResult::Ok || result == MessageResult::Cancel;
    case MessageButtons::YesNo:
      return result == MessageResult::Yes || result == MessageResult::No;
    case MessageButtons::YesNoCancel:
      return result == MessageResult::Yes || result == MessageResult::No || result == MessageResult::Cancel;
  }
  return false;
}

std::string lowerAscii(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

template <typename Queue>
auto takeAnswer(Queue& queue, const char* what) {
  // An empty queue is a scripting gap and fails at once rather than returning a default.
  if (queue.empty()) throw DesktopFailure(std::string("No scripted answer for the ") + what);
  auto answer = std::move(queue.front());
  queue.pop_front();
  return answer;
}

// Records the request, then answers it from the queue: an empty answer cancels.
template <typename Request, typename Value>
bool answerFrom(std::deque<std::optional<Value>>& answers, std::vector<Request>& asked, Request& request,
                Value Request::*field, const char* what) {
  // The request is logged before the answer is taken, so it still appears in the log when
  // takeAnswer throws.
  asked.push_back(request);
  const std::optional<Value> answer = takeAnswer(answers, what);
  if (!answer) return false;
  // The answer is written through the member pointer; a cancel leaves the request untouched.
  request.*field = *answer;
  return true;
}

}  // namespace

ScriptedDesktop::ScriptedDesktop() {
  setFontFamilies({"Arial", "Courier New", "MS Sans Serif", "Tahoma", "Times New Roman", "Verdana"});
  // A fixed starting time keeps now() and every timer's due time the same from run to run.
  setNow(DateTime{Date{2024, 6, 14}, 9, 30, 0, 0});
}

ScriptedDesktop::~ScriptedDesktop() = default;

// ---------------------------------------------------------------- modal forms

void ScriptedDesktop::addModalScript(std::function<bool(const Form&)> matches,
                                     std::vector<ModalStep> steps) {
  // Appended in order; processEvents searches from the back, so a later script shadows an earlier
  // one that matches the same form.
  modalScripts_.push_back({std::move(matches), std::move(steps)});
}

void ScriptedDesktop::onModalCaption(std::string caption, ModalStep step) {
  onModalCaption(std::move(caption), std::vector<ModalStep>{std::move(step)});
}

void ScriptedDesktop::onModalCaption(std::string caption, std::vector<ModalStep> steps) {
  addModalScript([caption = std::move(caption)](const Form& form) { return form.caption() == caption; },
                 std::move(steps));
}

void ScriptedDesktop::showForm(Form& form, bool modal) {
  if (modal) {
    ModalRun run;
    run.form = &form;
    // The snapshot is taken before this form joins shownForms_, so the form stays reachable while
    // every window shown before it counts as blocked.
    run.blocked = shownForms_;
    modalRuns_.push_back(std::move(run));
    modalLog_.push_back({form.name(), form.caption()});
  }
  // Showing a form again must not add a second entry.
  if (std::find(shownForms_.begin(), shownForms_.end(), &form) == shownForms_.end())
    shownForms_.push_back(&form);
  reportTimers(form);  // timers made before the form belonged to the application
}

void ScriptedDesktop::hideForm(Form& form) {
  // Only the newest run of this form is dropped; std::next(it).base() turns the reverse iterator
  // into a forward one on the same element.
  shownForms_.erase(std::remove(shownForms_.begin(), shownForms_.end(), &form), shownForms_.end());
  for (auto it = modalRuns_.rbegin(); it != modalRuns_.rend(); ++it)
    if (it->form == &form) {
      modalRuns_.erase(std::next(it).base());
      break;
    }
}

// Destruction is handled as hiding, so the form's pointer leaves shownForms_ and modalRuns_.
void ScriptedDesktop::formDestroyed(Form& form) { hideForm(form); }

void ScriptedDesktop::processEvents(Form& modalForm) {
  // The newest run of the form is used, so the innermost loop is served when the form is shown
  // modally again inside itself.
  auto run = std::find_if(modalRuns_.rbegin(), modalRuns_.rend(),
                          [&](const ModalRun& r) { return r.form == &modalForm; });
  if (run == modalRuns_.rend())
    throw DesktopFailure("A modal loop waits for input of the form " + describe(modalForm) +
                         ", which was never shown modally");
  // The script is chosen at the first wait and stays bound to the run; scripts added afterwards do
  // not change it.
  if (!run->script) {
    for (auto s = modalScripts_.rbegin(); s != modalScripts_.rend() && !run->script; ++s)
      if (s->matches(modalForm)) run->script = &*s;
    if (!run->script) throw DesktopFailure("No script answers the modal form " + describe(modalForm));
  }
  // A loop that asks for input again after the last step fails instead of spinning.
  if (run->nextStep >= run->script->steps.size())
    throw DesktopFailure("The script of the modal form " + describe(modalForm) + " left it open");
  // Steps may add scripts or open nested forms: keep no reference across the call.
  const ModalStep step = run->script->steps[run->nextStep++];
  step(modalForm);
}

// ---------------------------------------------------------------- message boxes

void ScriptedDesktop::answerMessagesWhere(std::function<bool(const MessageBoxRequest&)> match,
                                          MessageResult result) {
  messageRules_.emplace_back(std::move(match), result);
}

void ScriptedDesktop::pressEnterAtMessagesWhere(std::function<bool(const MessageBoxRequest&)> match) {
  messageRules_.emplace_back(std::move(match), std::nullopt);
}

MessageResult ScriptedDesktop::messageBox(const MessageBoxRequest& request) {
  // The result field holds Ok only until a real answer is known.
  MessageRecord record{request.caption, request.text, request.icon, request.buttons, request.owner,
                       request.owner ? request.owner->name() : std::string(), MessageResult::Ok, request.focused};
  std::optional<MessageResult> result;
  for (auto rule = messageRules_.rbegin(); rule != messageRules_.rend() && !result; ++rule)
    if (rule->first(request)) result = rule->second ? *rule->second : enterAnswer(request);
  // The queue is consumed only when no rule matched, so rules never use up queued answers.
  if (!result && !messageQueue_.empty()) {
    result = messageQueue_.front();
    messageQueue_.pop_front();
  }
  // Recorded before the checks, so a box that fails is still visible in messages() (with result
  // Ok).
  messages_.push_back(record);
  const std::string box = "message box \"" + request.caption + "\": \"" + request.text + "\"";
  if (!result) throw DesktopFailure("No scripted answer for the " + box);
  // E.g. a queued Ok given to a YesNo box throws here.
  if (!resultFitsButtons(*result, request.buttons))
    throw DesktopFailure("The scripted answer is not a button of the " + box);
  messages_.back().result = *result;
  return *result;
}

// ---------------------------------------------------------------- standard dialogs

void ScriptedDesktop::answerFileDialog(std::string fileName, int filterIndex) {
  fileAnswers_.push_back({true, std::move(fileName), filterIndex});
}

// A default FileAnswer has ok false, which makes fileDialog report a cancel.
void ScriptedDesktop::cancelFileDialog() { fileAnswers_.push_back({}); }

bool ScriptedDesktop::fileDialog(FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  const FileAnswer answer = takeAnswer(fileAnswers_, request.save ? "save dialog" : "open dialog");
  if (!answer.ok) return false;
  request.fileName = answer.fileName;
  // A scripted index of 0 or below keeps the index the program asked with.
  if (answer.filterIndex > 0) request.filterIndex = answer.filterIndex;
  return true;
}

bool ScriptedDesktop::colorDialog(ColorDialogRequest& request) {
  return answerFrom(colorAnswers_, colorDialogs_, request, &ColorDialogRequest::color, "colour dialog");
}

bool ScriptedDesktop::fontDialog(FontDialogRequest& request) {
  return answerFrom(fontAnswers_, fontDialogs_, request, &FontDialogRequest::font, "font dialog");
}

bool ScriptedDesktop::printDialog(PrintDialogRequest& request) {
  return answerFrom(printAnswers_, printDialogs_, request, &PrintDialogRequest::copies, "print dialog");
}

bool ScriptedDesktop::printerSetupDialog() { return takeAnswer(printerSetupAnswers_, "printer setup dialog"); }

PrintResult ScriptedDesktop::printPages(const ReportDocument& pages, const PrintJob& job) {
  // A queued failure consumes one job, and that job is not recorded.
  if (!printFailures_.empty()) {
    std::string reason = std::move(printFailures_.front());
    printFailures_.pop_front();
    return PrintResult::failure(std::move(reason));
  }
  printJobs_.push_back({job.title, job.copies, *pages.drawAll()});
  return PrintResult::success();
}

PrintResult ScriptedDesktop::printChart(const charting::ChartModel& model, const ChartPrintJob& job) {
  if (!printFailures_.empty()) {
    std::string reason = std::move(printFailures_.front());
    printFailures_.pop_front();
    return PrintResult::failure(std::move(reason));
  }
  chartPrints_.push_back({model, job.width, job.height, job.title, job.orientation, {}});
  return PrintResult::success();
}

bool ScriptedDesktop::copyChartToClipboard(const charting::ChartModel& model, int width, int height) {
  // std::exchange clears the flag, so one failNextChartOutput() fails exactly one copy or save.
  if (std::exchange(failChartOutput_, false)) return false;
  clipboardCharts_.push_back({model, width, height, {}, Orientation::Landscape, {}});
  return true;
}

bool ScriptedDesktop::saveChartBitmap(const charting::ChartModel& model, int width, int height,
                                      const std::string& path) {
  if (std::exchange(failChartOutput_, false)) return false;
  // A stand-in of the picture, written as the real one is, so that a write
  // fails the same way.
  writeFileReplacing(path, "BM");
  savedChartBitmaps_.push_back({model, width, height, {}, Orientation::Landscape, path});
  return true;
}

// ---------------------------------------------------------------- the outside world

bool ScriptedDesktop::startProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  // Each start is logged and reported as launched.
  processStarts_.push_back(argv);
  processEnvironments_.push_back(environment);
  return true;
}

bool ScriptedDesktop::openExternal(const std::string& target) {
  openedExternals_.push_back(target);
  return true;
}

void ScriptedDesktop::openFile(const std::string& path, std::function<void()> failed) {
  openedFiles_.push_back(path);
  // With no scripted end, the file counts as taken at once and nothing stays running.
  if (openerScripts_.empty()) return;
  Opener opener = std::move(openerScripts_.front());
  openerScripts_.pop_front();
  // The scripted duration becomes an absolute due time on the clock.
  opener.due += nowMs_;
  opener.failed = std::move(failed);
  runningOpeners_.push_back(std::move(opener));
  // One that ends at once ends when the caller's handler has returned.
  if (runningOpeners_.back().due <= nowMs_) endOpener(runningOpeners_.end() - 1);
}

void ScriptedDesktop::endOpener(std::vector<Opener>::iterator opener) {
  Opener ended = std::move(*opener);
  runningOpeners_.erase(opener);
  // Only a failing opener with a callback reports, and only through the application's posted
  // calls; without an application the callback is dropped.
  if (!ended.takesFile && ended.failed && app_) app_->post(std::move(ended.failed));
}

void ScriptedDesktop::setFontFamilies(std::vector<std::string> families) {
  // Both names are appended if missing; e.g. {"Verdana"} becomes Arial, MS Sans Serif, Verdana
  // after sorting.
  for (const char* required : {"MS Sans Serif", "Arial"})
    if (std::find(families.begin(), families.end(), required) == families.end()) families.push_back(required);
  // Stable sorting keeps names that differ only in case in their given order.
  std::stable_sort(families.begin(), families.end(),
                   [](const std::string& a, const std::string& b) { return lowerAscii(a) < lowerAscii(b); });
  fontFamilies_ = std::move(families);
}

// ---------------------------------------------------------------- the clock and timers

void ScriptedDesktop::setNow(const DateTime& now) { nowMs_ = toMilliseconds(now); }

void ScriptedDesktop::beginWaiting(const std::string& text) {
  waits_.push_back(text);
  waiting_ = true;
  // A new wait starts with no give-up button and no give-up recorded.
  giveUpCaption_.clear();
  gaveUp_ = false;
}

void ScriptedDesktop::offerGivingUp(const std::string& text, const std::string& giveUpCaption) {
  // A give-up offer is valid only between beginWaiting and endWaiting.
  if (!waiting_) throw DesktopFailure("A give-up button is offered outside a wait");
  waits_.push_back(text);
  giveUpCaption_ = giveUpCaption;
}

void ScriptedDesktop::giveUp() {
  if (giveUpCaption_.empty()) throw DesktopFailure("No wait offers to give up");
  gaveUp_ = true;
}

bool ScriptedDesktop::stillWaiting() {
  // The step may call giveUp(), which this same call then reports as false.
  if (stillWaitingStep_) stillWaitingStep_();
  return !gaveUp_;
}

void ScriptedDesktop::endWaiting() {
  waiting_ = false;
  giveUpCaption_.clear();
  gaveUp_ = false;
}

DateTime ScriptedDesktop::now() { return fromMilliseconds(nowMs_); }

void ScriptedDesktop::runPosted() {
  if (app_) app_->runPosted();
}

void ScriptedDesktop::timerChanged(Timer& timer) {
  auto it = std::find_if(timers_.begin(), timers_.end(), [&](const ScheduledTimer& t) { return t.timer == &timer; });
  // A stopped timer leaves the schedule; restarting it later schedules it afresh.
  if (!timer.active()) {
    if (it != timers_.end()) timers_.erase(it);
    return;
  }
  const int period = timer.effectiveInterval();
  if (it == timers_.end()) {
    // The order counter breaks ties between timers that fall due at the same millisecond.
    timers_.push_back({&timer, nowMs_ + period, period, nextTimerOrder_++});
  } else if (it->period != period) {
    it->due = nowMs_ + period;
    it->period = period;
  }
  // Told again without a change (a form being shown reports its timers): the timer keeps its time.
}

void ScriptedDesktop::timerDestroyed(Timer& timer) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [&](const ScheduledTimer& t) { return t.timer == &timer; }),
                timers_.end());
}

void ScriptedDesktop::fireDueTimers(std::int64_t until) {
  while (true) {
    auto next = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
      if (it->due <= until && (next == timers_.end() || it->due < next->due ||
                               (it->due == next->due && it->order < next->order)))
        next = it;
    // An opener ending at the same time as a timer ends first.
    auto opener = std::min_element(runningOpeners_.begin(), runningOpeners_.end(),
                                   [](const Opener& a, const Opener& b) { return a.due < b.due; });
    // The <= lets an opener win a tie with a timer.
    if (opener != runningOpeners_.end() && opener->due <= until &&
        (next == timers_.end() || opener->due <= next->due)) {
      // The clock never moves back, so an item overdue at the current time fires without rewinding
      // it.
      nowMs_ = std::max(nowMs_, opener->due);
      endOpener(opener);
      runPosted();
      continue;
    }
    if (next == timers_.end()) return;
    nowMs_ = std::max(nowMs_, next->due);
    // Rescheduled before the tick, because the tick may stop, change or destroy timers and
    // invalidate `next`.
    next->due += next->period;
    Timer* timer = next->timer;  // the tick may change or destroy any timer
    timer->tick();
    runPosted();
  }
}

void ScriptedDesktop::advance(std::int64_t milliseconds) {
  // A negative step would move due items into the past, so it is rejected.
  if (milliseconds < 0) throw DesktopFailure("The clock cannot run backwards");
  const std::int64_t target = nowMs_ + milliseconds;
  fireDueTimers(target);
  // The clock ends at the target even when nothing fell due on the way.
  nowMs_ = std::max(nowMs_, target);
  runPosted();
}

// Fires only what is already due; the clock does not move.
void ScriptedDesktop::processPendingEvents() { fireDueTimers(nowMs_); }

// ---------------------------------------------------------------- user input

void ScriptedDesktop::requireReachable(const Form* form, const std::string& what) const {
  // A null form (a control outside any form) fails here like a hidden window.
  if (!form || !form->showing()) throw DesktopFailure(what + ": its window is not shown");
  // Any open modal run that lists the form as blocked makes it unreachable, not only the innermost
  // run.
  for (const ModalRun& run : modalRuns_)
    if (std::find(run.blocked.begin(), run.blocked.end(), form) != run.blocked.end())
      throw DesktopFailure(what + ": its window is blocked by the modal form " + describe(*run.form));
}

void ScriptedDesktop::input(Control& control, const std::function<void()>& entry) {
  const std::string what = "Cannot reach " + describe(control);
  Form* form = control.form();
  requireReachable(form, what);
  if (!control.effectivelyVisible()) throw DesktopFailure(what + ": it is hidden");
  if (control.covered()) throw DesktopFailure(what + ": another control lies over it");
  // A mouse press focuses a focusable tab-stop control before the entry runs, as a real click
  // would.
  if (control.tabStop() && control.canFocus()) form->userFocus(control);
  entry();
  runPosted();
}

void ScriptedDesktop::click(Control& control) {
  input(control, [&] { control.userClick(); });
}

void ScriptedDesktop::doubleClick(Control& control) {
  input(control, [&] {
    control.userClick();
    control.userDblClick();
  });
}

void ScriptedDesktop::focus(Control& control) {
  input(control, [&] { control.form()->userFocus(control); });
}

void ScriptedDesktop::typeText(Control& control, std::string_view text) {
  input(control, [&] {
    Form& form = *control.form();
    form.userFocus(control);
    // userFocus may refuse the control, and typing into an unfocused control would go elsewhere.
    if (form.activeControl() != &control)
      throw DesktopFailure("Cannot type into " + describe(control) + ": it takes no focus");
    // decodeUtf8 advances pos past each character, so multibyte characters arrive as single key
    // presses.
    for (std::size_t pos = 0; pos < text.size();) form.userKeyPress(decodeUtf8(text, pos));
  });
}

void ScriptedDesktop::pick(MenuItem& item) {
  const Component* c = item.menu();
  while (c && !dynamic_cast<const Form*>(c)) c = c->owner();
  requireReachable(static_cast<const Form*>(c), "Cannot pick the menu item \"" + item.caption() + "\"");
  item.userClick();
  runPosted();
}

void ScriptedDesktop::pressKey(Form& form, int key, int shift) {
  requireReachable(&form, "Cannot press a key in the form " + describe(form));
  const bool used = form.userKeyDown(key, shift);
  // Plain means neither Ctrl nor Alt; Shift is allowed.
  const bool plain = (shift & (ssCtrl | ssAlt)) == 0;
  // E.g. Escape that no key handler used still reaches the form as the Escape character.
  if (!used && plain && (key == vk::Return || key == vk::Escape || key == vk::Back || key == vk::Tab))
    form.userKeyPress(static_cast<char32_t>(key));
  runPosted();
}

void ScriptedDesktop::closeBox(Form& form) {
  const std::string what = "Cannot use the close box of the form " + describe(form);
  requireReachable(&form, what);
  if (!form.hasCloseBox()) throw DesktopFailure(what + ": it has none");
  form.userClose();
  runPosted();
}

// ---------------------------------------------------------------- the main loop

void ScriptedDesktop::runMainLoop() {
  runPosted();
  // The script is moved out and cleared before it runs, so a nested runMainLoop cannot run it
  // twice.
  if (!quitRequested_ && mainLoopScript_) {
    auto script = std::move(mainLoopScript_);
    mainLoopScript_ = nullptr;
    script();
    runPosted();
  }
  // Without quit() a real loop would block forever, so this fails instead.
  if (!quitRequested_)
    throw DesktopFailure("The main loop would wait for input: the script did not end the application");
}

}  // namespace kvelbor::platform
