/*
 * Checks how the main window looks and how its look commands stay in step. Ten colours each paint
 * a set of components, from a palette button and from a Format menu item. colourRows ties each
 * colour to those two members of MainWindowCommands and to one reader per painted component.
 * paintedColours snapshots all of them, so a test can demand that only one colour moved. Further
 * tests cover the font style and alignment buttons with their menu items and marks, the font
 * combo, toolbar hints, show flags, and the resets before an open and for a new document.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "main/colour_settings.h"
#include "main/tool_bar_items.h"
#include "main_window_fixture.h"
#include "platform/io/ini_file.h"
#include "platform/ui/color_button.h"
#include "platform/ui/menu.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;

using Appearance = kvelbor::testing::MainWindowTest;
using ColourOf = std::function<Color(const TForm1&)>;

// One of the ten colours: its button, its Format menu item, and the colour of
// every component it paints.
struct ColourRow {
  // These are member pointers, so one table serves any window: form->commands.*button gives that
  // window's button.
  ColorButton* MainWindowCommands::*button;
  MenuItem* MainWindowCommands::*menuItem;
  // One reader per component this colour paints; the count ranges from one to twenty.
  std::vector<ColourOf> targets;
};

// Builds count readers that each call each with the window and their own index, captured by value,
// so forEachOf(4, ...) reads journals 0 to 3 one by one.
template <typename Each>
std::vector<ColourOf> forEachOf(int count, Each each) {
  std::vector<ColourOf> all;
  for (int k = 0; k < count; ++k) all.push_back([each, k](const TForm1& w) { return each(w, k); });
  return all;
}

// The order is fixed. Row n is compared with colourSettings()[n] at the end of the reset test, and
// row 2, the background row, is read as before[2][0] in the cancel test.
std::vector<ColourRow> colourRows() {
  using C = MainWindowCommands;
  return {
      {&C::barvaor, &C::boznacr1,
       forEachOf(4, [](const TForm1& w, int k) { return w.journals()[k]->selectedColor(); })},
      {&C::barvasr,
       &C::bstavr1,
       {[](const TForm1& w) { return w.stav->color(); }, [](const TForm1& w) { return w.stav2->color(); }}},
      {&C::barvapozadi, &C::Pozadi1, forEachOf(4, [](const TForm1& w, int k) { return w.journals()[k]->color(); })},
      {&C::barvat,
       &C::Pozadititulku1,
       {[](const TForm1& w) { return w.Panel10->color(); }, [](const TForm1& w) { return w.panelhl[1]->color(); },
        [](const TForm1& w) { return w.panelhl[4]->color(); }, [](const TForm1& w) { return w.Panel17->color(); },
        [](const TForm1& w) { return w.odcara->color(); }}},
      {&C::barvans, &C::Pozadnazevsl1,
       forEachOf(20, [](const TForm1& w, int k) { return w.headerPanels()[k]->color(); })},
      {&C::barvapi, &C::PozadpaneluI1, {[](const TForm1& w) { return w.ukladaninaliste->color(); }}},
      {&C::barvap, &C::bpisma1, forEachOf(4, [](const TForm1& w, int k) { return w.journals()[k]->font().color(); })},
      {&C::barvapt,
       &C::Pismatiutlku1,
       {[](const TForm1& w) { return w.panelhl[1]->font().color(); },
        [](const TForm1& w) { return w.panelhl[3]->font().color(); },
        [](const TForm1& w) { return w.cara[1]->brushColor(); },
        [](const TForm1& w) { return w.cara[4]->penColor(); }}},
      {&C::barvapns, &C::Pismanazevsl1,
       forEachOf(20, [](const TForm1& w, int k) { return w.headerPanels()[k]->font().color(); })},
      {&C::barvappi,
       &C::PismapaneluI1,
       {[](const TForm1& w) { return w.aktual->font().color(); },
        [](const TForm1& w) { return w.pocetz->font().color(); },
        [](const TForm1& w) { return w.serazenopodleinformace->font().color(); }}},
  };
}

// The colour of every target of every row.
std::vector<std::vector<Color>> paintedColours(const TForm1& w) {
  // One inner vector per row, in colourRows order, so whole snapshots can be compared with ==.
  std::vector<std::vector<Color>> all;
  for (const ColourRow& row : colourRows()) {
    all.emplace_back();
    for (const ColourOf& target : row.targets) all.back().push_back(target(w));
  }
  return all;
}

TEST_F(Appearance, EachColourReachesItsComponentsFromThePaletteAndFromTheMenuAlike) {
  start();
  form->show();
  const std::vector<ColourRow> rows = colourRows();
  for (std::size_t n = 0; n < rows.size(); ++n) {
    ColorButton& button = *(form->commands.*rows[n].button);
    MenuItem& menuItem = *(form->commands.*rows[n].menuItem);
    SCOPED_TRACE(button.name());

    // The palette of the button.
    std::vector<std::vector<Color>> expected = paintedColours(*form);
    button.userPickColor(clTeal);
    for (Color& c : expected[n]) c = clTeal;
    EXPECT_EQ(paintedColours(*form), expected);
    EXPECT_EQ(button.activeColor(), clTeal);
    // Both the colour the button shows and the colour it gives its targets follow the pick.
    EXPECT_EQ(button.targetColor(), clTeal);

    // The Format menu: the colour dialog opens with the colour painted now.
    desktop.answerColorDialog(clOlive);
    menuItem.userClick();
    ASSERT_FALSE(desktop.colorDialogs().empty());
    EXPECT_EQ(desktop.colorDialogs().back().color, clTeal);
    for (Color& c : expected[n]) c = clOlive;
    EXPECT_EQ(paintedColours(*form), expected);
    EXPECT_EQ(button.activeColor(), clOlive);
    EXPECT_EQ(button.targetColor(), clOlive);
  }
}

TEST_F(Appearance, ACancelledColourDialogPaintsNothingButTheSelectedRecordCommandsWaitForARecord) {
  start();
  form->show();
  MainWindowCommands& c = form->commands;
  // These are the commands that act on a selected record, in the main menu and in the pop-up, with
  // their toolbar buttons below.
  const std::vector<MenuItem*> items{c.Smazatzaznam, c.Editovatzaznam, c.Doklad1,
                                     c.popsmazat,    c.popeditovat,    c.popdoklad};
  const std::vector<ToolButton*> buttons{c.smazatzaznam1, c.editovatzaznam1, c.doklad2};
  for (bool confirmed : {false, true}) {
    SCOPED_TRACE(confirmed);
    // Everything is enabled first, so that any disabled state afterwards comes from the click.
    for (MenuItem* item : items) item->setEnabled(true);
    for (ToolButton* button : buttons) button->setEnabled(true);
    const std::vector<std::vector<Color>> before = paintedColours(*form);
    if (confirmed)
      desktop.answerColorDialog(clMaroon);
    else
      desktop.cancelColorDialog();

    c.Pozadi1->userClick();

    // before[2][0] is the first journal's background, because row 2 is the background row and its
    // reader 0 reads journals()[0].
    EXPECT_EQ(form->prehled->color(), confirmed ? clMaroon : before[2][0]);
    EXPECT_EQ(c.barvapozadi->activeColor(), confirmed ? clMaroon : before[2][0]);
    // Whether the dialog was confirmed or cancelled, the record commands end disabled.
    for (MenuItem* item : items) EXPECT_FALSE(item->enabled()) << item->name();
    for (ToolButton* button : buttons) EXPECT_FALSE(button->enabled()) << button->name();
  }
}

TEST_F(Appearance, StyleButtonsMenuItemsAndMarksFollowTheJournalFont) {
  start();
  form->show();
  MainWindowCommands& c = form->commands;
  const struct {
    FontStyle bit;
    ToolButton* button;
    MenuItem* menuItem;
    MenuItem* mark;
  } styles[] = {
      {fsBold, c.tucnes, c.Tucne1, c.tn},
      {fsItalic, c.kurzivas, c.Kurziva1, c.kn},
      {fsUnderline, c.podtrzenes, c.Podtrzene1, c.pn},
  };
  // style is a bit mask of fsBold, fsItalic and fsUnderline. Every journal's font must carry
  // exactly that mask, and each style's button, menu item and mark must be on just when its bit is
  // set.
  auto expectStyle = [&](int style) {
    for (StringGrid* journal : form->journals()) EXPECT_EQ(journal->font().style(), style) << journal->name();
    for (const auto& s : styles) {
      const bool on = (style & s.bit) != 0;
      EXPECT_EQ(s.button->down(), on) << s.button->name();
      EXPECT_EQ(s.menuItem->checked(), on) << s.menuItem->name();
      EXPECT_EQ(s.mark->checked(), on) << s.mark->name();
    }
  };

  // Each style alone, on by its button and off by its menu item, and back.
  for (const auto& s : styles) {
    SCOPED_TRACE(s.button->name());
    // The button and the menu item toggle the same style, so each undoes the other: on, off, on,
    // off.
    s.button->userClick();
    expectStyle(s.bit);
    s.menuItem->userClick();
    expectStyle(0);
    s.menuItem->userClick();
    expectStyle(s.bit);
    s.button->userClick();
    expectStyle(0);
  }
  // They combine freely.
  for (const auto& s : styles) s.button->userClick();
  expectStyle(fsBold | fsItalic | fsUnderline);
  c.Kurziva1->userClick();
  expectStyle(fsBold | fsUnderline);

  // A mark out of step with the font is put right by the next toggle.
  c.tn->setChecked(false);
  // Before this call the font is bold and underlined. With the bold mark cleared, the toggle still
  // turns bold off and leaves underline, so it reads the font rather than the mark.
  form->tucnesClick();
  expectStyle(fsUnderline);
}

TEST_F(Appearance, ExactlyOneAlignmentIsDownAndTickedAfterEveryAlignmentCommand) {
  start();
  form->show();
  MainWindowCommands& c = form->commands;
  const struct {
    Alignment alignment;
    ToolButton* button;
    MenuItem* menuItem;
  } alignments[] = {
      {Alignment::Left, c.doleva, c.Doleva1},
      {Alignment::Center, c.nastred, c.Nastred1},
      {Alignment::Right, c.doprava, c.Doprava1},
  };
  // Every journal must have this alignment, and only its button is down and only its menu item
  // ticked.
  auto expectAlignment = [&](Alignment alignment) {
    for (StringGrid* journal : form->journals()) EXPECT_EQ(journal->alignment(), alignment) << journal->name();
    for (const auto& a : alignments) {
      EXPECT_EQ(a.button->down(), a.alignment == alignment) << a.button->name();
      EXPECT_EQ(a.menuItem->checked(), a.alignment == alignment) << a.menuItem->name();
    }
  };

  // A freshly started window is centred.
  expectAlignment(Alignment::Center);
  for (const auto& a : alignments) {
    SCOPED_TRACE(a.button->name());
    a.menuItem->userClick();
    expectAlignment(a.alignment);
    // Pressing the button that is down keeps it down.
    a.button->userClick();
    expectAlignment(a.alignment);
  }
  c.doleva->userClick();
  expectAlignment(Alignment::Left);
}

TEST_F(Appearance, TheFontComboListsTheInstalledFontsEachInItsOwnFace) {
  // The families must be set before start, because the combo is filled then. The expected list is
  // sorted and also holds two names the desktop does not report.
  desktop.setFontFamilies({"Verdana", "DejaVu Sans", "Tahoma"});
  start();
  ComboBox& fonts = *form->commands.ComboBox1;
  EXPECT_EQ(fonts.items().items(),
            (std::vector<std::string>{"Arial", "DejaVu Sans", "MS Sans Serif", "Tahoma", "Verdana"}));
  EXPECT_EQ(fonts.text(), "MS Sans Serif");
  EXPECT_TRUE(fonts.ownerDraw());
  for (int index = 0; index < fonts.items().count(); ++index) {
    const ItemDrawing drawing = fonts.drawItem(index);
    EXPECT_EQ(drawing.font.name(), fonts.items().item(index));
    EXPECT_EQ(drawing.text, fonts.items().item(index));
    // Every item is drawn at size 9 with offsets 2 and 2 within its box.
    EXPECT_EQ(drawing.font.size(), 9);
    EXPECT_EQ(drawing.left, 2);
    EXPECT_EQ(drawing.top, 2);
  }
  // The tax base switch draws in its own font at the same offsets.
  ComboBox& dan = *form->commands.dan;
  // Item 1 of the tax base switch is drawn in the switch's own font, not in a face named by its
  // text.
  const ItemDrawing switchItem = dan.drawItem(1);
  EXPECT_EQ(switchItem.text, "Neovlivňující základ daně");
  EXPECT_EQ(switchItem.font, dan.font());
  EXPECT_EQ(switchItem.left, 2);
  EXPECT_EQ(switchItem.top, 2);
}

TEST_F(Appearance, PickingAFontGivesItToAllJournalsAndMovesOnFromTheCombo) {
  start();
  form->show();
  ComboBox& fonts = *form->commands.ComboBox1;
  for (const char* name : {"Verdana", "MS Sans Serif"}) {
    SCOPED_TRACE(name);
    // The combo is focused, the test box cleared and the view scrolled, so the pick's effect on
    // all three can be seen.
    form->userFocus(fonts);
    ASSERT_TRUE(fonts.focused());
    form->testovacibox->setItemIndex(-1);
    form->setHorzScrollPosition(300);

    fonts.userPick(fonts.items().indexOf(name));

    // "MS Sans Serif" stays the stored name, whatever draws it.
    for (StringGrid* journal : form->journals()) EXPECT_EQ(journal->font().name(), name) << journal->name();
    // The size stays 8, because only the name changes.
    EXPECT_EQ(form->prehled->font().size(), 8);
    EXPECT_FALSE(fonts.focused());
    EXPECT_EQ(form->testovacibox->text(), "TEST");
    EXPECT_EQ(form->horzScrollPosition(), 0);
  }
  // Picking the font already selected changes nothing but scrolls back.
  form->setHorzScrollPosition(300);
  // Picking the current index runs the change again, and the scroll still returns to 0.
  fonts.userPick(fonts.itemIndex());
  EXPECT_EQ(form->horzScrollPosition(), 0);
}

TEST_F(Appearance, AFontNotInTheListLeavesTheJournalsTheirFont) {
  start();
  ComboBox& fonts = *form->commands.ComboBox1;
  fonts.setItemIndex(fonts.items().indexOf("Tahoma"));
  form->ComboBox1Change();
  // A name that is not in the list leaves the combo with no selection, index -1.
  fonts.setItemIndex(fonts.items().indexOf("Segoe Script"));
  ASSERT_EQ(fonts.itemIndex(), -1);
  form->setHorzScrollPosition(300);

  // With no selection the change handler leaves the journals' font and the scroll as they were.
  form->ComboBox1Change();

  for (StringGrid* journal : form->journals()) EXPECT_EQ(journal->font().name(), "Tahoma") << journal->name();
  EXPECT_EQ(form->horzScrollPosition(), 300);
}

TEST_F(Appearance, TheHintOptionsChooseTheHintsOfAllFiftyItems) {
  start();
  const struct {
    bool names, shortCuts, capitals;
    const char* search;  // Hledatbutton2
    const char* font;    // ComboBox1
  } cases[] = {
      {false, true, true, "", ""},
      {true, false, false, "Hledat", "Písmo"},
      {true, true, false, "Hledat  ( Ctrl+F )", "Písmo"},
      {true, false, true, "HLEDAT", "PÍSMO"},
      {true, true, true, "HLEDAT  ( CTRL+F )", "PÍSMO"},
  };
  // The names box turns hints on. The shortcuts box adds the shortcut after two spaces in
  // parentheses, and the capitals box writes the whole hint, shortcut included, in capitals.
  // Without names every hint is empty, whatever the others say. An item with no shortcut, such as
  // the font combo, gets only its name.
  for (const auto& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.names << k.shortCuts << k.capitals);
    form->CheckBox1->setChecked(k.names);
    form->CheckBox2->setChecked(k.shortCuts);
    form->CheckBox3->setChecked(k.capitals);

    form->ApplyToolbarHints();

    EXPECT_EQ(form->commands.Hledatbutton2->hint(), k.search);
    EXPECT_EQ(form->commands.ComboBox1->hint(), k.font);
    EXPECT_EQ(form->commands.smazatvse1->hint().empty(), !k.names) << "no design hint is left";
    EXPECT_EQ(form->commands.barvappi->hint().empty(), !k.names);
    EXPECT_EQ(form->commands.Hledatbutton2->caption(), "") << "only hints change";
  }
}

TEST_F(Appearance, TheShowFlagsShowAndHideTheirItems) {
  start();
  // Flags 1 to 50 each control one toolbar item, found through toolBarItemControl.
  const int hidden[] = {1, 29, 30, 36, 42, 50};
  for (int flag : hidden) form->m[flag]->setChecked(false);

  form->ShowToolbarItems();

  for (int flag = 1; flag <= 50; ++flag) {
    const bool shouldShow = std::find(std::begin(hidden), std::end(hidden), flag) == std::end(hidden);
    EXPECT_EQ(toolBarItemControl(form->commands, flag).visible(), shouldShow) << "m" << flag;
  }
  // With these flags cleared, Panel22 and Panel19 shrink to width 1; setting the flags back
  // restores 160 and 233.
  EXPECT_EQ(form->commands.Panel22->width(), 1);
  EXPECT_EQ(form->commands.Panel19->width(), 1);

  for (int flag : hidden) form->m[flag]->setChecked(true);
  form->ShowToolbarItems();
  for (int flag : hidden) EXPECT_TRUE(toolBarItemControl(form->commands, flag).visible()) << "m" << flag;
  EXPECT_EQ(form->commands.Panel22->width(), 160);
  EXPECT_EQ(form->commands.Panel19->width(), 233);
}

TEST_F(Appearance, TheResetBeforeAnOpenReappliesTheLookThroughTheHandlers) {
  start();
  form->show();
  MainWindowCommands& c = form->commands;
  // The user changed the whole look.
  c.ComboBox1->userPick(c.ComboBox1->items().indexOf("Arial"));
  c.tucnes->userClick();
  c.podtrzenes->userClick();
  c.doprava->userClick();
  // Components painted behind the buttons' backs take the buttons' colours again.
  form->Panel28->setColor(clLime);
  form->cara[3]->setBrushColor(clLime);
  form->prehledpln->setSelectedColor(clLime);
  // Colours the settings file holds reach every target while they are program-wide.
  IniFile settings(folder / "Nastavení.ini", IniFile::Start::Fresh);
  for (const ColourSetting& s : colourSettings()) settings.writeInteger("Barva", s.key, s.initial);
  settings.writeInteger("Barva", "Pozadí názvů sloupců", clAqua);
  settings.writeInteger("Barva", "Písma titulku", clPurple);
  settings.commit();

  // The reset goes through the same handlers the commands use. The font name, style and alignment
  // return to their defaults, and the buttons and menu items follow them.
  form->ResetBeforeOpen();

  for (StringGrid* journal : form->journals()) {
    EXPECT_EQ(journal->font().name(), "MS Sans Serif") << journal->name();
    EXPECT_EQ(journal->font().style(), 0) << journal->name();
    EXPECT_EQ(journal->alignment(), Alignment::Center) << journal->name();
    // Every journal's selected colour returns to clHighlight, which also replaces the lime painted
    // onto prehledpln.
    EXPECT_EQ(journal->selectedColor(), clHighlight) << journal->name();
  }
  EXPECT_EQ(c.ComboBox1->text(), "MS Sans Serif");
  for (MenuItem* item : {c.Tucne1, c.Podtrzene1, c.tn, c.pn, c.Doprava1}) EXPECT_FALSE(item->checked()) << item->name();
  EXPECT_FALSE(c.tucnes->down());
  EXPECT_FALSE(c.doprava->down());
  EXPECT_TRUE(c.nastred->down());
  EXPECT_TRUE(c.Nastred1->checked());
  for (Panel* header : form->headerPanels()) EXPECT_EQ(header->color(), clAqua) << header->name();
  for (int n = 1; n <= 4; ++n) {
    // panelhl and cara are indexed from 1 to 4, and all four take the colour from the file.
    EXPECT_EQ(form->panelhl[n]->font().color(), clPurple) << n;
    EXPECT_EQ(form->cara[n]->brushColor(), clPurple) << n;
  }
  EXPECT_EQ(c.barvans->targetColor(), clAqua);

  // The defaults of a new document go the same way: every target takes its
  // colour's first-start value.
  form->ResetDocument();
  const std::vector<std::vector<Color>> painted = paintedColours(*form);
  for (std::size_t n = 0; n < painted.size(); ++n)
    for (Color colour : painted[n]) EXPECT_EQ(colour, colourSettings()[n].initial) << colourSettings()[n].key;
}

}  // namespace
}  // namespace kvelbor
