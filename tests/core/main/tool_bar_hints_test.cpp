/*
 * Tests the tool bar hints: toolBarHint builds an item's hint from three HintOptions, and
 * applyToolBarHints writes those hints onto the controls of both tool bars. The first test checks
 * single hints by item number; the second checks that the applied hints match toolBarHint for
 * every listed item while captions stay as designed.
 */
#include "main/tool_bar_hints.h"

#include <gtest/gtest.h>

#include "built_commands.h"
#include "main/main_window_commands.h"
#include "main/tool_bar_items.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

TEST(ToolBarHints, TheThreeOptionsChooseOneOfFiveModes) {
  struct Case {
    HintOptions options;
    int flag;
    const char* expected;
  };
  // Option fields are names, shortCuts and capitals, in the order printed when a row fails.
  constexpr HintOptions none{false, false, false}, namesOnly{true, false, false}, withKeys{true, true, false},
      capitals{true, false, true}, capitalsWithKeys{true, true, true};
  // With names off the hint is empty whatever the other two options are, so the eight combinations
  // give five modes; capitals also upper-case the key text, and an item without a key gets no
  // bracket.
  const Case cases[] = {
      {none, 8, ""},
      {HintOptions{false, true, true}, 8, ""},
      {namesOnly, 8, "Přehled Kč za určité období"},
      {withKeys, 8, "Přehled Kč za určité období ( Ctrl+K )"},
      {capitals, 8, "PŘEHLED KČ ZA URČITÉ OBDOBÍ"},
      {capitalsWithKeys, 8, "PŘEHLED KČ ZA URČITÉ OBDOBÍ ( CTRL+K )"},
      {withKeys, 7, "Hledat  ( Ctrl+F )"},
      {capitalsWithKeys, 7, "HLEDAT  ( CTRL+F )"},
      {withKeys, 4, "Smazat vše ( F6 )"},
      {capitalsWithKeys, 40, "KONEC ( F12 )"},
      {withKeys, 9, "Odeslat data na disketu"},
      {capitalsWithKeys, 41, "PŘÍJMOVÝ, VÝDAJOVÝ DOKLAD"},
      {capitalsWithKeys, 29, "ZÁKLAD DANĚ"},
      {capitals, 22, "ZAMKNOUT KVELBOR"},
      {capitals, 46, "BARVA POZADÍ PANELU ( INFORMACE )"},
      {capitals, 33, "PODTRŽENÉ"},
  };
  // The flag is the item number that toolBarItem looks up and that the failure message prints
  // after "m".
  for (const Case& k : cases)
    EXPECT_EQ(toolBarHint(toolBarItem(k.flag), k.options), k.expected)
        << "m" << k.flag << " " << k.options.names << k.options.shortCuts << k.options.capitals;
}

TEST(ToolBarHints, EveryItemOfBothToolBarsTakesTheModeAndNoCaptionChanges) {
  testing::BuiltCommands built;
  MainWindowCommands& c = built.c;
  EXPECT_EQ(c.smazatvse1->hint(), "Smazat všechny záznamy") << "the design hint until a mode is applied";

  // The default-constructed options come last, leaving every hint empty before the checks below.
  for (HintOptions options : {HintOptions{true, true, true}, HintOptions{false, true, false}, HintOptions{}}) {
    applyToolBarHints(c, options);
    // Each listed item's control is found by its flag, so every item of both tool bars is
    // compared.
    for (const ToolBarItem& item : toolBarItems())
      EXPECT_EQ(toolBarItemControl(c, item.flag).hint(), toolBarHint(item, options)) << item.name;
  }
  // Applied again because the loop ended with the empty-hint options.
  applyToolBarHints(c, HintOptions{true, true, true});
  EXPECT_EQ(c.smazatvse1->hint(), "SMAZAT VŠE ( F6 )");
  EXPECT_EQ(c.ComboBox1->hint(), "PÍSMO");
  // Hints change, but Konec1 keeps its empty caption and the standard bar still does not show
  // captions.
  EXPECT_EQ(c.Konec1->caption(), "");
  EXPECT_FALSE(c.standardni->showCaptions());
}

}  // namespace
}  // namespace kvelbor
