/*
 * Drives the data-exchange dialog on a shown main window with a journal. The fixture creates one
 * dialog per column set and reads its boxes by number, from 1 to boxCount. The tests check four
 * things: the grouped ticking and locking of amount boxes, that unticking changes no other box,
 * the box captions taken from the header panels at creation, and the message, marks and journal
 * text after each press of the exchange button.
 */
#include "exchange/exchange_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/exchange/exchange_expectations.h"
#include "core/exchange/window_journal.h"
#include "platform/ui/panel.h"

namespace kvelbor {
namespace {

using namespace platform;
using namespace kvelbor::testing;
using enum Side;

class ExchangeDialogTest : public WindowWithJournal {
 protected:
  void SetUp() override { startShown(); }

  // The main form is passed both as the dialog's owner and as the window it works on.
  ExchangeDialog& create(ColumnSet set) { return createExchangeDialog(*form, *form, set); }

  static std::vector<int> ticked(const ExchangeDialog& d) {
    std::vector<int> boxes;
    for (int n = 1; n <= d.boxCount(); ++n)
      if (d.box(n).checked()) boxes.push_back(n);
    return boxes;
  }
  static std::vector<int> disabled(const ExchangeDialog& d) {
    std::vector<int> boxes;
    for (int n = 1; n <= d.boxCount(); ++n)
      if (!d.box(n).enabled()) boxes.push_back(n);
    return boxes;
  }
};

TEST_F(ExchangeDialogTest, TickingAnAmountBoxTicksAndLocksItsGroupAndFreesTheOtherInEverySet) {
  // Every amount box of every set is tried on a fresh dialog, because ticking changes the state of
  // the whole group.
  for (const ExpectedGroups& g : expectedGroups()) {
    std::vector<int> all = g.income;
    all.insert(all.end(), g.expense.begin(), g.expense.end());
    std::sort(all.begin(), all.end());
    for (int box : all) {
      SCOPED_TRACE(std::string(g.name) + ", CheckBox" + std::to_string(box));
      ExchangeDialog& d = create(g.set);
      // Boxes 1 to 3 are the date, document number and text. Every amount column adds one more
      // box.
      ASSERT_EQ(d.boxCount(), 3 + static_cast<int>(all.size()));
      const bool income = std::find(g.income.begin(), g.income.end(), box) != g.income.end();
      const std::vector<int>& own = income ? g.income : g.expense;
      const std::vector<int>& other = income ? g.expense : g.income;

      // Ticking an amount box ticks its whole group and disables that group; box 1 stays ticked.
      d.box(1).setChecked(true);
      d.box(box).setChecked(true);
      std::vector<int> expected = own;
      expected.insert(expected.begin(), 1);
      EXPECT_EQ(ticked(d), expected);
      EXPECT_EQ(disabled(d), own);
      EXPECT_EQ(d.choice().amounts, income ? Income : Expense);

      // A box of the other group turns the states round; the date stays ticked.
      d.box(other.back()).setChecked(true);
      expected = other;
      expected.insert(expected.begin(), 1);
      EXPECT_EQ(ticked(d), expected);
      EXPECT_EQ(disabled(d), other);
      // The dialog is destroyed so that the next box starts from an unticked one.
      d.destroy();
    }
  }
}

TEST_F(ExchangeDialogTest, UntickingAndTheFixedBoxesChangeNoOtherBox) {
  ExchangeDialog& d = create(ColumnSet::NonPayerTaxBase3);
  for (int box : {1, 2, 3}) d.box(box).setChecked(true);
  EXPECT_EQ(ticked(d), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(disabled(d).empty());
  // Ticking 6 ticks and locks all of 5 to 8. Unticking 6 afterwards clears only box 6 and leaves
  // the lock in place.
  d.box(6).setChecked(true);
  d.box(6).setChecked(false);
  EXPECT_EQ(ticked(d), (std::vector<int>{1, 2, 3, 5, 7, 8}));
  EXPECT_EQ(disabled(d), (std::vector<int>{5, 6, 7, 8}));
}

TEST_F(ExchangeDialogTest, TheBoxesBearTheTitlesTheHeaderPanelsShowWhenItIsCreated) {
  // With two income records shown, the panel captions are in place; Panel9 is then renamed before
  // creation.
  showRecords(ColumnSet::PayerTaxBase, {{Income, "1"}, {Income, "2"}});
  form->Panel9->setCaption("Jiné příjmy");
  ExchangeDialog& d = create(ColumnSet::PayerTaxBase);
  EXPECT_EQ(d.name(), "vymenapon");
  EXPECT_EQ(d.caption(), "Výměna dat mezi záznamy");
  std::vector<std::string> captions;
  for (int n = 1; n <= d.boxCount(); ++n) captions.push_back(d.box(n).caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"Datum", "Číslo dokladu", "Text", "Příjmy", "Výdaje", "Prodej zboží",
                                                "Výrobky, služby", "Jiné příjmy", "Materiál", "Zboží", "Mzdy",
                                                "Srážky z mezd", "S. + Z. pojištění", "S. + Z. p. p.",
                                                "Provozní režie"}));
  // PayerTaxBase has 3 + 4 + 8 = 15 boxes, so there is no sixteenth.
  EXPECT_EQ(d.findComponent("CheckBox16"), nullptr);
}

TEST_F(ExchangeDialogTest, EachPressOfVymenaTellsItsOwnOutcome) {
  StringGrid& journal =
      showRecords(ColumnSet::NonPayerTaxBase3, {{Income, "200"}, {Expense, "30"}, {Income, "100", true}});
  ExchangeDialog& d = create(ColumnSet::NonPayerTaxBase3);
  // The presses run in sequence on one dialog. Ticks stay from earlier presses, so the third press
  // has boxes 3 and 4 ticked, and the text swaps of presses three and six bring record 1's text to
  // "Text 3" and back.
  const struct {
    const char* what;
    std::vector<int> tick;  // boxes ticked before the press
    int a, b;
    const char* message;
    const char* caption;
    const char* hl;
    const char* text1;  // record 1's text afterwards
  } presses[] = {
      {"nothing ticked", {}, 1, 3, "Výměna nelze provést, nejsou vybraná žádná data", "Chyba", "hl", "Text 1"},
      {"the same record", {3}, 2, 2,
       "Číslo ( z řádku ) a číslo ( na řádek ) jsou shodné, výměnu nelze provést", "Chyba", "hl", "Text 1"},
      {"text and income, two incomes", {3, 4}, 1, 3, "Výměna dat je dokončena", "Informace", "ANO", "Text 3"},
      {"an income and an expense", {}, 1, 2, "Nemůžete měnit dva různé záznamy mezi sebou", "Upozornění", "NE",
       "Text 3"},
      {"the same again", {}, 1, 2, "Nemůžete měnit dva různé záznamy mezi sebou", "Upozornění", "NE", "Text 3"},
      {"back to the first pair", {}, 3, 1, "Výměna dat je dokončena", "Informace", "ANO", "Text 1"},
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(p.what);
    for (int box : p.tick) d.box(box).setChecked(true);
    d.SpinEdit1->setValue(p.a);
    d.SpinEdit2->setValue(p.b);
    // The message count and the cleared konecse caption let each press be judged on its own.
    const std::size_t shown = desktop.messages().size();
    form->konecse->setCaption("");
    d.Button2Click();
    ASSERT_EQ(desktop.messages().size(), shown + 1) << "one message a press";
    EXPECT_EQ(desktop.messages().back().text, p.message);
    EXPECT_EQ(desktop.messages().back().caption, p.caption);
    EXPECT_EQ(d.hl->caption(), p.hl);
    // Column 3 of row 0 is record 1's text.
    EXPECT_EQ(journal.cell(3, 0), p.text1);
    EXPECT_EQ(form->konecse->caption(), std::string(p.hl) == "ANO" ? "BYLA EDITACE" : "")
        << "only an exchange marks the document modified";
  }
}

}  // namespace
}  // namespace kvelbor
