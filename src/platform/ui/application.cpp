#include "platform/ui/application.h"

#include "platform/ui/form.h"

namespace kvelbor::platform {

Application::Application(Desktop& desktop, std::string exePath, std::vector<std::string> args)
    : Component("Application"), desktop_(desktop), exePath_(std::move(exePath)), args_(std::move(args)) {}

Application::~Application() = default;

std::string Application::exeFolder() const {
  const auto slash = exePath_.rfind('/');
  return slash == std::string::npos ? std::string("./") : exePath_.substr(0, slash + 1);
}

void Application::dispatch(const std::function<void()>& fn) {
  try {
    fn();
  } catch (...) {
    showException(std::current_exception());
  }
}

void Application::showException(std::exception_ptr error) {
  std::string text;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    text = e.what();
  } catch (...) {
    text = "Neznámá chyba";
  }
  try {
    messageBox(text, title_, MessageButtons::Ok, MessageIcon::Error);
  } catch (...) {
    // The report itself must never take the program down.
  }
}

void Application::post(std::function<void()> fn) {
  posted_.push_back(std::move(fn));
  desktop_.wake();
}

void Application::runPosted() {
  // Calls posted while these run wait for the next round.
  std::deque<std::function<void()>> due;
  due.swap(posted_);
  for (auto& fn : due) dispatch(fn);
}

void Application::processMessages() { runPosted(); }

MessageResult Application::messageBox(const std::string& text, const std::string& caption,
                                      MessageButtons buttons, MessageIcon icon, const Form* owner) {
  MessageBoxRequest request{caption, text, icon, buttons, owner};
  return desktop_.messageBox(request);
}

int Application::run() {
  if (mainForm_) mainForm_->show();
  if (!terminated_) desktop_.runMainLoop();
  return exitCode_;
}

void Application::terminate() {
  terminated_ = true;
  desktop_.quit();
}

}  // namespace kvelbor::platform
