/*
 * Checks how command enabling (zakazClick) and the whole-window disable and enable buttons switch
 * the main window's record commands, menu headings, header panels and klikbutton, driven on the
 * scripted desktop through the MainWindowTest fixture. Each test starts the program, then sets the
 * journals, labels or captions the enabling code reads. It then fires the handler and compares the
 * result with a table of expected cases. The helpers below reduce each record command to one flag
 * by requiring its tool button, menu item and optional pop-up item to agree.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "filled_journals.h"
#include "main/command_sets.h"
#include "main_window_fixture.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/short_cut.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;
using kvelbor::testing::fillJournal;

using Captions = std::set<std::string_view>;

// Whether a record command is enabled in all of its places alike.
bool enabledEverywhere(const RecordCommand& command) {
  // The tool button is the reference. A menu or pop-up item that disagrees is reported as a
  // non-fatal failure tagged with the caption, and the tool button's state is still returned.
  const bool enabled = command.toolButton->enabled();
  EXPECT_EQ(command.menuItem->enabled(), enabled) << command.caption;
  // Some commands have no pop-up item, so a null pointer skips that check.
  if (command.popupItem) {
    EXPECT_EQ(command.popupItem->enabled(), enabled) << command.caption;
  }
  return enabled;
}

// Collects the captions of record commands that are on in every place, so a whole case is compared
// at once. A command off in its tool button is left out, and any disagreement between places also
// fails the test.
Captions enabledCommands(const TForm1& window) {
  Captions on;
  for (const RecordCommand& command : recordCommands(window.commands))
    if (enabledEverywhere(command)) on.insert(command.caption);
  return on;
}

class CommandEnabling : public kvelbor::testing::MainWindowTest {};

TEST_F(CommandEnabling, FollowsTheRecordCountOfTheActiveJournal) {
  // Commands expected on once the active journal holds at least one record.
  const Captions withARecord = {"Smazat všechny záznamy", "Hledat...", "Přehled Kč za určité období",
                                "do Microsoft Excel", "Vzhled stránky", "Náhled", "Tisk", "Graf"};
  // Commands expected on only at two records, never at one.
  const Captions withTwo = {"Výměna dat mezi záznamy", "Přesouvání záznamů"};
  // In the table this appears only for the dan 0 journals, once they hold a record.
  const Captions listing = {"Výpis"};
  // Unites caption sets. For example, all({withARecord, listing}) gives the nine captions expected
  // for one record in a dan 0 journal.
  auto all = [](std::initializer_list<Captions> parts) {
    Captions joined;
    for (const Captions& part : parts) joined.insert(part.begin(), part.end());
    return joined;
  };
  // The ndph caption and dan item index together pick the active journal, which is then filled
  // with `records` rows. The last two cases use values that pick no journal at all.
  const struct {
    const char* ndph;
    int dan;
    Journal journal;
    int records;
    Captions enabled;
  } cases[] = {
      {"1", 0, Journal::NonPayerTaxBase, 0, {}},
      {"1", 0, Journal::NonPayerTaxBase, 1, all({withARecord, listing})},
      {"1", 0, Journal::NonPayerTaxBase, 2, all({withARecord, listing, withTwo})},
      {"1", 1, Journal::NonPayerNonTax, 0, {}},
      {"1", 1, Journal::NonPayerNonTax, 1, withARecord},
      {"1", 1, Journal::NonPayerNonTax, 2, all({withARecord, withTwo})},
      {"0", 0, Journal::PayerTaxBase, 0, {}},
      {"0", 0, Journal::PayerTaxBase, 1, all({withARecord, listing})},
      {"0", 0, Journal::PayerTaxBase, 2, all({withARecord, listing, withTwo})},
      {"0", 1, Journal::PayerNonTax, 0, {}},
      {"0", 1, Journal::PayerNonTax, 1, withARecord},
      {"0", 1, Journal::PayerNonTax, 2, all({withARecord, withTwo})},
      // No journal is active: the records of the others count for nothing.
      {"2", 0, Journal::NonPayerTaxBase, 2, {}},
      {"1", -1, Journal::NonPayerTaxBase, 2, {}},
  };
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(journalInfo(c.journal).grid) + " with " + std::to_string(c.records) + ", ndph " +
                 c.ndph + ", dan " + std::to_string(c.dan));
    // Every other journal gets five records first, so a command that comes on here can only follow
    // the active journal's count, never leftovers from an earlier case.
    for (Journal other : {Journal::NonPayerTaxBase, Journal::NonPayerNonTax, Journal::PayerTaxBase,
                          Journal::PayerNonTax})
      fillJournal(*form, other, 5);
    fillJournal(*form, c.journal, c.records);
    form->ndph->setCaption(c.ndph);
    form->commands.dan->setItemIndex(c.dan);
    // Everything on first, as after a whole-window enable.
    form->povolitbClick();
    // A non-zero scroll position lets the final check show that command enabling also resets the
    // horizontal scroll to 0.
    form->setHorzScrollPosition(700);

    form->zakazClick();
    EXPECT_EQ(enabledCommands(*form), c.enabled);
    EXPECT_EQ(form->horzScrollPosition(), 0);
  }
}

// Saving in place is on only when the short name is not Nový.ucet and the full path is not the
// unnamed document's path. A named document inside the program folder still counts as named. Both
// the menu item and ulozit1 must agree.
TEST_F(CommandEnabling, SavingInPlaceNeedsANameOfTheDocumentsOwn) {
  start();
  const struct {
    const char* zcesta;
    std::string ccesta;
    bool enabled;
  } cases[] = {
      {"Nový.ucet", form->unnamedDocumentPath(), false},
      {"firma.ucet", "/data/ucty/firma.ucet", true},
      // The short name alone keeps it off.
      {"Nový.ucet", "/data/ucty/Nový.ucet", false},
      {"firma.ucet", form->unnamedDocumentPath(), false},
      // Only the program folder's unnamed document is unnamed.
      {"firma.ucet", form->programFolder() + "firma.ucet", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.zcesta) + " at " + c.ccesta);
    form->zcesta->setCaption(c.zcesta);
    form->ccesta->setCaption(c.ccesta);
    form->zakazClick();
    EXPECT_EQ(form->commands.Ulozit->enabled(), c.enabled);
    EXPECT_EQ(form->commands.ulozit1->enabled(), c.enabled);
  }
}

TEST_F(CommandEnabling, TheWholeWindowGoesOffButTheJournalsAndComesBackWithEveryRecordCommand) {
  start();
  form->show();
  StringGrid& journal = fillJournal(*form, Journal::NonPayerTaxBase, 3);
  form->zakazClick();
  // The info strip is refreshed for this journal before the whole window is disabled.
  form->i1Click();
  // What reaches the window's own key handling once the menu has not used the key.
  std::vector<int> keysPassedOn;
  // Wraps the window's own key handler to record each key that reaches it, still calling the
  // original so the window behaves as before.
  form->onKeyDown = [&, own = form->onKeyDown](Component* sender, int& key, int shift) {
    keysPassedOn.push_back(key);
    own(sender, key, shift);
  };
  int edits = 0;
  // Counts edits instead of opening the edit dialog, so F4 reaching the edit command shows up as a
  // number.
  form->commands.Editovatzaznam->onClick = [&](Component*) { ++edits; };
  const int f4 = functionKey(4).key;

  // Every header panel is on before the disable, so the check below can tell which ones it
  // switched off.
  for (Panel* panel : form->headerPanels()) panel->setEnabled(true);

  form->zakazatb->click();
  const MainWindowCommands& c = form->commands;
  for (const MenuItem* heading : {c.Soubor, c.Nastaveni, c.Zobrazeni, c.Formatmenu, c.Ostatni1, c.Napoveda})
    EXPECT_FALSE(heading->enabled()) << heading->name();
  // These seven header panels keep the state they had (on); every other header panel must go off.
  const std::set<const Panel*> untouched = {form->panel1,  form->Panel28, form->Panel29, form->Paneln1,
                                            form->paneln2, form->paneln3, form->paneln4};
  for (const Panel* panel : form->headerPanels()) EXPECT_EQ(panel->enabled(), untouched.contains(panel)) << panel->name();
  // The grid stays usable while the window is disabled: a click moves the current row and updates
  // the current-record label.
  desktop.input(journal, [&] { journal.userClickCell(2, 1); });
  EXPECT_EQ(journal.row(), 1) << "rows can still be picked";
  EXPECT_EQ(form->aktual->caption(), "Aktuální záznam: 2");
  // With the menus off, F4 does not run the edit command and is passed on to the window's key
  // handler instead.
  desktop.pressKey(*form, f4);
  EXPECT_EQ(edits, 0);
  EXPECT_EQ(keysPassedOn, std::vector<int>{f4});

  // Every record command's tool button and pop-up item comes back, whatever
  // the journal holds; the menu items keep what command enabling gave them.
  fillJournal(*form, Journal::NonPayerTaxBase, 0);
  form->povolitb->click();
  for (const MenuItem* heading : {c.Soubor, c.Nastaveni, c.Zobrazeni, c.Formatmenu, c.Ostatni1, c.Napoveda})
    EXPECT_TRUE(heading->enabled()) << heading->name();
  for (const RecordCommand& command : recordCommands(form->commands)) {
    EXPECT_TRUE(command.toolButton->enabled()) << command.caption;
    if (command.popupItem) {
      EXPECT_TRUE(command.popupItem->enabled()) << command.caption;
    }
  }
  EXPECT_FALSE(c.Ulozit->enabled());
  EXPECT_FALSE(form->Panel2->enabled()) << "the info strip refresh enables the header panels";
  // F4 now runs the edit command and is consumed by it, so the recorded keys are still just the
  // earlier F4.
  desktop.pressKey(*form, f4);
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(keysPassedOn, std::vector<int>{f4});
}

TEST_F(CommandEnabling, EscStillClosesTheDisabledWindow) {
  start();
  form->show();
  // Escape must still reach the window's close handling after the whole-window disable, ending the
  // application.
  form->zakazatbClick();
  desktop.pressKey(*form, vk::Escape);
  EXPECT_TRUE(app->terminated());
}

TEST_F(CommandEnabling, KlikbuttonFollowsTheEditCommandOnEveryTick) {
  start();
  form->show();
  StringGrid& journal = fillJournal(*form, Journal::NonPayerTaxBase, 2);
  // The timer copies the edit command's state into klikbutton on each tick, so a direct change by
  // a dialog lasts at most one tick. A picked record turns it on, and command enabling turns it
  // off.
  const struct {
    const char* step;
    std::function<void()> act;
    bool enabled;
  } steps[] = {
      {"after command enabling", [&] { form->zakazClick(); }, false},
      {"a record picked", [&] { desktop.input(journal, [&] { journal.userClickCell(1, 0); }); }, true},
      {"a dialog switched it off", [&] { form->klikbutton->setEnabled(false); }, true},
      {"command enabling again", [&] { form->zakazClick(); }, false},
      {"a dialog switched it on", [&] { form->klikbutton->setEnabled(true); }, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    s.act();
    // One minimum timer interval is enough for a tick to run.
    desktop.advance(Timer::minimumInterval);
    EXPECT_EQ(form->klikbutton->enabled(), s.enabled);
  }
}

}  // namespace
}  // namespace kvelbor
