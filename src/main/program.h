#pragma once

#include "datafile/data_file_read_ahead.h"

namespace kvelbor {
namespace platform {
class Application;
}

// The cash book's main routine: sets the task-bar title, creates the main
// window through the application and runs the program until the main window
// has closed. Returns the exit code (1 when start-up was cancelled at the
// program password). The command-line file may already be read ahead.
int runCashBook(platform::Application& app, DataFileReadAhead commandLineReadAhead = {});

}  // namespace kvelbor
