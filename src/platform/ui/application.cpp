#include "platform/ui/application.h"

#include <algorithm>

#include "platform/io/safe_file.h"
#include "platform/ui/form.h"

namespace kvelbor::platform {

namespace {

std::string baseNameWithoutExtension(const std::string& path) {
  const auto slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace

Application::Application(Desktop& desktop, std::string exePath, std::vector<std::string> args)
    : Component("Application"),
      desktop_(desktop),
      exePath_(std::move(exePath)),
      args_(std::move(args)),
      title_(baseNameWithoutExtension(exePath_)) {
  // Before anything is written: every write beyond the file size limit then
  // fails with its own message instead of ending the program.
  ignoreFileSizeSignal();
  desktop_.setApplication(this);
}

Application::~Application() {
  // Forms are destroyed through their own route, so that OnDestroy runs while
  // the whole window object still exists and the desktop hears of each one.
  while (!components().empty()) {
    Component& last = *components().back();
    if (auto* form = dynamic_cast<Form*>(&last)) {
      try {
        form->destroy();
      } catch (...) {
        // The program is ending; the form is gone all the same.
      }
    } else {
      destroyOwned(last);
    }
  }
  desktop_.setApplication(nullptr);
}

std::string Application::exeFolder() const {
  const auto slash = exePath_.rfind('/');
  return slash == std::string::npos ? std::string("./") : exePath_.substr(0, slash + 1);
}

Form* Application::activeForm() const {
  if (!modalForms_.empty()) return modalForms_.back();
  if (mainForm_ && mainForm_->showing()) return mainForm_;
  return nullptr;
}

void Application::leaveModal(Form& form) {
  auto it = std::find(modalForms_.rbegin(), modalForms_.rend(), &form);
  if (it == modalForms_.rend()) return;
  modalForms_.erase(std::next(it).base());
  if (!posted_.empty()) desktop_.wake();  // calls that waited for this loop to end
}

void Application::dispatch(const std::function<void()>& fn) {
  ++handlersRun_;
  try {
    fn();
  } catch (const DesktopFailure&) {
    throw;
  } catch (...) {
    showException(std::current_exception());
  }
}

void Application::showException(std::exception_ptr error) {
  std::string text;
  try {
    std::rethrow_exception(error);
  } catch (const DesktopFailure&) {
    throw;
  } catch (const std::exception& e) {
    text = e.what();
  } catch (...) {
    text = "Neznámá chyba";
  }
  try {
    messageBox(text, title_, MessageButtons::Ok, MessageIcon::Error);
  } catch (const DesktopFailure&) {
    throw;
  } catch (...) {
    // The report itself must never take the program down.
  }
}

void Application::post(std::function<void()> fn) {
  posted_.push_back({std::move(fn), modalForms_.size()});
  desktop_.wake();
}

void Application::runPosted() {
  const std::size_t level = modalForms_.size();
  std::deque<Posted> due;
  std::deque<Posted> waiting;
  for (Posted& p : posted_) (p.loopLevel >= level ? due : waiting).push_back(std::move(p));
  posted_ = std::move(waiting);
  while (!due.empty()) {
    const std::function<void()> fn = std::move(due.front().fn);
    due.pop_front();
    try {
      dispatch(fn);
    } catch (...) {
      // A failing desktop ends the test; keep the calls that did not run.
      posted_.insert(posted_.begin(), std::make_move_iterator(due.begin()), std::make_move_iterator(due.end()));
      throw;
    }
  }
}

void Application::processMessages() {
  desktop_.processPendingEvents();
  runPosted();
}

MessageResult Application::messageBox(const std::string& text, const std::string& caption,
                                      MessageButtons buttons, MessageIcon icon) {
  return messageBox(MessageBoxRequest{caption, text, icon, buttons, activeForm()});
}

MessageResult Application::messageBox(const MessageBoxRequest& request) {
  return desktop_.messageBox(request);
}

void Application::showMessage(const std::string& text) {
  messageBox(text, title_, MessageButtons::Ok, MessageIcon::None);
}

int Application::run() {
  if (terminated_) return exitCode_;
  if (mainForm_) mainForm_->show();
  if (!terminated_) desktop_.runMainLoop();
  return exitCode_;
}

void Application::terminate() {
  terminated_ = true;
  desktop_.quit();
}

}  // namespace kvelbor::platform
