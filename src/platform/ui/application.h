#pragma once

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
  Application(Desktop& desktop, std::string exePath = {}, std::vector<std::string> args = {});
  ~Application() override;

  Desktop& desktop() const { return desktop_; }

  // Task-bar title.
  const std::string& title() const { return title_; }
  void setTitle(std::string t) { title_ = std::move(t); }
  const std::string& exeName() const { return exePath_; }
  // The executable's folder, ending in "/".
  std::string exeFolder() const;
  const std::vector<std::string>& arguments() const { return args_; }
  int exitCode() const { return exitCode_; }
  void setExitCode(int c) { exitCode_ = c; }

  // Creates a form owned by the application. The first one becomes the main form.
  template <typename F, typename... Args>
  F& createForm(Args&&... args) {
    F& form = make<F>(std::forward<Args>(args)...);
    if (!mainForm_) mainForm_ = &form;
    return form;
  }
  Form* mainForm() const { return mainForm_; }
  void setMainForm(Form* f) { mainForm_ = f; }

  // Shows the main form and runs the main loop until it closes or terminate() is called.
  int run();
  void terminate();
  bool terminated() const { return terminated_; }

  // The one wrapper for every user event, timer tick and posted call: an
  // exception that escapes fn is shown by the error report and the program runs on.
  void dispatch(const std::function<void()>& fn);
  // The error report: a message box with the error's text, the application
  // title as caption and the error icon.
  void showException(std::exception_ptr error);

  // Runs fn after the current handler has returned to the event loop.
  void post(std::function<void()> fn);
  // Runs the posted calls that are due (the loops call it).
  void runPosted();
  // Lets pending posted calls and due timers run once.
  void processMessages();

  // A message box; the request is also what tests see.
  MessageResult messageBox(const std::string& text, const std::string& caption,
                           MessageButtons buttons = MessageButtons::Ok,
                           MessageIcon icon = MessageIcon::None, const Form* owner = nullptr);

  DateTime now() const { return desktop_.now(); }
  Date today() const { return desktop_.now().date; }

 private:
  Desktop& desktop_;
  std::string exePath_;
  std::vector<std::string> args_;
  std::string title_;
  int exitCode_ = 0;
  Form* mainForm_ = nullptr;
  bool terminated_ = false;
  std::deque<std::function<void()>> posted_;
};

}  // namespace kvelbor::platform
