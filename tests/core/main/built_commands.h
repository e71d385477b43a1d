#pragma once

#include "main/main_window_commands.h"
#include "platform/ui/form.h"

namespace kvelbor::testing {

// A window with its commands built, as the main window holds them.
struct BuiltCommands {
  platform::Form form{"Form1"};
  MainWindowCommands c;
  BuiltCommands() { buildMainWindowCommands(form, c); }
};

}  // namespace kvelbor::testing
