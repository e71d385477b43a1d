#pragma once

#include <array>
#include <string_view>

namespace kvelbor::platform {
class MenuItem;
class ToolButton;
}  // namespace kvelbor::platform

namespace kvelbor {

struct MainWindowCommands;

// A record command in the places it exists: its tool button, its main-menu
// item and, for some, its record pop-up item. Command enabling keeps the
// places in step.
struct RecordCommand {
  std::string_view caption;
  platform::ToolButton* toolButton;
  platform::MenuItem* menuItem;
  platform::MenuItem* popupItem;  // null where the record pop-up menu has none
};

// The fifteen record commands, from "Editovat záznam" to "Příjmový, výdajový doklad".
std::array<RecordCommand, 15> recordCommands(const MainWindowCommands& c);

// Switches off (or on again) every command of the window while it waits for
// a journal row to be picked or while it is locked: the six main-menu headings
// (and with them every menu command and its key), the nine record pop-up
// items, the 32 buttons of the Standard tool bar, and on the Format tool bar
// the tax base switch, the font combo, the style, alignment and colour
// buttons. The tool bar pop-up menu stays as it is, so the tool bars can
// still be shown and hidden. Switching on enables every record command
// whatever the journal holds; command enabling runs afterwards.
void setWholeWindowCommandsEnabled(MainWindowCommands& c, bool enabled);

}  // namespace kvelbor
