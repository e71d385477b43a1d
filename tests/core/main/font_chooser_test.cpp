/*
 * Checks the font chooser that the Pismo command opens modally. At open, its bold sample shows the
 * journals' current font and its combo selects that name, even one that is not installed. Picking
 * a name changes the sample, Button2 puts back the default name, and Button1 gives the selected
 * name to all journals and to the main window's font combo. Escape applies nothing, and the
 * chooser is freed once it closes.
 */
#include "main/font_chooser.h"

#include <gtest/gtest.h>

#include <string>

#include "main_window_fixture.h"
#include "platform/ui/menu.h"

namespace kvelbor {
namespace {

using namespace platform;

using FontChooser = kvelbor::testing::MainWindowTest;

TEST_F(FontChooser, OkGivesTheChosenFontToTheJournalsAndTheFontCombo) {
  const struct {
    const char* current;  // the journals' font as the chooser opens
    const char* pick;     // picked in the chooser, or null
    bool defaultButton;   // "Výchozí" pressed before OK
    const char* selectedAtOpen;
    const char* result;         // the journals' font after OK
    const char* fontComboText;  // the main window's font combo after OK
  } cases[] = {
      {"Tahoma", "Verdana", false, "Tahoma", "Verdana", "Verdana"},
      {"Verdana", nullptr, false, "Verdana", "Verdana", "Verdana"},
      {"Verdana", nullptr, true, "Verdana", "MS Sans Serif", "MS Sans Serif"},
      {"Arial", "Tahoma", true, "Arial", "MS Sans Serif", "MS Sans Serif"},
      // A font that is not installed: listed and selected, and OK keeps it.
      {"Segoe Script", nullptr, false, "Segoe Script", "Segoe Script", "Segoe Script"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.current);
    start();
    form->show();
    // The font is set on the journals directly, so the chooser's starting point comes from the
    // journals and not from the main window's combo.
    for (StringGrid* journal : form->journals()) journal->font().setName(k.current);
    std::string sampleAtOpen, selected;
    desktop.onModal<Tpismoprogram>([&](Tpismoprogram& chooser) {
      sampleAtOpen = chooser.ukazka->font().name();
      selected = chooser.ComboBox1->text();
      EXPECT_TRUE(chooser.ukazka->font().bold());
      // Each name in the list is drawn in its own face; item 0 is checked as a sample of the rest.
      EXPECT_EQ(chooser.ComboBox1->drawItem(0).font.name(), chooser.ComboBox1->items().item(0));
      if (k.pick) {
        chooser.ComboBox1->userPick(chooser.ComboBox1->items().indexOf(k.pick));
        EXPECT_EQ(chooser.ukazka->font().name(), k.pick);
      }
      // Button2 is pressed after any pick, so a case with both ends on the default name.
      if (k.defaultButton) {
        chooser.Button2->userClick();
        EXPECT_EQ(chooser.ComboBox1->text(), "MS Sans Serif");
      }
      chooser.Button1->userClick();
    });

    // The modal handler runs inside this click, so the values it recorded are read after it
    // returns.
    form->commands.Pismo->userClick();

    EXPECT_EQ(sampleAtOpen, k.current);
    EXPECT_EQ(selected, k.selectedAtOpen);
    for (StringGrid* journal : form->journals()) EXPECT_EQ(journal->font().name(), k.result) << journal->name();
    EXPECT_EQ(form->commands.ComboBox1->text(), k.fontComboText);
    // The chooser is looked up by name on the main window; finding nothing means it was freed.
    EXPECT_EQ(form->findComponent("pismoprogram"), nullptr) << "the chooser is freed when it closes";
  }
}

TEST_F(FontChooser, EscLeavesWithoutApplying) {
  start();
  form->show();
  desktop.onModal<Tpismoprogram>([&](Tpismoprogram& chooser) {
    chooser.ComboBox1->userPick(chooser.ComboBox1->items().indexOf("Tahoma"));
    desktop.pressKey(chooser, vk::Escape);
  });

  form->commands.Pismo->userClick();

  for (StringGrid* journal : form->journals()) EXPECT_EQ(journal->font().name(), "MS Sans Serif") << journal->name();
  EXPECT_EQ(form->commands.ComboBox1->text(), "MS Sans Serif");
}

}  // namespace
}  // namespace kvelbor
