#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "filled_journals.h"
#include "main_window_fixture.h"
#include "platform/errors.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;
using kvelbor::testing::fillJournal;
using ::testing::IsSupersetOf;

constexpr Journal kJournals[] = {Journal::NonPayerTaxBase, Journal::NonPayerNonTax, Journal::PayerTaxBase,
                                 Journal::PayerNonTax};

// The switches that make a column set the active one.
struct Switches {
  const char* ndph;
  int dan;
  const char* pocetp;
};

class RecordDeletion : public kvelbor::testing::MainWindowTest {
 public:
  void SetUp() override { start(); }

  void activate(const Switches& s) {
    form->ndph->setCaption(s.ndph);
    form->commands.dan->setItemIndex(s.dan);
    form->pocetp->setCaption(s.pocetp);
  }

  StringGrid& grid(std::string_view name) const { return *dynamic_cast<StringGrid*>(&field(std::string(name))); }
  Edit& edit(std::string_view name) const { return *dynamic_cast<Edit*>(&field(std::string(name))); }
  StringGrid* companionOf(Journal journal) const {
    const auto& companion = journalInfo(journal).companion;
    return companion ? &grid(companion->grid) : nullptr;
  }

  // A journal of `records` records. Record r + 1 has the date 1r.01.2024 (so
  // the stored sort by date keeps their order), the text "záznam r+1" and
  // (r + 1) * 100 + c in every amount column c; the spare row holds "0" in
  // them, as the zero fill leaves it. The companion rows hold no cash or bank
  // amounts and the running balances "1r" (cash) and "2r" (bank).
  // The non-payer tax-base journal is as wide as for item count 8.
  StringGrid& fill(Journal journal, int records) {
    StringGrid& g = fillJournal(*form, journal, records);
    g.setColCount(columnSetInfo(journalInfo(journal).widestSet).columnCount);
    for (int row = 0; row <= records; ++row) {
      if (row < records) {
        g.setCell(1, row, std::to_string(10 + row) + ".01.2024");
        g.setCell(3, row, "záznam " + std::to_string(row + 1));
      }
      for (const AmountColumn& c : columnSetInfo(journalInfo(journal).widestSet).amountColumns)
        g.setCell(c.column, row, row < records ? std::to_string((row + 1) * 100 + c.column) : "0");
    }
    if (StringGrid* companion = companionOf(journal))
      for (int row = 0; row <= records; ++row)
        companion->setRowTexts(row, {"0", "0", "", "0", "0", "1" + std::to_string(row), "2" + std::to_string(row)});
    return g;
  }

  // Every journal filled with three records and the column titles of the
  // set over its columns; every column total "1000,5"; cash and bank totals
  // 1000, 300, 500, 400 and the balances 700, 100.
  void fillDocument(ColumnSet set) {
    for (Journal journal : kJournals) fill(journal, 3);
    for (const AmountColumn& c : columnSetInfo(set).amountColumns)
      dynamic_cast<Panel&>(field(std::string(c.headerPanel))).setCaption(std::string(c.defaultTitle));
    for (Edit* total : form->columnTotals()) total->setText("1000,5");
    for (const JournalInfo& j : allJournals())
      if (j.companion) {
        edit(j.companion->cashIncomeTotal).setText("1000");
        edit(j.companion->cashExpenseTotal).setText("300");
        edit(j.companion->bankIncomeTotal).setText("500");
        edit(j.companion->bankExpenseTotal).setText("400");
        edit(j.companion->cashBalance).setText("700");
        edit(j.companion->bankBalance).setText("100");
      }
  }

  std::vector<std::string> statusTexts() const {
    std::vector<std::string> texts;
    for (const StatusBar* bar : {form->stav, form->stav2})
      for (int i = 0; i < bar->panelCount(); ++i) texts.push_back(bar->panel(i).text());
    return texts;
  }
  void markStatusLine() {
    for (StatusBar* bar : {form->stav, form->stav2})
      for (int i = 0; i < bar->panelCount(); ++i) bar->panel(i).setText("-");
  }

