#pragma once

namespace kvelbor {
namespace platform {
class Application;
}

// The cash book's main routine: sets the task-bar title, creates the main
// window through the application and runs the program until the main window
// has closed. Returns the exit code (1 when start-up was cancelled at the
// program password).
int runCashBook(platform::Application& app);

}  // namespace kvelbor
