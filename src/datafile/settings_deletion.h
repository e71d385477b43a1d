#pragma once

// "Smazat": the window that deletes the program's configuration files or
// every password. What each action deletes is its opener's.

#include <functional>
#include <string>
#include <vector>

#include "journal/main_window_port.h"

namespace kvelbor {

// What became of the configuration files.
struct ConfigurationDeletion {
  enum class Outcome {
    Done,     // deleted, but for those that stayed
    GivenUp,  // the user gave up waiting for another window: none deleted
    Refused,  // none deleted, for the cause given
  };
  Outcome outcome = Outcome::Done;
  // Refused: why, in a sentence of its own.
  std::string cause;
  // Done: the path of each file that is still there.
  std::vector<std::string> stayed;
  // Done: why the other program windows could not be told of the deletion,
  // "" where they were.
  std::string untold;
};

struct DeletionActions {
  // Runs after the user agreed to delete the configuration files.
  std::function<ConfigurationDeletion()> deleteConfiguration;
  // Runs after the user agreed to delete every password.
  std::function<void()> deletePasswords;
};

// Shows the window modally; each action asks its question first and reports
// when done. Deleting the configuration files reports success only when none
// is left and the other windows were told, else it names each file that
// stayed, and says why the other windows could not be told; one refused
// says why, and one given up says nothing. Closing the window recomputes
// the main window's commands.
void runDeletionWindow(MainWindowPort& port, const DeletionActions& actions);

}  // namespace kvelbor
