/*
 * Tests the command groupings on a freshly built set of main window commands. recordCommands pairs
 * each record command's menu item, tool button and optional popup item, and
 * setWholeWindowCommandsEnabled switches the window's commands off and back on. The checks read
 * enabled states and install onClick handlers to see which clicks and shortcuts still reach a
 * handler.
 */
#include "main/command_sets.h"

#include <gtest/gtest.h>

#include <string>

#include "built_commands.h"
#include "main/main_window_commands.h"
#include "platform/ui/color_button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using Commands = testing::BuiltCommands;

TEST(RecordCommands, ThePlacesOfACommandAgreeAndOnlyThePageLayoutWaitsForNothing) {
  Commands w;
  for (const RecordCommand& command : recordCommands(w.c)) {
    SCOPED_TRACE(command.caption);
    const bool enabled = command.menuItem->enabled();
    // Right after building, only "Vzhled stránky" is enabled. The menu item, tool button and popup
    // item must all share that state.
    EXPECT_EQ(enabled, command.caption == "Vzhled stránky");
    EXPECT_EQ(command.toolButton->enabled(), enabled);
    if (command.popupItem) {
      EXPECT_EQ(command.popupItem->enabled(), enabled);
    }
    // The menu caption must contain the first five bytes of the command's caption.
    EXPECT_NE(command.menuItem->caption().find(command.caption.substr(0, 5)), std::string::npos);

    // Where the tool button forwards, it runs this menu item.
    bool ran = false;
    // Replacing the menu item's handler lets the test see whether clicking the tool button reaches
    // it.
    command.menuItem->onClick = [&](platform::Component*) { ran = true; };
    command.toolButton->click();
    // nahledbutton2 and doklad2 run a routine of their own, so clicking them must not reach the
    // menu item.
    const bool ownRoutine = command.toolButton == w.c.nahledbutton2 || command.toolButton == w.c.doklad2;
    EXPECT_EQ(ran, !ownRoutine);
  }
}

TEST(WholeWindowCommands, OffTakesEveryCommandButTheToolBarPopupAndOnGivesThemAllBack) {
  Commands w;
  std::string ran;
  w.c.Novyzaznam->onClick = [&](platform::Component*) { ran += "Novyzaznam;"; };
  w.c.standardt->onClick = [&](platform::Component*) { ran += "standardt;"; };

  setWholeWindowCommandsEnabled(w.c, false);
  // While off, the shortcut for function key 3 must not be handled.
  EXPECT_FALSE(w.c.MainMenu1->handleShortCut(platform::functionKey(3).key, 0));
  for (const platform::MenuItem* heading : w.c.MainMenu1->items().items()) EXPECT_FALSE(heading->enabled());
  for (const platform::MenuItem* item : w.c.PopupMenu1->items().items())
    EXPECT_TRUE(item->isSeparator() || !item->available()) << item->name();
  // Every control on the tool bars, the combo boxes inside their holders.
  const auto expectAllOff = [](auto& self, const platform::Control& parent) -> void {
    for (const platform::Control* child : parent.children()) {
      auto* button = dynamic_cast<const platform::ToolButton*>(child);
      if (button && button->style() == platform::ToolButtonStyle::Separator) continue;
      if (!child->children().empty()) {
        self(self, *child);
        continue;
      }
      EXPECT_FALSE(child->enabled()) << child->name();
    }
  };
  expectAllOff(expectAllOff, *w.c.standardni);
  expectAllOff(expectAllOff, *w.c.format);
  // The user click on novyzaznam1 must not run Novyzaznam's handler, while the standardt toggle
  // still runs its own.
  w.c.novyzaznam1->userClick();
  w.c.standardt->userClick();
  EXPECT_EQ(ran, "standardt;") << "the tool bars can still be shown and hidden";

  ran.clear();
  setWholeWindowCommandsEnabled(w.c, true);
  // Once the commands are back on, the same shortcut reaches Novyzaznam's handler again.
  EXPECT_TRUE(w.c.MainMenu1->handleShortCut(platform::functionKey(3).key, 0));
  EXPECT_EQ(ran, "Novyzaznam;");
  for (const RecordCommand& command : recordCommands(w.c)) {
    EXPECT_TRUE(command.toolButton->enabled()) << command.caption;
    if (command.popupItem) {
      EXPECT_TRUE(command.popupItem->available()) << command.caption;
    }
  }
  EXPECT_TRUE(w.c.dan->enabled());
  EXPECT_TRUE(w.c.barvappi->enabled());
  EXPECT_FALSE(w.c.Editovatzaznam->enabled()) << "menu items below the headings keep their own state";
}

}  // namespace
}  // namespace kvelbor
