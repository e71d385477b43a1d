#pragma once

#include <span>
#include <string_view>

namespace kvelbor::platform {
class Control;
}

namespace kvelbor {

struct MainWindowCommands;

enum class ToolBarKind { Standard, Format };

// One of the fifty items the user may show or hide on the two tool bars.
struct ToolBarItem {
  int flag;                          // its show flag: 1 for m1 ... 50 for m50
  std::string_view name;             // the control's name
  ToolBarKind bar;
  std::string_view hint;             // the plain hint text (the button's name)
  std::string_view shortCutSuffix;   // appended in the shortcut modes; "" for none
  int imageIndex;                    // picture in both icon sets; -1 for none
};

// The fifty items in tool bar order: the 32 of the Standard tool bar from
// left to right, then the 18 of the Format tool bar. The flags are not in
// this order (the last four Standard items and items 11..18 of the Format
// tool bar came later and got the later numbers).
std::span<const ToolBarItem> toolBarItems();

// The item with show flag m<flag>; std::out_of_range outside 1..50.
const ToolBarItem& toolBarItem(int flag);

// The window's control for the item with show flag m<flag> (the combo box
// itself for "Základ daně" and "Písmo", not its holder panel).
platform::Control& toolBarItemControl(const MainWindowCommands& c, int flag);

// Shows or hides one item as its show flag says. Hiding the tax base switch
// or the font combo also narrows its holder panel to 1 pixel; showing it
// gives the holder back its 160 or 233 pixels. The tool bar closes up.
void setToolBarItemShown(MainWindowCommands& c, int flag, bool shown);

}  // namespace kvelbor
