#pragma once

// "Smazat": the window that deletes the program's configuration files or
// every password. What each action deletes is its opener's.

#include <functional>

#include "journal/main_window_port.h"

namespace kvelbor {

struct DeletionActions {
  // Runs after the user agreed to delete the configuration files.
  std::function<void()> deleteConfiguration;
  // Runs after the user agreed to delete every password.
  std::function<void()> deletePasswords;
};

// Shows the window modally; each action asks its question first and reports
// when done. Closing it recomputes the main window's commands.
void runDeletionWindow(MainWindowPort& port, const DeletionActions& actions);

}  // namespace kvelbor
