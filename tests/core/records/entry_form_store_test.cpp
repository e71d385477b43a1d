/*
 * Drives the record entry form through a simulated desktop for every entry-form case and checks
 * what a stored, edited or refused record leaves behind: the journal row, the companion row of
 * cash and bank amounts with running balances, the main window's column and cash/bank totals, the
 * status line, the modified marker and any message boxes. Each test seeds earlier records with
 * fillRecords and setRecord and writes matching totals by hand, because the expected totals are
 * those seeded values moved by the new amounts. The form is opened with openNew or openEdit, and
 * each callback given to them acts on the form at one stage of the dialog. Message boxes must have
 * their answers queued with answerNextMessage before the form is opened.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_form_fixture.h"
#include "platform/errors.h"
#include "platform/text/dates.h"
#include "platform/ui/status_bar.h"
#include "records/entry_form.h"

namespace kvelbor {
namespace {

using namespace platform;
using kvelbor::testing::EntryFormCase;
using kvelbor::testing::entryFormCases;
using Row = StringGrid::RowTexts;
using ::testing::Contains;
using ::testing::ElementsAreArray;

// Records entered through the form as the user enters them, stored into the
// journal of the active column set and shown by the main window.
class EntryFormStore : public kvelbor::testing::EntryFormTest {
 protected:
  // Dereferences the companion of the current case's journal without a check, so every case used
  // here must have a companion.
  const CompanionInfo& totals() const { return *journalInfo(variant().journal).companion; }
  std::string total(std::string_view name) const { return mainField<Edit>(name).text(); }
  // Reads the main-window edit named by the amount column's totalField, so column 4 gives the
  // total of column 4.
  std::string columnTotal(int column) const { return total(amountColumn(column).totalField); }

  // The journal row a record of the set should hold: its texts, then every
  // amount column "0" but those given.
  Row expectedRow(const std::string& number, const std::string& date, const std::string& document,
                  const std::string& text, const std::map<int, std::string>& amounts) const {
    // The texts come first in journal order: number, date, document, text.
    Row row = {number, date, document, text};
    // One cell per amount column in the set's own order, whatever order the map has, so {{5,
    // "300,50"}} gives "300,50" under column 5 and "0" in every other amount column.
    for (const AmountColumn& c : columnSetInfo(variant().set).amountColumns) {
      const auto it = amounts.find(c.column);
      row.push_back(it != amounts.end() ? it->second : "0");
    }
    return row;
  }

  // Gathers the panels of both status bars, stav before stav2, so the Contains checks below pass
  // whichever bar or panel shows a sum.
  std::vector<std::string> statusTexts() const {
    std::vector<std::string> texts;
    for (const StatusBar* bar : {form->stav, form->stav2})
      for (int i = 0; i < bar->panelCount(); ++i) texts.push_back(bar->panel(i).text());
    return texts;
  }

  // The entry defaults leave every category but the first "Nevyplňovat" and
  // the cash/bank choice to the user.
  void SetUp() override {
    // The base SetUp must run first, because it creates the form whose captions are overwritten
    // below.
    EntryFormTest::SetUp();
    for (int n = 1; n <= 15; ++n) form->nz[n]->setCaption("A");
    form->nz[1]->setCaption("Z");
    form->nz[9]->setCaption("Z");
    for (Label* d : {form->n1tpn, form->n2tpn, form->n1tpp, form->n2tpp}) d->setCaption("3");
    form->vyplnlabel->setCaption("Zrušeno");
  }
};

TEST_P(EntryFormStore, NewIncomeAndExpenseRecordsReachTheJournalTotalsBalancesAndStatusLine) {
  const EntryFormCase& v = variant();
  // A new record takes today's date in the application's format, so the expected rows use the same
  // formatting.
  const std::string today = formatDate(app->today());

  // A cash income; a payer's income spreads over its categories.
  openNew(Side::Income, [&](TaxBaseEntryForm& f) {
    desktop.typeText(*f.cdokladu, "P-1");
    desktop.typeText(*f.Text, "Tržba");
    desktop.typeText(*f.Prijem, "1500");
    // Category fields are filled only when the case has income categories; 1000 + 499,5 + 0,5
    // makes the 1500 the form requires the parts to add up to.
    if (!v.incomeCategories.empty()) {
      desktop.typeText(*f.categories()[0].field, "1000");
      desktop.typeText(*f.categories()[1].field, "499,5");
      desktop.typeText(*f.categories()[2].field, "0,5");
    }
    desktop.click(*f.nevyplnovatvb);
    desktop.typeText(*f.hotovost, "1500");
    desktop.click(*f.Hotovop);
  });
  // Storing a record also closes the chooser that opened the form.
  EXPECT_TRUE(chooserClosed);
  std::map<int, std::string> incomeCells = {{4, "1500"}};
  if (!v.incomeCategories.empty()) incomeCells.insert({{6, "1000"}, {7, "499,5"}, {8, "0,5"}});
  // One record plus the spare row that the journal keeps after its last record.
  ASSERT_EQ(journal().rowCount(), 2);
  EXPECT_EQ(journal().rowTexts(0), expectedRow("1", today, "P-1", "Tržba", incomeCells));
  // cell takes the column first, so this is the number column of the spare row, which already
  // holds the next record number.
  EXPECT_EQ(journal().cell(0, 1), "2");
  // Companion columns as used in this suite: cash income, cash expense, an empty cell, bank
  // income, bank expense, cash balance, bank balance.
  EXPECT_EQ(companion().rowTexts(0), (Row{"1500", "0", "", "0", "0", "1500", "0"}));
  EXPECT_EQ(form->konecse->caption(), "BYLA EDITACE");
  // Resets the modified marker so that the next check proves the expense sets it again.
  form->konecse->setCaption("konecse");

  // An expense through the bank, typed with a decimal comma, confirmed by
  // Enter; its first category carries it all.
  const int firstCategory = v.expenseCategories[0];
  openNew(Side::Expense, [&](TaxBaseEntryForm& f) {
    desktop.typeText(*f.Text, "Nákup");
    // The journal keeps the amount as typed, "300,50", while the category, companion and total
    // texts below read "300,5".
    desktop.typeText(*f.Vydaje, "300,50");
    desktop.typeText(*f.categories()[0].field, "300,5");
    desktop.click(*f.nevyplnovatvh);
    desktop.typeText(*f.banka, "300,5");
    desktop.pressKey(f, vk::Return);
  });
  ASSERT_EQ(journal().rowCount(), 3);
  EXPECT_EQ(journal().rowTexts(1), expectedRow("2", today, "", "Nákup", {{5, "300,50"}, {firstCategory, "300,5"}}));
  EXPECT_EQ(journal().cell(0, 2), "3");
  // The bank balance goes from 0 to -300,5, and the cash balance carries on at 1500 from the first
  // record.
  EXPECT_EQ(companion().rowTexts(1), (Row{"0", "0", "", "0", "300,5", "1500", "-300,5"}));
  EXPECT_EQ(form->konecse->caption(), "BYLA EDITACE");

  // The close shows the new record and hides the spare row.
  EXPECT_EQ(journal().row(), 1);
  // Row 2 is the spare row; a height of 0 keeps it out of sight.
  EXPECT_EQ(journal().rowHeight(2), 0);

  EXPECT_EQ(columnTotal(4), "1500");
  EXPECT_EQ(columnTotal(5), "300,5");
  EXPECT_EQ(columnTotal(firstCategory), "300,5");
  EXPECT_EQ(total(totals().cashIncomeTotal), "1500");
  EXPECT_EQ(total(totals().cashExpenseTotal), "0");
  EXPECT_EQ(total(totals().bankIncomeTotal), "0");
  EXPECT_EQ(total(totals().bankExpenseTotal), "300,5");
  EXPECT_EQ(total(totals().cashBalance), "1500");
  EXPECT_EQ(total(totals().bankBalance), "-300,5");

  const std::vector<std::string> status = statusTexts();
  EXPECT_THAT(status, Contains("Příjmy: 1500"));
  EXPECT_THAT(status, Contains("Výdaje: 300,5"));
  // Celkem is income minus expenses: 1500 - 300,5 = 1199,5.
  EXPECT_THAT(status, Contains("Celkem: 1199,5"));
}

TEST_P(EntryFormStore, AnEditChangesTheAmountTheAccountAndTheCategories) {
  const EntryFormCase& v = variant();
  // A cash income of 1000 and a bank expense of 300 in the first category.
  fillRecords(2);
  // Record 0 is a cash income of 1000 dated 02.01.2024, and its balances open at cash 1000.
  setRecord(0, {{4, "1000"}}, {"1000", "0", "", "0", "0", "1000", "0"}, "02.01.2024");
  if (!v.incomeCategories.empty()) journal().setCell(v.incomeCategories[0], 0, "1000");
  // Record 1 is a bank expense of 300 in the first expense category, which takes the bank balance
  // to -300.
  setRecord(1, {{5, "300"}, {v.expenseCategories[0], "300"}}, {"0", "0", "", "0", "300", "1000", "-300"});
  for (const auto& [column, text] : std::map<int, std::string>{
           {4, "1000"}, {5, "300"}, {v.expenseCategories[0], "300"}})
    mainField<Edit>(amountColumn(column).totalField).setText(text);
  if (!v.incomeCategories.empty()) mainField<Edit>(amountColumn(v.incomeCategories[0]).totalField).setText("1000");
  mainField<Edit>(totals().cashIncomeTotal).setText("1000");
  mainField<Edit>(totals().bankExpenseTotal).setText("300");
  mainField<Edit>(totals().cashBalance).setText("1000");
  mainField<Edit>(totals().bankBalance).setText("-300");
  // Row 1 is the record that openEdit edits.
  journal().setRow(1);

  // Paid 400 in cash instead, split 300 and 100 over the first two categories.
  openEdit([&](TaxBaseEntryForm& f) {
    // Vydaje is emptied before typing, otherwise the typed 400 would join the existing 300.
    f.Vydaje->setText({});
    desktop.typeText(*f.Vydaje, "400");
    // Ticking the second category's box comes before typing its 100; the first category keeps 300,
    // so the parts add up to 400.
    desktop.click(*f.categories()[1].box);
    desktop.typeText(*f.categories()[1].field, "100");
    desktop.click(*f.nevyplnovatvb);
    desktop.typeText(*f.hotovost, "400");
    // Moves the caret to the end so that " hotově" is appended to the existing text.
    f.Text->setSelStart(f.Text->length());
    desktop.typeText(*f.Text, " hotově");
    desktop.click(*f.Upravit);
  });
  EXPECT_EQ(journal().rowCount(), 3);
  // Number, date, document and the text's start stay as the seeded row had them; only the amounts,
  // the categories and the appended word change.
  EXPECT_EQ(journal().rowTexts(1),
            expectedRow("2", "03.04.2024", "D-2", "záznam 2 hotově",
                        {{5, "400"}, {v.expenseCategories[0], "300"}, {v.expenseCategories[1], "100"}}));
  // The expense moves from bank to cash: cash balance 1000 - 400 = 600, and the bank balance
  // returns to 0.
  EXPECT_EQ(companion().rowTexts(1), (Row{"0", "400", "", "0", "0", "600", "0"}));
  EXPECT_EQ(columnTotal(4), "1000");
  EXPECT_EQ(columnTotal(5), "400");
  EXPECT_EQ(columnTotal(v.expenseCategories[0]), "300");
  EXPECT_EQ(columnTotal(v.expenseCategories[1]), "100");
  EXPECT_EQ(total(totals().cashExpenseTotal), "400");
  EXPECT_EQ(total(totals().bankExpenseTotal), "0");
  EXPECT_EQ(total(totals().cashBalance), "600");
  EXPECT_EQ(total(totals().bankBalance), "0");
  EXPECT_EQ(form->konecse->caption(), "BYLA EDITACE");
  EXPECT_EQ(journal().row(), 1);
}

TEST_P(EntryFormStore, ARefusedRecordKeepsTheFormOpenWithEveryEntryAndFocusesTheNamedField) {
  bool stillOpen = false;
  // One queued answer for each of the two refusals below.
  desktop.answerNextMessage(MessageResult::Ok);
  desktop.answerNextMessage(MessageResult::Ok);
  openNew(Side::Expense, {
      [&](TaxBaseEntryForm& f) {
        desktop.typeText(*f.cdokladu, "V-7");
        desktop.typeText(*f.Text, "Nájem");
        desktop.click(*f.nevyplnovatvb);
        desktop.typeText(*f.hotovost, "150");
        // Vydaje is left empty, which gives the first message and puts focus on Vydaje.
        desktop.click(*f.Hotovov);  // no amount
      },
      [&](TaxBaseEntryForm& f) {
        EXPECT_EQ(f.activeControl(), f.Vydaje);
        desktop.typeText(*f.Vydaje, "151");
        desktop.typeText(*f.categories()[0].field, "150");
        // The amount is 151 but the category holds 150, which gives the second message.
        desktop.click(*f.Hotovov);  // the categories do not add up
      },
      [&](TaxBaseEntryForm& f) {
        // Read while the third stage runs: the form is still showing after two refusals, with
        // every entry kept.
        stillOpen = f.showing();
        EXPECT_EQ(f.cdokladu->text(), "V-7");
        EXPECT_EQ(f.Text->text(), "Nájem");
        EXPECT_EQ(f.Vydaje->text(), "151");
        EXPECT_EQ(f.categories()[0].field->text(), "150");
        EXPECT_EQ(f.hotovost->text(), "150");
        EXPECT_TRUE(f.nevyplnovatvb->checked());
        // Escape leaves without storing, so the journal and companion keep only their spare row.
        desktop.pressKey(f, vk::Escape);
      },
  });
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(desktop.messages().size(), 2u);
  EXPECT_EQ(desktop.messages()[0].text, "Není vyplněno pole - Výdaje");
  EXPECT_EQ(desktop.messages()[0].caption, "Chyba");
  EXPECT_EQ(desktop.messages()[0].icon, MessageIcon::Error);
  EXPECT_EQ(desktop.messages()[1].text, "Součet hodnot se nerovná");
  EXPECT_EQ(journal().rowCount(), 1);
  EXPECT_EQ(companion().rowCount(), 1);
  EXPECT_EQ(columnTotal(5), "0");
  EXPECT_EQ(total(totals().cashExpenseTotal), "0");
  // A refused new record leaves the modified marker as SetUp left it, unlike a refused edit in a
  // later test.
  EXPECT_EQ(form->konecse->caption(), "konecse");
}

// However an amount reaches the form, it passes the key filter's rules: a
// pasted "." is the decimal comma; a pasted sign, blank, exponent or a text
// longer than the field's nine characters is kept whole in the field and
// refused naming the field, never cut and never stored.
TEST_P(EntryFormStore, APastedAmountPassesTheKeyFiltersRules) {
  const struct {
    const char* pasted;
    // A null stored text means the case is expected to be refused.
    const char* stored;  // null: refused
  } cases[] = {
      {"-500", nullptr}, {"-5e3", nullptr},        {"1e3", nullptr},  {"+100", nullptr},
      {" 100", nullptr}, {"12345678901", nullptr}, {"1.5", "1,5"},    {"2,25", "2,25"},
  };
  // Pastes inside desktop.input so the paste goes through the same input handling as typing.
  const auto paste = [&](Edit& field, const char* text) { desktop.input(field, [&] { field.userPaste(text); }); };
  // Counts the stored cases so far; the journal then holds that many records plus the spare row.
  int records = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pasted);
    const std::size_t messages = desktop.messages().size();
    // Only a refused case shows a box, so only then is an answer queued.
    if (!c.stored) desktop.answerNextMessage(MessageResult::Ok);
    openNew(Side::Income, {
        [&](TaxBaseEntryForm& f) {
          paste(*f.Prijem, c.pasted);
          // The 11-character case stays whole in the field too.
          EXPECT_EQ(f.Prijem->text(), c.pasted) << "never cut";
          if (!variant().incomeCategories.empty()) {
            paste(*f.categories()[0].field, c.pasted);
            desktop.typeText(*f.categories()[1].field, "0");
            desktop.typeText(*f.categories()[2].field, "0");
          }
          desktop.click(*f.nevyplnovatvb);
          paste(*f.hotovost, c.pasted);
          desktop.click(*f.Hotovop);
        },
        [&](TaxBaseEntryForm& f) {
          // After a refusal the focus is on Prijem, and Escape then leaves the form.
          EXPECT_EQ(f.activeControl(), f.Prijem);
          desktop.pressKey(f, vk::Escape);
        },
    });
    if (!c.stored) {
      ASSERT_EQ(desktop.messages().size(), messages + 1);
      // The message quotes the pasted text exactly as it was pasted.
      EXPECT_EQ(desktop.messages().back().text, "Pole - Příjmy: \"" + std::string(c.pasted) + "\" není platné číslo.");
      EXPECT_EQ(desktop.messages().back().caption, "Chyba");
      EXPECT_EQ(journal().rowCount(), records + 1);
      continue;
    }
    // A stored case adds one row; its record sits at index records - 1, after the earlier stored
    // cases.
    ASSERT_EQ(journal().rowCount(), ++records + 1);
    EXPECT_EQ(journal().cell(4, records - 1), c.stored);
    // The companion also shows the pasted "." as a decimal comma.
    EXPECT_EQ(companion().cell(kCashIncomeColumn, records - 1), c.stored);
  }
  // Only "1.5" and "2,25" are stored: 1,5 + 2,25 = 3,75.
  EXPECT_EQ(columnTotal(4), "3,75");
  EXPECT_EQ(total(totals().cashBalance), "3,75");
}

// With the category breakdown off the form holds an expense's categories at
// "0" out of sight: an edit that leaves the amount as it was keeps the
// record's category amounts and their totals; a changed amount clears them.
TEST_P(EntryFormStore, WithTheBreakdownOffAnEditKeepsTheCategoriesOfAnUnchangedExpense) {
  const EntryFormCase& v = variant();
  const int first = v.expenseCategories[0];
  const int second = v.expenseCategories[1];
  fillRecords(1);
  // A cash expense of 300 split 100 and 200 over the first two expense categories, with a cash
  // balance of -300.
  setRecord(0, {{5, "300"}, {first, "100"}, {second, "200"}}, {"0", "300", "", "0", "0", "-300", "0"});
  for (const auto& [column, text] : std::map<int, std::string>{{5, "300"}, {first, "100"}, {second, "200"}})
    mainField<Edit>(amountColumn(column).totalField).setText(text);
  mainField<Edit>(totals().cashExpenseTotal).setText("300");
  mainField<Edit>(totals().cashBalance).setText("-300");
  // The comment above the test ties this caption to the category breakdown being off.
  form->rzaznamylabel->setCaption("Zrušeno");

  openEdit([&](TaxBaseEntryForm& f) {
    // Only the text changes, so the amount stays 300 and the categories 100 and 200 survive, as do
    // their totals.
    f.Text->setText("jen text");
    desktop.click(*f.Upravit);
  });
  EXPECT_EQ(journal().rowTexts(0), expectedRow("1", "03.04.2024", "D-1", "jen text",
                                               {{5, "300"}, {first, "100"}, {second, "200"}}));
  EXPECT_EQ(columnTotal(first), "100");
  EXPECT_EQ(columnTotal(second), "200");

  openEdit([&](TaxBaseEntryForm& f) {
    // A changed amount, 250, clears both categories and their totals to 0.
    f.Vydaje->setText("250");
    f.hotovost->setText("250");
    desktop.click(*f.Upravit);
  });
  EXPECT_EQ(journal().rowTexts(0), expectedRow("1", "03.04.2024", "D-1", "jen text", {{5, "250"}}));
  EXPECT_EQ(columnTotal(5), "250");
  EXPECT_EQ(columnTotal(first), "0");
  EXPECT_EQ(columnTotal(second), "0");
  // The balance moves from the seeded -300 to -250.
  EXPECT_EQ(total(totals().cashBalance), "-250");
}

// A record stored with an earlier date than the records after it moves up
// when the close sorts the journal; every running balance then follows the
// journal's order.
TEST_P(EntryFormStore, AnEarlierRecordLeavesEveryRunningBalanceInJournalOrder) {
  fillRecords(2);
  // Two incomes: cash 100 on 10.01 and bank 200 on 20.01, with balances seeded to match.
  setRecord(0, {{4, "100"}}, {"100", "0", "", "0", "0", "100", "0"}, "10.01.2024");
  setRecord(1, {{4, "200"}}, {"0", "0", "", "200", "0", "100", "200"}, "20.01.2024");
  mainField<Edit>(amountColumn(4).totalField).setText("300");
  mainField<Edit>(totals().cashIncomeTotal).setText("100");
  mainField<Edit>(totals().bankIncomeTotal).setText("200");
  mainField<Edit>(totals().cashBalance).setText("100");
  mainField<Edit>(totals().bankBalance).setText("200");
  // The journal is kept sorted by date, oldest first.
  const JournalInfo& info = journalInfo(variant().journal);
  mainField<Label>(info.sortCodeField).setCaption("0");
  mainField<Label>(info.dateDirectionField).setCaption("0");

  openNew(Side::Expense, [&](TaxBaseEntryForm& f) {
    // The date is set directly so that it comes before both seeded records.
    f.datum->setText("05.01.2024");
    desktop.typeText(*f.Vydaje, "50");
    desktop.typeText(*f.categories()[0].field, "50");
    desktop.click(*f.nevyplnovatvb);
    desktop.typeText(*f.hotovost, "50");
    desktop.click(*f.Hotovov);
  });
  ASSERT_EQ(journal().rowCount(), 4);
  // The expense dated 05.01 now comes first.
  EXPECT_EQ(journal().cell(1, 0), "05.01.2024");
  EXPECT_EQ(companion().rowTexts(0), (Row{"0", "50", "", "0", "0", "-50", "0"}));
  // The balances are recomputed in the new order: cash starts at -50, then the 100 income makes
  // 50, and the bank 200 comes last.
  EXPECT_EQ(companion().rowTexts(1), (Row{"100", "0", "", "0", "0", "50", "0"}));
  EXPECT_EQ(companion().rowTexts(2), (Row{"0", "0", "", "200", "0", "50", "200"}));
  EXPECT_EQ(total(totals().cashBalance), "50");
}

TEST_P(EntryFormStore, ARefusedEditStillMarksTheDocumentModifiedAndChangesNothing) {
  fillRecords(1);
  // One cash income of 1000, paid wholly in cash.
  setRecord(0, {{4, "1000"}}, {"1000", "0", "", "0", "0", "1000", "0"});
  mainField<Edit>(amountColumn(4).totalField).setText("1000");
  const Row before = journal().rowTexts(0);
  bool stillOpen = false;
  desktop.answerNextMessage(MessageResult::Ok);
  openEdit({
      [&](TaxBaseEntryForm& f) {
        f.Prijem->setText({});
        // The amount becomes 1200 while the cash part stays 1000, so the sum check refuses the
        // edit.
        desktop.typeText(*f.Prijem, "1200");  // the cash part stays 1000
        desktop.click(*f.Upravit);
      },
      [&](TaxBaseEntryForm& f) {
        stillOpen = f.showing();
        // After the refusal the form is still open and raz reads "ANO".
        EXPECT_EQ(f.raz->caption(), "ANO");
        // zrusite leaves the edit without storing anything.
        desktop.click(*f.zrusite);
      },
  });
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].text, "Součet hodnot se nerovná");
  EXPECT_EQ(journal().rowTexts(0), before);
  EXPECT_EQ(columnTotal(4), "1000");
  // The marker is set although the row and the total are unchanged.
  EXPECT_EQ(form->konecse->caption(), "BYLA EDITACE");
}

TEST_P(EntryFormStore, StoredAndEditedRecordsHandTheirTextToThePresets) {
  std::vector<std::string> fed;
  bool setUpBeforePreparing = false;
  // The setup hook runs on each form before the stages; it records whether f.test still reads
  // "test" at that point, then captures every text fed to the presets.
  setup = [&](TaxBaseEntryForm& f) {
    setUpBeforePreparing = f.test->caption() == "test";
    f.onFeedTextPreset = [&fed](const std::string& text) { fed.push_back(text); };
  };
  const auto enter = [&](Side side, const char* text) {
    // side and text are captured by value for the callback; the other names are taken by
    // reference.
    openNew(side, [&, side, text](TaxBaseEntryForm& f) {
      desktop.typeText(*f.Text, text);
      desktop.typeText(side == Side::Income ? *f.Prijem : *f.Vydaje, "10");
      // Fills only the categories this case shows and allows: the first gets the whole 10, the
      // rest 0, so the parts add up to the amount.
      for (const TaxBaseEntryForm::Category& c : f.categories())
        if (c.field->visible() && c.field->enabled())
          desktop.typeText(*c.field, c.field == f.categories()[0].field ? "10" : "0");
      desktop.click(*f.nevyplnovatvb);
      desktop.typeText(*f.hotovost, "10");
      desktop.click(side == Side::Income ? *f.Hotovop : *f.Hotovov);
    });
  };
  enter(Side::Income, "Tržba");
  enter(Side::Expense, "Nájem");
  EXPECT_TRUE(setUpBeforePreparing);
  // The close re-sorts the journal: each record is found by its text.
  for (const char* text : {"Tržba", "Nájem"}) {
    // Selects the row whose text column holds the wanted text, since the close may have reordered
    // the records.
    for (int row = 0; row < 2; ++row)
      if (journal().cell(3, row) == text) journal().setRow(row);
    openEdit([&](TaxBaseEntryForm& f) {
      f.Text->setText("upraveno");
      desktop.click(*f.Upravit);
    });
  }
  // Every form feeds every record it stores or edits, an income edited at
  // item count 6 too.
  EXPECT_THAT(fed, ElementsAreArray({"Tržba", "Nájem", "upraveno", "upraveno"}));
  // Two records plus the spare row: the edits replace records and add none.
  EXPECT_EQ(journal().rowCount(), 3);
}

TEST_P(EntryFormStore, APresetThatCannotBeWrittenIsReportedOnceTheRecordIsStored) {
  setup = [](TaxBaseEntryForm& f) {
    // Every feed throws, as a preset file that cannot be written would.
    f.onFeedTextPreset = [](const std::string&) { throw PlatformError("Unable to write to Text-normál.dat"); };
  };
  desktop.answerNextMessage(MessageResult::Ok);
  bool closing = false;
  openNew(Side::Income, [&](TaxBaseEntryForm& f) {
    desktop.typeText(*f.Text, "Tržba");
    desktop.typeText(*f.Prijem, "100");
    for (const TaxBaseEntryForm::Category& c : f.categories())
      if (c.field->visible() && c.field->enabled()) desktop.typeText(*c.field, c.field == f.categories()[0].field ? "100" : "0");
    desktop.click(*f.nevyplnovatvh);
    desktop.typeText(*f.banka, "100");
    // closePending is read after the click, so the form is already closing when the hook's error
    // is shown.
    desktop.click(*f.Hotovop);
    closing = f.closePending();
  });
  EXPECT_TRUE(closing);
  EXPECT_TRUE(chooserClosed);
  ASSERT_EQ(desktop.messages().size(), 1u);
  // The error's own text is shown unchanged.
  EXPECT_EQ(desktop.messages()[0].text, "Unable to write to Text-normál.dat");
  // The record is stored: the box warns, it reports no error.
  EXPECT_EQ(desktop.messages()[0].caption, "Upozornění");
  EXPECT_EQ(desktop.messages()[0].icon, MessageIcon::Warning);
  EXPECT_EQ(journal().rowCount(), 2);
  // A bank income of 100: bank income and bank balance are 100, and the cash cells stay 0.
  EXPECT_EQ(companion().rowTexts(0), (Row{"0", "0", "", "100", "0", "0", "100"}));
  EXPECT_EQ(columnTotal(4), "100");
}

// One instance of every test for each case that entryFormCases returns, each named by caseName.
INSTANTIATE_TEST_SUITE_P(SevenColumnSets, EntryFormStore, ::testing::ValuesIn(entryFormCases()),
                         kvelbor::testing::caseName);

}  // namespace
}  // namespace kvelbor
