#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/component.h"
#include "platform/ui/desktop.h"

namespace kvelbor::platform {

class Form;

// The application object: owns the forms, knows the desktop, reports errors
// that escape handlers, runs posted calls, and holds the program's title,
// path and arguments. It is the one place of application-wide state.
class Application : public Component {
 public:
  // The title starts as the executable's name without its extension. From
  // here on a write beyond the file size limit fails instead of ending the
  // process (ignoreFileSizeSignal).
  Application(Desktop& desktop, std::string exePath = {}, std::vector<std::string> args = {});
  // Destroys the forms and other components it owns, last created first,
  // while the desktop can still be told.
  ~Application() override;

  Desktop& desktop() const { return desktop_; }

  // Task-bar title.
  const std::string& title() const { return title_; }
  void setTitle(std::string t) { title_ = std::move(t); }
  const std::string& exeName() const { return exePath_; }
  // The executable's folder, ending in "/".
  std::string exeFolder() const;
  // The command-line arguments after the program's own name.
  const std::vector<std::string>& arguments() const { return args_; }
  int exitCode() const { return exitCode_; }
  void setExitCode(int c) { exitCode_ = c; }
  // There is no Windows here: version queries answer "unknown", so every
  // branch on a version takes its fallback.
  std::string windowsVersion() const { return "unknown"; }

  // Creates a form owned by the application. The first one becomes the main form.
  template <typename F, typename... Args>
  F& createForm(Args&&... args) {
    F& form = make<F>(std::forward<Args>(args)...);
    if (!mainForm_) mainForm_ = &form;
    return form;
  }
  Form* mainForm() const { return mainForm_; }
  void setMainForm(Form* f) { mainForm_ = f; }

  // The forms running a modal loop, outermost first.
  const std::vector<Form*>& modalForms() const { return modalForms_; }
  // The window that owns message boxes: the innermost modal form, else the
  // main form while it is shown, else none.
  Form* activeForm() const;

  // Shows the main form and runs the main loop until it closes or terminate()
  // is called; returns the exit code. When the application was terminated
  // before (a cancelled start-up), no window shows.
  int run();
  // Ends the main loop and every modal loop.
  void terminate();
  bool terminated() const { return terminated_; }

  // The one wrapper for every user event, timer tick and posted call: an
  // exception that escapes fn is shown by the error report, the rest of fn is
  // abandoned, and the program runs on. A DesktopFailure passes through.
  void dispatch(const std::function<void()>& fn);
  // How many times dispatch has run a handler: a desktop whose windows were
  // brought up to date at one count has nothing to show anew at the same count.
  std::uint64_t handlersRun() const { return handlersRun_; }
  // The error report: a message box with the error's text unchanged, the
  // application title as caption, the error icon and OK.
  void showException(std::exception_ptr error);

  // Runs fn once the current handler has returned to its event loop. A
  // modal loop that the handler opens meanwhile does not run it, so the
  // handler never finds its form destroyed under it.
  void post(std::function<void()> fn);
  // Runs the calls posted so far that may run in the current loop (the main
  // loop runs them all); calls they post wait for the next round.
  void runPosted();
  // Lets what is pending run once: due timers and input, then posted calls.
  void processMessages();

  // A message box owned by the active form.
  MessageResult messageBox(const std::string& text, const std::string& caption,
                           MessageButtons buttons = MessageButtons::Ok,
                           MessageIcon icon = MessageIcon::None);
  // A message box exactly as requested (a null owner is no window).
  MessageResult messageBox(const MessageBoxRequest& request);
  // A plain box: no icon, OK, the application title as caption.
  void showMessage(const std::string& text);

  DateTime now() const { return desktop_.now(); }
  Date today() const { return desktop_.now().date; }

 private:
  friend class Form;
  void enterModal(Form& form) { modalForms_.push_back(&form); }
  void leaveModal(Form& form);

  struct Posted {
    std::function<void()> fn;
    std::size_t loopLevel;  // the modal loops running when it was posted
  };

  Desktop& desktop_;
  std::string exePath_;
  std::vector<std::string> args_;
  std::string title_;
  int exitCode_ = 0;
  Form* mainForm_ = nullptr;
  std::vector<Form*> modalForms_;
  bool terminated_ = false;
  std::deque<Posted> posted_;
  std::uint64_t handlersRun_ = 0;
};

}  // namespace kvelbor::platform