  // The records and totals a deletion may change. (The status line is
  // written anew by the journal view whenever the command completes.)
  struct Snapshot {
    std::map<std::string, std::vector<StringGrid::RowTexts>> grids;
    std::map<std::string, std::string> fields;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot snapshot() const {
    Snapshot s;
    for (const char* name : {"prehled", "prehlednd", "prehledpl", "prehledpln", "prehled2", "prehled3",
                             "prehledcelek"}) {
      const StringGrid& g = grid(name);
      for (int row = 0; row < g.rowCount(); ++row) s.grids[name].push_back(g.rowTexts(row));
    }
    for (const Edit* total : form->columnTotals()) s.fields[total->name()] = total->text();
    for (const Edit* total : form->cashAndBankTotals()) s.fields[total->name()] = total->text();
    for (const Label* label : {form->konecse, form->cislos}) s.fields[label->name()] = label->caption();
    return s;
  }

  // The one message shown since `shownBefore` messages.
  void expectQuestion(std::size_t shownBefore, const std::string& text) const {
    ASSERT_EQ(desktop.messages().size(), shownBefore + 1);
    const auto& box = desktop.messages().back();
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.caption, "Otázka");
    EXPECT_EQ(box.icon, MessageIcon::Question);
    EXPECT_EQ(box.buttons, MessageButtons::YesNo);
  }
};

constexpr const char* kOneRecord = "Opravdu chcete smazat tento záznam ?";
constexpr const char* kAllRecords = "Opravdu chcete smazat všechny záznamy ?";

TEST_F(RecordDeletion, OneRecordLeavesWithItsAmountsInEveryColumnSet) {
  // The second of three records goes. Every total of the set loses the
  // record's amount 200 + column (1000,5 -> 800,5 - column); the status line
  // reads the new totals.
  const struct {
    Switches switches;
    ColumnSet set;
    std::vector<std::string> shown;  // among the status line panels
  } cases[] = {
      {{"1", 0, "3"}, ColumnSet::NonPayerTaxBase3,
       {"Příjmy: 796,5", "Výdaje: 795,5", "Provozní režie: 792,5", "Celkem: 1"}},
      {{"1", 0, "4"}, ColumnSet::NonPayerTaxBase4, {"Příjmy: 796,5", "Položka 1: 791,5", "Celkem: 1"}},
      {{"1", 0, "5"}, ColumnSet::NonPayerTaxBase5, {"Položka 2: 790,5", "Celkem: 1"}},
      {{"1", 0, "6"}, ColumnSet::NonPayerTaxBase6, {"Položka 3: 789,5", "Celkem: 1"}},
      {{"1", 0, "7"}, ColumnSet::NonPayerTaxBase7, {"Položka 4: 788,5", "Celkem: 1"}},
      {{"1", 0, "8"}, ColumnSet::NonPayerTaxBase8, {"Položka 4: 788,5", "Položka 5: 787,5", "Celkem: 1"}},
      {{"1", 1, "3"}, ColumnSet::NonPayerNonTax,
       {"Peněžní vklady: 796,5", "Ostatní: 793,5", "Celkem - Příjmy: 1592", "Celkem - Výdaje: 1588"}},
      {{"0", 0, "3"}, ColumnSet::PayerTaxBase, {"Příjmy: 796,5", "Provozní režie: 785,5", "Celkem: 1"}},
      // Column 8 sums into penizeppn2, column 5 into penizeppn3.
      {{"0", 1, "3"}, ColumnSet::PayerNonTax,
       {"Úvěry, půjčky: 795,5", "Osobní spotřeba: 792,5", "Nákup finan. m.: 786,5", "Celkem - Příjmy: 3180",
        "Celkem - Výdaje: 5526,5"}},
  };
  for (const auto& c : cases) {
    const ColumnSetInfo& info = columnSetInfo(c.set);
    SCOPED_TRACE(std::string(info.grid) + " with item count " + c.switches.pocetp);
    fillDocument(c.set);
    activate(c.switches);
    markStatusLine();
    form->konecse->setCaption("konecse");
    StringGrid& journal = grid(info.grid);
    journal.setRow(1);
    desktop.answerNextMessage(MessageResult::Yes);
    const std::size_t asked = desktop.messages().size();

    form->commands.Smazatzaznam->click();

    expectQuestion(asked, kOneRecord);
    // The third record moved up with its companion row; the spare row stays last, hidden.
    ASSERT_EQ(journal.rowCount(), 3);
    EXPECT_EQ(journal.cell(3, 1), "záznam 3");
    EXPECT_EQ(journal.cell(4, 1), "304");
    for (int row = 0; row < 3; ++row) EXPECT_EQ(journal.cell(0, row), std::to_string(row + 1));
    EXPECT_EQ(journal.cell(4, 2), "0");
    EXPECT_EQ(journal.rowHeight(2), 0);
    EXPECT_NE(journal.rowHeight(1), 0);
    if (StringGrid* companion = companionOf(info.journal)) {
      ASSERT_EQ(companion->rowCount(), 3);
      // The balances are recomputed from the rows that stay, which hold no
      // cash or bank amounts.
      EXPECT_EQ(companion->cell(kCashBalanceColumn, 0), "0");
      EXPECT_EQ(companion->cell(kCashBalanceColumn, 1), "0");
    }
    EXPECT_EQ(journal.row(), 1);
    EXPECT_EQ(form->cislos->caption(), "1");
    EXPECT_EQ(form->konecse->caption(), "BYLA EDITACE");
    EXPECT_EQ(form->aktual->caption(), "Aktuální záznam: 2");
    EXPECT_EQ(form->pocetz->caption(), "Počet záznamů: 2");

    // Only the totals of the set's columns change, each by its own column;
    // the item columns beyond the count, which the journal gives up as it
    // shows the count's columns, total nothing.
    std::map<std::string, std::string> expected;
    for (const Edit* total : form->columnTotals()) expected[total->name()] = "1000,5";
    for (const AmountColumn& column : info.amountColumns)
      expected[std::string(column.totalField)] = std::to_string(800 - column.column) + ",5";
    if (info.journal == Journal::NonPayerTaxBase)
      for (const AmountColumn& column : columnSetInfo(journalInfo(info.journal).widestSet).amountColumns)
        if (column.column >= info.columnCount) expected[std::string(column.totalField)] = "0";
    for (const Edit* total : form->columnTotals()) EXPECT_EQ(total->text(), expected[total->name()]) << total->name();
    EXPECT_THAT(statusTexts(), IsSupersetOf(c.shown));
    // The other journals keep their records.
    for (Journal other : kJournals)
      if (other != info.journal) {
        EXPECT_EQ(grid(journalInfo(other).grid).rowCount(), 4);
      }
  }
}

