/*
 * Drives the shown main window through the simulated desktop to check how the exchange command
 * (F7) and the move command (F8) pick two records. Each command opens the row-pick dialog class of
 * the active column set. After Button1 the window waits with its commands disabled. Each click on
 * a journal record then shows the dialog again with that record in the spin edit its selected
 * radio button points to. Button2 and Button3 in turn carry out the exchange or move and end the
 * wait. Esc, a journal of fewer than two records, and journalInputBlocked are the other ways the
 * wait ends or a dialog is kept from opening.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/exchange/window_journal.h"
#include "exchange/exchange_dialog.h"
#include "exchange/move_dialog.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;
using namespace kvelbor::testing;
using enum Side;

// A main window whose journals can be blocked, as the program lock blocks them.
class BlockableWindow : public TForm1 {
 public:
  using TForm1::TForm1;
  // Read by the override below; a test sets it to block the journals partway through.
  bool blocked = false;
  bool journalInputBlocked() const override { return blocked; }
};

const std::vector<TestRecord> kFiveRecords = {
    {Income, "200"}, {Expense, "30"}, {Income, "100", true}, {Expense, "50", true}, {Income, "70"}};

template <typename T>
bool isA(const Form& form) {
  // True when the dialog's dynamic type is T or is derived from T.
  return dynamic_cast<const T*>(&form) != nullptr;
}

class RowPicking : public WindowWithJournal {
 protected:
  // Each test starts with the window shown and OK-only message boxes answered.
  void SetUp() override { startShown<BlockableWindow>(); }
  BlockableWindow& window() { return static_cast<BlockableWindow&>(*form); }

  // The key codes count up from F1, so F1 + 6 is F7 and F1 + 7 is F8.
  void pressF7() { desktop.pressKey(*form, vk::F1 + 6); }
  void pressF8() { desktop.pressKey(*form, vk::F1 + 7); }

  // The window as the whole-window disable leaves it: commands off, journal on.
  bool waitingLook() const {
    // All four commands checked here must be off for the window to count as waiting.
    return !form->commands.Soubor->enabled() && !form->commands.vymenadat1->enabled() &&
           !form->commands.presunz1->enabled() && !form->commands.popVymenadat->enabled();
  }
};

TEST_F(RowPicking, BothCommandsOpenTheDialogOfTheActiveColumnSetFreshAndFreeIt) {
  const struct {
    ColumnSet set;
    std::function<bool(const Form&)> exchange, move;
    const char* exchangeName;
    const char* moveName;
  } sets[] = {
      {ColumnSet::NonPayerTaxBase3, isA<Tvymena>, isA<Tpresun>, "vymena", "presun"},
      {ColumnSet::NonPayerTaxBase4, isA<Tvymenapolozka1>, isA<Tpresunpolozka1>, "vymenapolozka1", "presunpolozka1"},
      {ColumnSet::NonPayerTaxBase5, isA<Tvymenapolozka2>, isA<Tpresunpolozka2>, "vymenapolozka2", "presunpolozka2"},
      {ColumnSet::NonPayerTaxBase6, isA<Tvymenapolozka3>, isA<Tpresunpolozka3>, "vymenapolozka3", "presunpolozka3"},
      {ColumnSet::NonPayerTaxBase7, isA<Tvymenapolozka4>, isA<Tpresunpolozka4>, "vymenapolozka4", "presunpolozka4"},
      {ColumnSet::NonPayerTaxBase8, isA<Tvymenapolozka5>, isA<Tpresunpolozka5>, "vymenapolozka5", "presunpolozka5"},
      {ColumnSet::NonPayerNonTax, isA<Tvymenan>, isA<Tpresunn>, "vymenan", "presunn"},
      {ColumnSet::PayerTaxBase, isA<Tvymenapon>, isA<Tpresunppon>, "vymenapon", "presunppon"},
      {ColumnSet::PayerNonTax, isA<Tvymenaponn>, isA<Tpresunppnn>, "vymenaponn", "presunppnn"},
  };
  // What an earlier pick left behind does not reach a fresh dialog.
  form->b1->setCaption("1");
  form->b2->setCaption("ano");
  form->b3->setCaption("1");
  form->b4->setCaption("ano");
  form->s[1]->setValue(3);
  form->nastaveni[4]->setCaption("Aktivace");
  // Each of the nine sets is tried with both commands, and in each case the dialog's class, column
  // set, caption and starting controls are checked.
  for (const auto& s : sets) {
    for (const bool exchange : {true, false}) {
      SCOPED_TRACE(exchange ? s.exchangeName : s.moveName);
      // Three records, so both spin edits top out at 3 and the spare row cannot be picked.
      showRecords(s.set, {{Income, "1"}, {Expense, "2"}, {Income, "3"}});
      bool shown = false;
      desktop.onModal<RowPickDialog>([&](RowPickDialog& d) {
        shown = true;
        EXPECT_TRUE((exchange ? s.exchange : s.move)(d));
        EXPECT_EQ(d.columnSet(), s.set);
        EXPECT_EQ(d.caption(), exchange ? "Výměna dat mezi záznamy" : "Přesouvání záznamů");
        EXPECT_EQ(d.SpinEdit1->value(), 1);
        EXPECT_EQ(d.SpinEdit2->value(), 1);
        EXPECT_EQ(d.SpinEdit1->maxValue(), 3);
        EXPECT_EQ(d.SpinEdit2->maxValue(), 3);
        EXPECT_TRUE(d.RadioButton1->checked());
        EXPECT_FALSE(d.RadioButton2->checked());
        if (auto* e = dynamic_cast<ExchangeDialog*>(&d)) {
          // An exchange dialog starts with no box ticked.
          for (int n = 1; n <= e->boxCount(); ++n) EXPECT_FALSE(e->box(n).checked()) << n;
        }
        desktop.pressKey(d, vk::Escape);
      });
      exchange ? pressF7() : pressF8();
      EXPECT_TRUE(shown);
      // Once closed, the dialog is no longer a component of the form, so the next command builds a
      // new one. Both captions read "Ukončeno" whichever command ran.
      EXPECT_EQ(form->findComponent(exchange ? s.exchangeName : s.moveName), nullptr);
      EXPECT_EQ(form->vymenadialog->caption(), "Ukončeno");
      EXPECT_EQ(form->vymenadialog2->caption(), "Ukončeno");
    }
  }
}

TEST_F(RowPicking, EveryEntryOfBothCommandsOpensItsDialog) {
  showRecords(ColumnSet::NonPayerTaxBase3, kFiveRecords);
  const MainWindowCommands& c = form->commands;
  const struct {
    const char* entry;
    std::function<void()> use;
    bool exchange;
  } entries[] = {
      {"F7", [&] { pressF7(); }, true},
      {"menu Výměna dat mezi záznamy", [&] { desktop.pick(*c.Vymenadat); }, true},
      {"tool button Výměna dat", [&] { desktop.click(*c.vymenadat1); }, true},
      {"pop-up Výměna dat mezi záznamy", [&] { c.popVymenadat->userClick(); }, true},
      {"F8", [&] { pressF8(); }, false},
      {"menu Přesouvání záznamů", [&] { desktop.pick(*c.presunz); }, false},
      {"tool button Přesouvání záznamů", [&] { desktop.click(*c.presunz1); }, false},
      {"pop-up Přesouvání záznamů", [&] { c.poppresunz->userClick(); }, false},
  };
  // A counting handler is registered for each entry, and each closes its dialog with Button3.
  // Every entry must open exactly one dialog of its own command and none of the other.
  for (const auto& e : entries) {
    int exchanges = 0;
    int moves = 0;
    desktop.onModal<Tvymena>([&](Tvymena& d) {
      ++exchanges;
      desktop.click(*d.Button3);
    });
    desktop.onModal<Tpresun>([&](Tpresun& d) {
      ++moves;
      desktop.click(*d.Button3);
    });
    e.use();
    EXPECT_EQ(exchanges, e.exchange ? 1 : 0) << e.entry;
    EXPECT_EQ(moves, e.exchange ? 0 : 1) << e.entry;
  }
}

TEST_F(RowPicking, NothingOpensWithFewerThanTwoRecordsOrWhileTheJournalsAreBlocked) {
  showRecords(ColumnSet::NonPayerNonTax, {{Income, "5"}});
  // This count is the baseline; neither blocked path may add a modal form to it.
  const std::size_t before = desktop.modalForms().size();
  // The click handlers are called directly with a single record, which leaves the journal two
  // rows, the record and the spare row.
  form->VymenadatClick();
  form->presunzClick();
  showRecords(ColumnSet::NonPayerNonTax, kFiveRecords);
  // Five records now, but the block alone must still keep both dialogs shut.
  window().blocked = true;
  form->VymenadatClick();
  form->presunzClick();
  EXPECT_EQ(desktop.modalForms().size(), before);
}

TEST_F(RowPicking, AnExchangeTakesBothRecordsFromTheJournalAndKeepsItsTicks) {
  StringGrid& journal = showRecords(ColumnSet::NonPayerTaxBase3, kFiveRecords);
  // Fresh: "Na řádek:" takes the pick; the text and the expense group go with it.
  desktop.onModal<Tvymena>([&](Tvymena& d) {
    // Box 3 is ticked without a click and box 6 with one; the reopened dialog shows both kinds of
    // tick kept.
    d.box(3).setChecked(true);
    desktop.click(d.box(6));
    desktop.click(*d.RadioButton2);
    d.SpinEdit1->setValue(2);
    // The dialog's choices are held in the window while it waits, as the captions and values below
    // show; nastaveni[4] keeps its default caption.
    desktop.click(*d.Button1);
  });
  pressF7();
  EXPECT_EQ(form->vymenadialog->caption(), "Zobrazeno");
  EXPECT_EQ(form->b1->caption(), "1");
  EXPECT_EQ(form->b2->caption(), "ano");
  EXPECT_EQ(form->s[1]->value(), 2);
  EXPECT_EQ(form->nastaveni[3]->caption(), "Aktivace");
  EXPECT_EQ(form->nastaveni[4]->caption(), "nastaveni4");
  EXPECT_EQ(form->nastaveni[5]->caption(), "Aktivace");
  EXPECT_EQ(form->nastaveni[8]->caption(), "Aktivace");
  EXPECT_TRUE(waitingLook());

  // The click on record 4 shows the dialog again with 4 in "Na řádek:".
  desktop.onModal<Tvymena>([&](Tvymena& d) {
    EXPECT_EQ(d.SpinEdit1->value(), 2);
    EXPECT_EQ(d.SpinEdit2->value(), 4);
    EXPECT_FALSE(d.RadioButton1->checked());
    EXPECT_TRUE(d.RadioButton2->checked());
    for (int n = 1; n <= d.boxCount(); ++n) {
      EXPECT_EQ(d.box(n).checked(), n == 3 || n >= 5) << n;
      EXPECT_EQ(d.box(n).enabled(), n < 5) << n;
    }
    desktop.click(*d.Button2);
    desktop.click(*d.Button3);
  });
  clickRecord(journal, 4);
  // Row 1 is record 2 and row 3 is record 4. Their texts traded places, and record 2 now holds
  // record 4's expense of 50 in column 5. Column 0 keeps record 4's number.
  EXPECT_EQ(journal.cell(3, 1), "Text 4");
  EXPECT_EQ(journal.cell(5, 1), "50");
  EXPECT_EQ(journal.cell(3, 3), "Text 2");
  EXPECT_EQ(journal.cell(0, 3), "4");
  EXPECT_EQ(messageTexts().back(), "Výměna dat je dokončena");
  EXPECT_EQ(form->konecse->caption(), "BYLA EDITACE");
  EXPECT_EQ(form->vymenadialog->caption(), "Ukončeno");
  EXPECT_FALSE(waitingLook());
  EXPECT_TRUE(form->Panel2->enabled()) << "the sort panels are back on";

  // No dialog waits any more: a click only selects.
  const std::size_t shown = desktop.modalForms().size();
  // With no dialog waiting, the click only changes the current record shown in aktual.
  clickRecord(journal, 2);
  EXPECT_EQ(desktop.modalForms().size(), shown);
  EXPECT_EQ(form->aktual->caption(), "Aktuální záznam: 2");
}

TEST_F(RowPicking, AMoveTakesBothRecordsFromTheJournalOneAfterTheOther) {
  StringGrid& journal = showRecords(ColumnSet::PayerTaxBase, kFiveRecords);
  StringGrid& companion = *companionOf(ColumnSet::PayerTaxBase);
  // RadioButton1 is the default, so the first pick goes to SpinEdit1.
  desktop.onModal<Tpresunppon>([&](Tpresunppon& d) { desktop.click(*d.Button1); });
  pressF8();
  ASSERT_EQ(form->vymenadialog2->caption(), "Zobrazeno");
  EXPECT_EQ(form->b3->caption(), "ano");
  EXPECT_EQ(form->b4->caption(), "2");

  // Record 5 into "Z řádku:", then "Na řádek:" takes the next pick.
  desktop.onModal<Tpresunppon>([&](Tpresunppon& d) {
    // The click on record 5 filled SpinEdit1; SpinEdit2 still holds its opening value of 1.
    EXPECT_EQ(d.SpinEdit1->value(), 5);
    EXPECT_EQ(d.SpinEdit2->value(), 1);
    desktop.click(*d.RadioButton2);
    desktop.click(*d.Button1);
  });
  clickRecord(journal, 5);
  desktop.onModal<Tpresunppon>([&](Tpresunppon& d) {
    EXPECT_EQ(d.SpinEdit1->value(), 5);
    EXPECT_EQ(d.SpinEdit2->value(), 2);
    // Button2 and Button3 in turn carry out the move of record 5 to row 2.
    desktop.click(*d.Button2);
    desktop.click(*d.Button3);
  });
  clickRecord(journal, 2);

  EXPECT_EQ(messageTexts().back(), "Přesunutí záznamů je dokončeno");
  EXPECT_EQ(columnOf(journal, 3, 5), (std::vector<std::string>{"Text 1", "Text 5", "Text 2", "Text 3", "Text 4"}));
  EXPECT_EQ(columnOf(journal, 0, 6), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  // The new order is cash income 200, cash income 70, cash expense 30, bank income 100, bank
  // expense 50. The cash balance runs 200, 270, 240 and then stays at 240.
  EXPECT_EQ(columnOf(companion, kCashBalanceColumn, 5), (std::vector<std::string>{"200", "270", "240", "240", "240"}));
  EXPECT_EQ(form->konecse->caption(), "BYLA EDITACE");
  EXPECT_EQ(form->vymenadialog2->caption(), "Ukončeno");
  EXPECT_EQ(form->pocetz->caption(), "Počet záznamů: 5") << "the info strip is refreshed";
  EXPECT_FALSE(waitingLook());
}

TEST_F(RowPicking, TheWaitEndsOnEscOrWhenFewerThanTwoRecordsAreLeft) {
  // The last check in the loop shows that, with this caption set, Esc in the main window goes to
  // the wait and the window stays shown.
  form->esclabel->setCaption("Aktivováno");
  const struct {
    const char* how;
    std::function<void(StringGrid&)> end;
  } ends[] = {
      {"Esc in the main window", [&](StringGrid& grid) {
         desktop.focus(grid);
         desktop.pressKey(*form, vk::Escape);
       }},
      {"a click after the journal lost its records", [&](StringGrid& grid) {
         // Two rows leave a single record and the spare row, so the click ends the wait instead of
         // showing the dialog again.
         grid.setRowCount(2);
         clickRecord(grid, 1);
       }},
  };
  for (const auto& e : ends) {
    for (const bool exchange : {true, false}) {
      SCOPED_TRACE(std::string(e.how) + (exchange ? ", exchange" : ", move"));
      StringGrid& journal = showRecords(ColumnSet::NonPayerNonTax, kFiveRecords);
      desktop.onModal<RowPickDialog>([&](RowPickDialog& d) { desktop.click(*d.Button1); });
      exchange ? pressF7() : pressF8();
      ASSERT_TRUE(waitingLook());
      const std::size_t shown = desktop.modalForms().size();
      e.end(journal);
      // Neither way of ending the wait shows the dialog again, and both captions return to
      // "Ukončeno".
      EXPECT_EQ(desktop.modalForms().size(), shown);
      EXPECT_EQ(form->vymenadialog->caption(), "Ukončeno");
      EXPECT_EQ(form->vymenadialog2->caption(), "Ukončeno");
      EXPECT_FALSE(waitingLook());
      EXPECT_TRUE(form->showing()) << "Esc ended the wait, not the program";
    }
  }
}

TEST_F(RowPicking, WhileWaitingTheDoubleClickAndDeleteOnlyPickARow) {
  StringGrid& journal = showRecords(ColumnSet::NonPayerTaxBase5, kFiveRecords);
  int edits = 0;
  int deletes = 0;
  // Counters replace the edit and delete handlers, so any call through them would show up.
  form->commands.Editovatzaznam->onClick = [&](Component*) { ++edits; };
  form->commands.Smazatzaznam->onClick = [&](Component*) { ++deletes; };
  desktop.onModal<Tpresunpolozka2>([&](Tpresunpolozka2& d) { desktop.click(*d.Button1); });
  pressF8();
  desktop.input(journal, [&] {
    // Row index 2 is record 3, which the click and the double click both pick.
    journal.userClickCell(1, 2);
    journal.userDblClickCell(1, 2);
  });
  desktop.focus(journal);
  // Delete with the journal focused must not reach the delete command either; the move wait is
  // still on afterwards.
  desktop.pressKey(*form, vk::Delete);
  EXPECT_EQ(edits, 0);
  EXPECT_EQ(deletes, 0);
  EXPECT_EQ(form->s[3]->value(), 3) << "the double click picked record 3";
  EXPECT_EQ(form->vymenadialog2->caption(), "Zobrazeno");
}

TEST_F(RowPicking, AWaitingDialogDoesNotShowWhileTheJournalsAreBlocked) {
  StringGrid& journal = showRecords(ColumnSet::PayerNonTax, kFiveRecords);
  desktop.onModal<Tvymenaponn>([&](Tvymenaponn& d) { desktop.click(*d.Button1); });
  pressF7();
  window().blocked = true;
  const std::size_t shown = desktop.modalForms().size();
  // Called directly while blocked, the reopen shows nothing.
  form->ReopenExchangeDialog(ColumnSet::PayerNonTax);
  EXPECT_EQ(desktop.modalForms().size(), shown);
  window().blocked = false;
  desktop.onModal<Tvymenaponn>([&](Tvymenaponn& d) {
    // RadioButton1 is still selected, so record 4 goes to SpinEdit1. Esc in the dialog then ends
    // the wait, as the caption check below shows.
    EXPECT_EQ(d.SpinEdit1->value(), 4);
    desktop.pressKey(d, vk::Escape);
  });
  clickRecord(journal, 4);
  EXPECT_EQ(desktop.modalForms().size(), shown + 1);
  EXPECT_EQ(form->vymenadialog->caption(), "Ukončeno");
}

}  // namespace
}  // namespace kvelbor
