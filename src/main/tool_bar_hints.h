#pragma once

#include <string>

namespace kvelbor {

struct MainWindowCommands;
struct ToolBarItem;

// How the tool bar items name themselves in their pop-up hints: the three
// options of the tool bar customisation.
struct HintOptions {
  bool names = true;       // names shown at all; without them no item has a hint
  bool shortCuts = false;  // names followed by the key, e.g. "Uložit ( Ctrl+S )"
  bool capitals = false;   // everything in capitals, diacritics included
};

// The hint of one item in the mode the options choose.
std::string toolBarHint(const ToolBarItem& item, HintOptions options);

// Gives all fifty tool bar items their hints. Only hints change, never a
// caption on a tool bar.
void applyToolBarHints(MainWindowCommands& c, HintOptions options);

}  // namespace kvelbor