TEST_F(RecordDeletion, CashAndBankValuesLoseTheRecordsIncomeAndExpense) {
  // Before: income, expense totals and balance: cash 1000, 300, 700; bank 500, 400, 100.
  const struct {
    const char* name;
    Switches switches;
    int records;
    int row;
    StringGrid::RowTexts companionRow;  // cash income, expense, -, bank income, expense
    std::vector<std::string> six;       // cash income, expense, bank income, expense, cash, bank balance
    int lastRecord;                     // -1: none left
  } cases[] = {
      {"cash income", {"1", 0, "3"}, 3, 1, {"200", "0", "", "0", "0"}, {"800", "300", "500", "400", "500", "100"}, 1},
      {"bank expense", {"1", 0, "5"}, 3, 1, {"0", "0", "", "0", "80"}, {"1000", "300", "500", "320", "700", "180"}, 1},
      // A record that holds both sides of cash and of bank gives back both.
      {"both sides", {"0", 0, "3"}, 3, 1, {"200", "30", "", "50", "80"}, {"800", "270", "450", "320", "530", "130"}, 1},
      // The new last record takes over the balances of the one that went.
      {"the last record", {"0", 0, "3"}, 3, 2, {"0", "0,1", "", "0,3", "0"},
       {"1000", "299,9", "499,7", "400", "700,1", "99,7"}, 1},
      {"the only record", {"1", 0, "8"}, 1, 0, {"200", "30", "", "50", "80"},
       {"800", "270", "450", "320", "530", "130"}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ColumnSet set = *columnSetFor(c.switches.ndph, c.switches.dan, c.switches.pocetp);
    const JournalInfo& info = journalInfo(columnSetInfo(set).journal);
    fillDocument(set);
    fill(info.journal, c.records);
    activate(c.switches);
    StringGrid& companion = *companionOf(info.journal);
    StringGrid::RowTexts row = c.companionRow;
    row.insert(row.end(), {"11", "21"});
    companion.setRowTexts(c.row, row);
    grid(info.grid).setRow(c.row);
    desktop.answerNextMessage(MessageResult::Yes);

    form->commands.Smazatzaznam->click();

    const CompanionInfo& names = *info.companion;
    EXPECT_EQ((std::vector<std::string>{edit(names.cashIncomeTotal).text(), edit(names.cashExpenseTotal).text(),
                                        edit(names.bankIncomeTotal).text(), edit(names.bankExpenseTotal).text(),
                                        edit(names.cashBalance).text(), edit(names.bankBalance).text()}),
              c.six);
    ASSERT_EQ(companion.rowCount(), c.records);
    if (c.lastRecord >= 0) {
      // The balances are recomputed from the rows that stay, which hold no
      // cash or bank amounts.
      EXPECT_EQ(companion.cell(kCashBalanceColumn, c.lastRecord), "0");
      EXPECT_EQ(companion.cell(kBankBalanceColumn, c.lastRecord), "0");
      EXPECT_EQ(companion.cell(kCashBalanceColumn, 0), "0");
    }
    // The other tax-base journal's values stay.
    for (const JournalInfo& other : allJournals())
      if (other.companion && other.journal != info.journal) {
        EXPECT_EQ((std::vector<std::string>{edit(other.companion->cashIncomeTotal).text(),
                                            edit(other.companion->bankExpenseTotal).text(),
                                            edit(other.companion->cashBalance).text(),
                                            edit(other.companion->bankBalance).text()}),
                  (std::vector<std::string>{"1000", "400", "700", "100"}));
      }
  }
}

// The records below a deleted one move up: every running balance then
// follows the journal's order, not only the last record's.
TEST_F(RecordDeletion, EveryRunningBalanceFollowsTheRecordsThatStay) {
  for (const Switches& s : {Switches{"1", 0, "4"}, Switches{"0", 0, "3"}}) {
    const ColumnSet set = *columnSetFor(s.ndph, s.dan, s.pocetp);
    const JournalInfo& info = journalInfo(columnSetInfo(set).journal);
    SCOPED_TRACE(std::string(info.grid));
    fillDocument(set);
    fill(info.journal, 4);
    activate(s);
    // Cash incomes of 100, 200, 300 and a bank income of 400.
    StringGrid& companion = *companionOf(info.journal);
    companion.setRowTexts(0, {"100", "0", "", "0", "0", "100", "0"});
    companion.setRowTexts(1, {"200", "0", "", "0", "0", "300", "0"});
    companion.setRowTexts(2, {"300", "0", "", "0", "0", "600", "0"});
    companion.setRowTexts(3, {"0", "0", "", "400", "0", "600", "400"});
    grid(info.grid).setRow(1);
    desktop.answerNextMessage(MessageResult::Yes);

    form->commands.Smazatzaznam->click();

    ASSERT_EQ(grid(info.grid).rowCount(), 4);
    EXPECT_EQ(companion.rowTexts(0), (StringGrid::RowTexts{"100", "0", "", "0", "0", "100", "0"}));
    EXPECT_EQ(companion.rowTexts(1), (StringGrid::RowTexts{"300", "0", "", "0", "0", "400", "0"}));
    EXPECT_EQ(companion.rowTexts(2), (StringGrid::RowTexts{"0", "0", "", "400", "0", "400", "400"}));
  }
}

TEST_F(RecordDeletion, TheNextRecordOrTheLastOneIsSelected) {
  const struct {
    Switches switches;
    int records;
    int row;
    int selected;
    const char* current;
  } cases[] = {
      {{"1", 1, "3"}, 3, 0, 0, "Aktuální záznam: 1"},
      {{"0", 1, "3"}, 3, 2, 1, "Aktuální záznam: 2"},
      {{"0", 0, "3"}, 2, 1, 0, "Aktuální záznam: 1"},
      {{"1", 0, "4"}, 1, 0, 0, "Aktuální záznam: "},
  };
  for (const auto& c : cases) {
    const ColumnSet set = *columnSetFor(c.switches.ndph, c.switches.dan, c.switches.pocetp);
    const ColumnSetInfo& info = columnSetInfo(set);
    SCOPED_TRACE(std::string(info.grid) + ": row " + std::to_string(c.row) + " of " + std::to_string(c.records));
    fillDocument(set);
    StringGrid& journal = fill(info.journal, c.records);
    activate(c.switches);
    journal.setRow(c.row);
    if (StringGrid* companion = companionOf(info.journal)) companion->setRow(c.row);
    desktop.answerNextMessage(MessageResult::Yes);

    form->commands.Smazatzaznam->click();

    EXPECT_EQ(journal.rowCount(), c.records);
    EXPECT_EQ(journal.row(), c.selected);
    if (StringGrid* companion = companionOf(info.journal)) {
      EXPECT_EQ(companion->row(), c.selected);
    }
    // The commands on one record wait for the next click on a record.
    EXPECT_FALSE(form->commands.Smazatzaznam->enabled());
    EXPECT_EQ(form->commands.smazatvse->enabled(), c.records > 1);
    EXPECT_EQ(form->aktual->caption(), c.current);
  }
}

TEST_F(RecordDeletion, EachPlaceOfTheCommandsAsksAndNoChangesNothing) {
  const ColumnSet set = ColumnSet::PayerTaxBase;
  const struct {
    const char* place;
    std::function<void(MainWindowCommands&)> run;
    const char* question;
    MessageResult answer;
    int rowsAfter;
  } cases[] = {
      {"menu item", [](MainWindowCommands& c) { c.Smazatzaznam->click(); }, kOneRecord, MessageResult::No, 4},
      {"tool button", [](MainWindowCommands& c) { c.smazatzaznam1->click(); }, kOneRecord, MessageResult::Yes, 3},
      {"pop-up item", [](MainWindowCommands& c) { c.popsmazat->click(); }, kOneRecord, MessageResult::Yes, 3},
      {"all, menu item", [](MainWindowCommands& c) { c.smazatvse->click(); }, kAllRecords, MessageResult::No, 4},
      {"all, tool button", [](MainWindowCommands& c) { c.smazatvse1->click(); }, kAllRecords, MessageResult::Yes,
       1},
      {"all, pop-up item", [](MainWindowCommands& c) { c.popsmazatvse->click(); }, kAllRecords,
       MessageResult::Yes, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    fillDocument(set);
    activate({"0", 0, "3"});
    form->konecse->setCaption("konecse");
    form->cislos->setCaption("číslo");
    markStatusLine();
    grid("prehledpl").setRow(1);
    // All commands on, as a whole-window enable leaves them.
    form->povolitbClick();
    form->pocetz->setCaption("-");
    desktop.answerNextMessage(c.answer);
    const std::size_t shown = desktop.messages().size();
    const Snapshot before = snapshot();

    c.run(form->commands);

    expectQuestion(shown, c.question);
    const bool oneRecord = std::string(c.question) == kOneRecord;
    EXPECT_EQ(grid("prehledpl").rowCount(), c.rowsAfter);
    if (c.answer == MessageResult::No) {
      EXPECT_TRUE(snapshot() == before);
      // The command enabling runs all the same: the commands on one record
      // wait for a click again.
      EXPECT_FALSE(form->commands.smazatzaznam1->enabled());
    } else {
      EXPECT_EQ(form->konecse->caption(), "BYLA EDITACE");
    }
    // "Smazat záznam" refreshes the info strip whatever the answer.
    if (oneRecord) {
      EXPECT_EQ(form->pocetz->caption(), "Počet záznamů: " + std::to_string(c.rowsAfter - 1));
    }
  }
}

TEST_F(RecordDeletion, AllRecordsLeaveTheActiveJournalOnly) {
  const struct {
    Switches switches;
    Journal journal;
  } cases[] = {
      // Every column total of the journal goes to "0", whatever its item count.
      {{"1", 0, "3"}, Journal::NonPayerTaxBase},
      {{"1", 1, "3"}, Journal::NonPayerNonTax},
      {{"0", 0, "3"}, Journal::PayerTaxBase},
      {{"0", 1, "3"}, Journal::PayerNonTax},
  };
  for (const auto& c : cases) {
    const JournalInfo& info = journalInfo(c.journal);
    SCOPED_TRACE(std::string(info.grid));
    fillDocument(info.widestSet);
    grid("prehledcelek").setRowCount(5);
    grid("prehledcelek").setCell(0, 0, "x");
    activate(c.switches);
    markStatusLine();
    form->konecse->setCaption("konecse");
    desktop.answerNextMessage(MessageResult::Yes);

    form->commands.smazatvse->click();

    const StringGrid& journal = grid(info.grid);
    // Only the spare row is left, with "0" in its amount cells from the zero
    // fill of the journal view. Re-applying the stored sort renumbers it,
    // except in the non-payer tax-base journal, which is not sorted while empty.
    ASSERT_EQ(journal.rowCount(), 1);
    EXPECT_EQ(journal.cell(0, 0), c.journal == Journal::NonPayerTaxBase ? "" : "1");
    for (int col = 1; col < journal.colCount(); ++col)
      EXPECT_EQ(journal.cell(col, 0), col < 4 ? "" : "0") << col;
    EXPECT_EQ(journal.rowHeight(0), 0);
    if (StringGrid* companion = companionOf(c.journal)) {
      ASSERT_EQ(companion->rowCount(), 1);
      EXPECT_EQ(companion->rowTexts(0), StringGrid::RowTexts(kCompanionColumnCount, ""));
    }
    EXPECT_EQ(grid("prehledcelek").rowCount(), c.journal == Journal::NonPayerTaxBase ? 1 : 5);
    for (Journal other : kJournals)
      if (other != c.journal) {
        EXPECT_EQ(grid(journalInfo(other).grid).rowCount(), 4);
      }

    std::map<std::string, std::string> zero;
    for (const AmountColumn& column : columnSetInfo(info.widestSet).amountColumns)
      zero[std::string(column.totalField)] = "0";
    if (info.companion)
      for (std::string_view name : {info.companion->cashIncomeTotal, info.companion->cashExpenseTotal,
                                    info.companion->bankIncomeTotal, info.companion->bankExpenseTotal,
                                    info.companion->cashBalance, info.companion->bankBalance})
        zero[std::string(name)] = "0";
    for (const Edit* total : form->columnTotals())
      EXPECT_EQ(total->text(), zero.contains(total->name()) ? "0" : "1000,5") << total->name();
    for (const Edit* value : form->cashAndBankTotals())
      EXPECT_EQ(value->text() == "0", zero.contains(value->name())) << value->name();
    EXPECT_EQ(statusTexts(), std::vector<std::string>(15, ""));
    EXPECT_EQ(form->konecse->caption(), "BYLA EDITACE");
    EXPECT_FALSE(form->commands.smazatvse->enabled());
  }
}

TEST_F(RecordDeletion, AnAmountThatIsNotANumberStopsTheDeletionBeforeAnythingChanges) {
  const struct {
    const char* name;
    Switches switches;
    std::function<void(RecordDeletion&)> spoil;  // row 1 is deleted
    const char* error;                            // nullptr: nothing to delete, no error
  } cases[] = {
      {"an empty amount cell", {"1", 0, "3"}, [](RecordDeletion& t) { t.grid("prehled").setCell(6, 1, ""); },
       "\"\" není platné číslo."},
      {"a blank in the last amount column", {"0", 1, "3"},
       [](RecordDeletion& t) { t.grid("prehledpln").setCell(14, 1, " "); }, "\" \" není platné číslo."},
      {"a column total", {"1", 0, "8"}, [](RecordDeletion& t) { t.edit("penizep5").setText("abc"); },
       "\"abc\" není platné číslo."},
      {"a cash expense cell", {"0", 0, "3"},
       [](RecordDeletion& t) { t.grid("prehled3").setCell(kCashExpenseColumn, 1, "1.5"); },
       "\"1.5\" není platné číslo."},
      {"a missing companion row", {"1", 0, "3"}, [](RecordDeletion& t) { t.grid("prehled2").setRowCount(1); },
       "\"\" není platné číslo."},
      {"the bank balance", {"0", 0, "3"}, [](RecordDeletion& t) { t.edit("zustatek4").setText("x"); },
       "\"x\" není platné číslo."},
      {"no record in the journal", {"1", 1, "3"}, [](RecordDeletion& t) { t.fill(Journal::NonPayerNonTax, 0); },
       nullptr},
      {"an item count out of range", {"1", 0, "9"}, [](RecordDeletion&) {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Journal> journal = journalFor(c.switches.ndph, c.switches.dan);
    fillDocument(journalInfo(*journal).widestSet);
    activate(c.switches);
    markStatusLine();
    form->konecse->setCaption("konecse");
    grid(journalInfo(*journal).grid).setRow(1);
    c.spoil(*this);
    const std::size_t shown = desktop.messages().size();
    const Snapshot before = snapshot();
    const std::vector<std::string> statusBefore = statusTexts();

    if (c.error) {
      try {
        form->commands.Smazatzaznam->click();
        ADD_FAILURE() << "no conversion error";
      } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), c.error);
      }
      EXPECT_EQ(statusTexts(), statusBefore);
    } else {
      form->commands.Smazatzaznam->click();
    }
    // No question is asked of a record that cannot be deleted.
    EXPECT_EQ(desktop.messages().size(), shown);
    EXPECT_TRUE(snapshot() == before);
  }
}

}  // namespace
}  // namespace kvelbor
