#pragma once

#include <functional>
#include <memory>

#include "desktop/retirable.h"

namespace kvelbor::desktop {

// What a form's window needs of the desktop that shows it.
class WindowHost {
 public:
  // Runs user input: fn calls a component's user entry point; an exception
  // goes to the error report, and every window is refreshed afterwards.
  virtual void userAction(const std::function<void()>& fn) = 0;
  // Runs the program's code that a refresh needs (a draw handler) inside the
  // error report, without a refresh of its own.
  virtual void guarded(const std::function<void()>& fn) = 0;
  // Hands something to be deleted once no handler of its widgets runs.
  virtual void retire(std::unique_ptr<Retirable> object) = 0;

 protected:
  ~WindowHost() = default;
};

}  // namespace kvelbor::desktop
