/*
 * Checks the program lock on the main window through the scripted desktop. SetUp fills the
 * non-payer tax-base journal with three tagged records and picks the first one. lock() then
 * answers the two password windows that picking Zamek opens. The tests check that no way in reads
 * or changes a record while locked, that only the matching text unlocks and brings back the status
 * area, menus and command enabling, that an automatic save stores the user's status-line choice,
 * and that the unlock window has no way out but its buttons while the program can still close.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datafile/password_dialogs.h"
#include "datafile/program_lock.h"
#include "filled_journals.h"
#include "main/tool_bar_items.h"
#include "main_window_fixture.h"
#include "platform/io/ini_file.h"
#include "platform/io/safe_file.h"
#include "platform/ui/check_box.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/short_cut.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;
using kvelbor::testing::fillJournal;

// Types a text into a password window and confirms it.
auto typeAndConfirm(std::string text, bool tick = false) {
  // The text is copied into the handler, so the caller's string may be gone before the scripted
  // window opens; the reference dynamic_cast throws std::bad_cast if a window of another type is
  // passed.
  return [text = std::move(text), tick](Form& window) {
    auto& prompt = dynamic_cast<TPasswordPrompt&>(window);
    // lock() passes its cover flag here for the first window only; a later test ties this tick to
    // zobrazstav showing while locked.
    if (tick) prompt.nastaveni->setChecked(true);
    prompt.Password->setText(text);
    prompt.OK->click();
  };
}

// Presses Button1, leaving a password window without OK; every refusal in these tests goes through
// it.
void cancel(Form& window) { dynamic_cast<TPasswordPrompt&>(window).Button1->click(); }

class ProgramLock : public kvelbor::testing::MainWindowTest {
 protected:
  // Stays null until SetUp points it at the grid that fillJournal returns.
  StringGrid* journal = nullptr;

  void SetUp() override {
    start();
    form->show();
    // The non-payer tax-base journal with three records, the first one picked.
    journal = &fillJournal(*form, Journal::NonPayerTaxBase, 3);
    // Each row gets its own text in column 3, so records() can detect any edit, deletion or
    // reordering made while locked.
    for (int row = 0; row < 3; ++row) journal->setCell(3, row, "záznam " + std::to_string(row + 1));
    form->zakazClick();
    // The pick goes through desktop.input as user input; row 0 being current is what the first
    // test expects to keep.
    desktop.input(*journal, [&] { journal->userClickCell(1, 0); });
  }

  void lock(const std::string& password, bool cover = false) {
    // Both scripts must be registered before the pick, because the windows open modally inside it.
    // Clearing them afterwards stops a leftover script from answering a later window with the same
    // caption.
    desktop.onModalCaption("Zamknout Kvelbor", typeAndConfirm(password, cover));
    desktop.onModalCaption("Potvrzení zamknutí", typeAndConfirm(password));
    desktop.pick(*form->commands.Zamek);
    desktop.clearModalScripts();
  }

  // Shows or hides the status area as the user does: "Stavový řádek" in the View menu.
  void showStatusLine(bool shown) {
    // Each pick toggles the menu tick, so the item is picked only when the tick differs; the
    // assertion then ties the tick to dolnilista being shown.
    if (form->commands.Stavovyradek1->checked() != shown) desktop.pick(*form->commands.Stavovyradek1);
    ASSERT_EQ(form->dolnilista->visible(), shown);
  }

  std::vector<std::string> records() const {
    std::vector<std::string> texts;
    // Column 3 of every row is read in row order, so comparing two results catches changed,
    // removed, added or reordered records.
    for (int row = 0; row < journal->rowCount(); ++row) texts.emplace_back(journal->cell(3, row));
    return texts;
  }
};

// Locks with every command enabled and a record window enrolled, then tries each way into a
// record; none may change or reselect a record, enable editing or open a window.
TEST_F(ProgramLock, LockedNoEntryPointReadsOrChangesARecord) {
  form->povolitbClick();  // every command on before the lock
  bool recordWindowClosed = false;
  // The callback runs when the lock closes record windows and resets its own enrolment; the flag
  // shows this happened inside lock().
  RecordWindows::Enrolment preview = form->recordWindows().enrol([&] {
    recordWindowClosed = true;
    preview.reset();
  });
  lock("tajné");
  EXPECT_TRUE(recordWindowClosed);
  EXPECT_TRUE(form->programLocked());
  EXPECT_EQ(form->commands.Zamek->caption(), "Odemknout Kvelbor");

  MainWindowCommands& c = form->commands;
  const std::vector<std::string> before = records();
  const struct {
    const char* entry;
    std::function<void()> act;
  } entries[] = {
      {"click on a record", [&] { desktop.input(*journal, [&] { journal->userClickCell(1, 2); }); }},
      {"double click on a record",
       [&] {
         desktop.input(*journal, [&] {
           journal->userClickCell(1, 1);
           journal->userDblClickCell(1, 1);
         });
       }},
      {"Delete key in the journal",
       [&] {
         desktop.focus(*journal);
         desktop.pressKey(*form, vk::Delete);
       }},
      {"F3 .. F9 and F12",
       [&] {
         // The key code of Fn is taken as vk::F1 + n - 1, so 3 gives F3 and 12 gives F12.
         for (int n : {3, 4, 5, 6, 7, 8, 9, 12}) desktop.pressKey(*form, vk::F1 + n - 1);
       }},
      {"Ctrl shortcuts",
       [&] {
         for (char key : {'F', 'K', 'N', 'O', 'S', 'P', 'G', 'V'}) desktop.pressKey(*form, key, ssCtrl);
       }},
      {"record pop-up menu",
       [&] {
         for (MenuItem* item : {c.popnovy, c.popeditovat, c.popsmazat, c.popsmazatvse, c.popVymenadat, c.poppresunz,
                                c.popvypis, c.popdoklad, c.pophledat})
           desktop.pick(*item);
       }},
      {"main menu",
       [&] {
         for (MenuItem* item : {c.Novyzaznam, c.Editovatzaznam, c.Smazatzaznam, c.Hledatbutton1, c.Otevrit,
                                c.nastavenip, c.smazatm, c.Heslo})
           desktop.pick(*item);
       }},
      {"every tool bar item but the lock",
       [&] {
         // The lock button is skipped because clicking it opens the unlock window, which nothing
         // scripts here; controls that are not effectively visible are skipped too.
         for (const ToolBarItem& item : toolBarItems()) {
           Control& control = toolBarItemControl(c, item.flag);
           if (&control != c.zamek1 && control.effectivelyVisible()) desktop.click(control);
         }
       }},
      {"a header panel that sorts", [&] { form->Panel3->userClick(); }},
  };
  for (const auto& e : entries) {
    SCOPED_TRACE(e.entry);
    // Nothing is scripted: any window or message that opened would fail the test.
    e.act();
    // Every entry is checked on its own: the records are unchanged, row 0 stays current, and
    // editing stays off in both the menu and editovatzaznam1.
    EXPECT_EQ(records(), before);
    EXPECT_EQ(journal->row(), 0);
    EXPECT_FALSE(c.Editovatzaznam->available());
    EXPECT_FALSE(c.editovatzaznam1->enabled());
  }
  // Checked once after all entries, since a message from any of them would show in this log.
  EXPECT_TRUE(desktop.messages().empty());
  // aktual still names record 1, so no entry moved the current record even in the display.
  EXPECT_EQ(form->aktual->caption(), "Aktuální záznam: 1");
}

TEST_F(ProgramLock, OnlyTheRightPasswordUnlocksAndTheWindowComesBackAsItWas) {
  // Each row locks with the cover tick on or off and the status area shown or hidden, then checks
  // what the lock hides and disables and what the unlock brings back.
  const struct {
    const char* what;
    bool cover;
    bool statusLineShown;
  } cases[] = {
      {"covered, status line shown", true, true},
      {"visible, status line hidden", false, false},
  };
  // Every message box is answered Ok, so each wrong-password warning closes and the unlock window
  // is offered again.
  desktop.answerMessagesWhere([](const MessageBoxRequest&) { return true; }, MessageResult::Ok);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // Messages pile up across rows, so the count is taken per row; the unlock must add exactly
    // two, one for each refused text.
    const std::size_t messagesBefore = desktop.messages().size();
    showStatusLine(k.statusLineShown);
    lock("Žluťoučký", k.cover);
    EXPECT_EQ(form->zobrazstav->visible(), k.cover);
    EXPECT_FALSE(form->dolnilista->visible());
    EXPECT_FALSE(form->commands.Soubor->enabled());
    EXPECT_TRUE(form->commands.zamek1->enabled());
    EXPECT_FALSE(form->commands.nastavenip->enabled());

    // "Zrušit" leaves it locked; a wrong password is refused as often as it is typed.
    desktop.onModalCaption("Kvelbor je uzamčen", cancel);
    desktop.pick(*form->commands.Zamek);
    EXPECT_TRUE(form->programLocked());
    // The three answers are used in turn: "žluťoučký" differs from the password only in case and
    // is refused just like "jiné", and only the third text unlocks.
    desktop.onModalCaption("Kvelbor je uzamčen",
                           {typeAndConfirm("žluťoučký"), typeAndConfirm("jiné"), typeAndConfirm("Žluťoučký")});
    desktop.click(*form->commands.zamek1);
    desktop.clearModalScripts();

    ASSERT_EQ(desktop.messages().size(), messagesBefore + 2);
    EXPECT_EQ(desktop.messages().back().text, "Zadali jste špatné heslo");
    EXPECT_EQ(desktop.messages().back().caption, "Upozornění");
    EXPECT_FALSE(form->programLocked());
    EXPECT_FALSE(form->zobrazstav->visible());
    EXPECT_EQ(form->dolnilista->visible(), k.statusLineShown);
    EXPECT_EQ(form->commands.Stavovyradek1->checked(), k.statusLineShown);
    EXPECT_TRUE(form->commands.Soubor->enabled());
    EXPECT_TRUE(form->commands.nastavenip->enabled());
    EXPECT_EQ(form->commands.Zamek->caption(), "Zamknout Kvelbor");
    // Command enabling follows the journal again.
    EXPECT_TRUE(form->commands.Hledatbutton1->enabled());
    EXPECT_FALSE(form->commands.Editovatzaznam->enabled());
    // Clicking row 1 turns editing on through the journal's own selection, which shows that
    // enabling is recomputed after the unlock.
    desktop.input(*journal, [&] { journal->userClickCell(1, 1); });
    EXPECT_TRUE(form->commands.Editovatzaznam->enabled());
  }
}

// The lock hides the status area for its span only: the View menu keeps the
// user's choice, so an automatic save while locked stores the status line
// in the document's settings as the user left it, and the unlock shows the
// area as ticked.
TEST_F(ProgramLock, TheStatusLineStaysTheUsersChoiceWhileLocked) {
  // Saving as firma.ucet gives the document a companion firma.ini, and the automatic save writes
  // it.
  const std::string document = folder / "firma.ucet";
  const std::string companion = folder / "firma.ini";
  desktop.answerFileDialog(document);
  desktop.pick(*form->commands.Ulozitjako);
  // With SpinEdit2 at 1, advancing the desktop clock by 61 000 ms passes the save interval, so a
  // save must run while the program is locked.
  form->SpinEdit2->setValue(1);
  form->startAutomaticSaving();
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "status line shown" : "status line hidden");
    showStatusLine(shown);
    lock("tajné");
    EXPECT_FALSE(form->dolnilista->visible());
    EXPECT_EQ(form->commands.Stavovyradek1->checked(), shown);

    // The companion is deleted first, so its presence afterwards proves that a save ran during the
    // lock.
    deleteFileIfExists(companion);
    desktop.advance(61 * 1000);
    ASSERT_TRUE(fileExists(companion)) << "no automatic save while locked";
    // The stored value follows the menu tick, "1" or "0", and not dolnilista, which the lock has
    // hidden.
    EXPECT_EQ(IniFile(companion).readString("Zobrazení", "Stavový řádek", ""), shown ? "1" : "0");

    desktop.onModalCaption("Kvelbor je uzamčen", typeAndConfirm("tajné"));
    desktop.pick(*form->commands.Zamek);
    desktop.clearModalScripts();
    ASSERT_FALSE(form->programLocked());
    EXPECT_EQ(form->dolnilista->visible(), shown);
    EXPECT_EQ(form->commands.Stavovyradek1->checked(), shown);
  }
}

TEST_F(ProgramLock, TheLockPasswordIsConfirmedAndAnyTextOfTheSameCodeSumUnlocks) {
  // A differing confirmation is refused; a cancelled confirmation clears the
  // entry; a cancelled lock window locks nothing and recomputes the commands.
  desktop.answerNextMessage(MessageResult::Ok);
  int confirmations = 0;
  // The first window must mask input with '*'. Its OK opens the confirmation window nested inside
  // the click, and once that returns the field must be empty before cancel ends the attempt.
  desktop.onModalCaption("Zamknout Kvelbor", [](Form& window) {
    auto& entry = dynamic_cast<TPasswordPrompt&>(window);
    EXPECT_EQ(entry.Password->passwordChar(), U'*');
    typeAndConfirm("první")(entry);
    EXPECT_EQ(entry.Password->text(), "");
    cancel(entry);
  });
  // This script runs inside the first window's OK. Its differing text brings the mismatch message
  // and empties the field but leaves the window open, so it is cancelled; confirmations reaching
  // only 1 shows it opened once.
  desktop.onModalCaption("Potvrzení zamknutí", [&](Form& window) {
    ++confirmations;
    typeAndConfirm("druhé")(window);
    EXPECT_EQ(dynamic_cast<TPasswordPrompt&>(window).Password->text(), "");
    cancel(window);
  });
  // Enabled by hand, so the check after the cancelled lock shows the commands were recomputed and
  // not left as they were.
  form->commands.Editovatzaznam->setEnabled(true);
  desktop.pick(*form->commands.Zamek);
  EXPECT_EQ(confirmations, 1);
  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].text, "Potvrzení hesla neodpovídá");
  EXPECT_FALSE(form->programLocked());
  EXPECT_FALSE(form->commands.Editovatzaznam->enabled());
  EXPECT_EQ(form->heslouzamceni->text(), "");

  // After each lock, heslouzamceni must hold lockVerifier of the password. "ba" unlocks "ab"
  // because reordering keeps the code sum, "pÁČ" does not unlock "Čáp" because changing the case
  // changes the codes, and an empty password locks and unlocks.
  const struct {
    std::string password;
    std::string unlocking;
    bool unlocks;
  } cases[] = {{"", "", true}, {"ab", "ba", true}, {"Čáp", "pÁČ", false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.password);
    lock(k.password);
    EXPECT_EQ(form->heslouzamceni->text(), lockVerifier(k.password));
    // A refused text brings a message, answered Ok in advance, and leaves the window open, so the
    // script cancels it and the program stays locked.
    if (!k.unlocks) desktop.answerNextMessage(MessageResult::Ok);
    desktop.onModalCaption("Kvelbor je uzamčen", [&](Form& window) {
      typeAndConfirm(k.unlocking)(window);
      if (!k.unlocks) cancel(window);
    });
    desktop.pick(*form->commands.Zamek);
    desktop.clearModalScripts();
    EXPECT_EQ(form->programLocked(), !k.unlocks);
  }
}

TEST_F(ProgramLock, TheUnlockWindowCannotBeClosedOtherwiseAndTheProgramStillCloses) {
  lock("x");
  // The first script tries close() and an Escape sent through onKeyDown, called only if a handler
  // is set; the second script is cancel, and the lock must still hold afterwards.
  desktop.onModalCaption("Kvelbor je uzamčen", {[](Form& window) {
                                                  EXPECT_FALSE(window.hasCloseBox());
                                                  window.close();
                                                  int esc = vk::Escape;
                                                  if (window.onKeyDown) window.onKeyDown(&window, esc, 0);
                                                },
                                                cancel});
  desktop.pick(*form->commands.Zamek);
  EXPECT_TRUE(form->programLocked());
  // Closing the program is never locked.
  desktop.answerNextMessage(MessageResult::No);
  desktop.closeBox(*form);
  EXPECT_FALSE(form->visible());
}
}  // namespace
}  // namespace kvelbor
