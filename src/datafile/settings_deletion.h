#pragma once

// "Smazat": the window that deletes the program's configuration files or
// every password. What each action deletes is its opener's.

#include <functional>
#include <string>
#include <vector>

#include "journal/main_window_port.h"

namespace kvelbor {

struct DeletionActions {
  // Runs after the user agreed to delete the configuration files; gives
  // the path of each file that is still there afterwards.
  std::function<std::vector<std::string>()> deleteConfiguration;
  // Runs after the user agreed to delete every password.
  std::function<void()> deletePasswords;
};

// Shows the window modally; each action asks its question first and reports
// when done. Deleting the configuration files reports success only when none
// is left, else it names each file that stayed. Closing the window
// recomputes the main window's commands.
void runDeletionWindow(MainWindowPort& port, const DeletionActions& actions);

}  // namespace kvelbor
