/*
 * Tests the table of tool bar items against the built tool bars. Each flag from 1 to 50 must be
 * used once, find its own row and reach a control of the same name, and the rows split by bar must
 * read in the order the standard and format bars show them. Rows whose flags break that order are
 * checked field by field, and flags outside the range throw std::out_of_range. Hiding an item must
 * close its gap in the bar, and hiding a combo box shrinks its holder panel to one pixel until it
 * is shown again.
 */
#include "main/tool_bar_items.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "built_commands.h"
#include "main/main_window_commands.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using Commands = testing::BuiltCommands;

// The items of a tool bar as the user sees them: separators left out and the
// combo boxes in place of their holder panels.
std::vector<std::string> shownOrder(const platform::ToolBar& bar) {
  std::vector<std::string> names;
  for (const platform::Control* child : bar.children()) {
    auto* button = dynamic_cast<const platform::ToolButton*>(child);
    if (button && button->style() == platform::ToolButtonStyle::Separator) continue;
    // A panel is listed under the name of its first child, the combo box it holds, so the names
    // line up with the combo rows of the table.
    names.push_back(dynamic_cast<const platform::Panel*>(child) ? child->children().front()->name() : child->name());
  }
  return names;
}

TEST(ToolBarItems, EveryFlagNamesOneItemAndTheTableFollowsTheToolBars) {
  Commands w;
  std::set<int> flags;
  std::vector<std::string> standard, format;
  for (const ToolBarItem& item : toolBarItems()) {
    SCOPED_TRACE(item.name);
    // insert reports false for a flag already seen, so a duplicate flag fails here.
    EXPECT_TRUE(flags.insert(item.flag).second);
    // The lookup must hand back the very row of the table, not an equal copy.
    EXPECT_EQ(&toolBarItem(item.flag), &item);
    platform::Control& control = toolBarItemControl(w.c, item.flag);
    EXPECT_EQ(control.name(), item.name);
    (item.bar == ToolBarKind::Standard ? standard : format).push_back(std::string(item.name));
  }
  // Fifty distinct flags whose least is 1 and greatest is 50 can only be 1 to 50 with none left
  // out.
  EXPECT_EQ(flags.size(), 50u);
  EXPECT_EQ(*flags.begin(), 1);
  EXPECT_EQ(*flags.rbegin(), 50);
  EXPECT_EQ(standard, shownOrder(*w.c.standardni));
  EXPECT_EQ(format, shownOrder(*w.c.format));

  // The numbers that do not follow the tool bar order.
  struct Row {
    int flag;
    const char* name;
    const char* hint;
    const char* suffix;
    int image;
  };
  // Each field of these rows is compared exactly, the empty suffixes and the -1 image indexes
  // included.
  const Row rows[] = {
      {7, "Hledatbutton2", "Hledat", "  ( Ctrl+F )", 7},
      {25, "Oaplikaci", "O programu", " ( F2 )", 20},
      {29, "dan", "Základ daně", "", -1},
      {38, "barvasr", "Barva stavového řádku", "", -1},
      {39, "dotace", "Dotace", "", 0},
      {40, "Konec1", "Konec", " ( F12 )", 15},
      {41, "doklad2", "Příjmový, výdajový doklad", "", 34},
      {42, "infoosouboru1", "Informace o souboru", " ( Ctrl+I )", 36},
      {43, "barvapozadi", "Barva pozadí", "", -1},
      {50, "barvappi", "Barva písma panelu ( Informace )", "", -1},
  };
  for (const Row& r : rows) {
    const ToolBarItem& item = toolBarItem(r.flag);
    EXPECT_EQ(item.name, r.name);
    EXPECT_EQ(item.hint, r.hint);
    EXPECT_EQ(item.shortCutSuffix, r.suffix);
    EXPECT_EQ(item.imageIndex, r.image);
  }
  // 0 and 51 lie just outside 1 to 50, and -1 is negative; both the row lookup and the control
  // lookup must throw for each.
  for (int bad : {0, 51, -1}) {
    EXPECT_THROW(toolBarItem(bad), std::out_of_range);
    EXPECT_THROW(toolBarItemControl(w.c, bad), std::out_of_range);
  }
}

TEST(ToolBarItems, AHiddenItemLeavesNoGapAndAHiddenComboNarrowsItsHolder) {
  Commands w;
  // With the first item hidden the next one moves to the left edge, 0, so no gap is left.
  setToolBarItemShown(w.c, 1, false);
  EXPECT_FALSE(w.c.novyzaznam1->visible());
  EXPECT_EQ(w.c.editovatzaznam1->left(), 0);

  setToolBarItemShown(w.c, 29, false);
  EXPECT_FALSE(w.c.dan->visible());
  // The hidden combo's holder drops to width 1, and the following holder then starts at 1.
  EXPECT_EQ(w.c.Panel22->width(), 1);
  EXPECT_EQ(w.c.Panel19->left(), 1);
  setToolBarItemShown(w.c, 30, false);
  EXPECT_FALSE(w.c.ComboBox1->visible());
  EXPECT_EQ(w.c.Panel19->width(), 1);
  // With both combos hidden each holder is 1 wide, so the next button starts at 1 + 1 = 2.
  EXPECT_EQ(w.c.tucnes->left(), 2);

  setToolBarItemShown(w.c, 29, true);
  setToolBarItemShown(w.c, 30, true);
  EXPECT_TRUE(w.c.dan->visible());
  EXPECT_TRUE(w.c.ComboBox1->visible());
  // Shown again, the holders get back 160 and 233, and the button sits at their sum, 393.
  EXPECT_EQ(w.c.Panel22->width(), 160);
  EXPECT_EQ(w.c.Panel19->width(), 233);
  EXPECT_EQ(w.c.tucnes->left(), 160 + 233);
}

}  // namespace
}  // namespace kvelbor
