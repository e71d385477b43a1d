/*
 * Tests how the main window fills and totals amounts in its journals. The zero fill button, and
 * showing a journal through danChange, write "0" into the amount columns of the active journal.
 * The running-balance buttons of the two tax-base journals rebuild the cash and bank balances in a
 * companion grid and six total fields. Every test calls the fixture's start() before using form.
 * setJournalSwitches picks the active journal from the payer, item and item-count switches, and
 * the balance tests run once per kCompanions entry, reaching each control by name through field().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal_switches.h"
#include "main_window_fixture.h"

namespace kvelbor {
namespace {

using namespace platform;

using WindowAmounts = kvelbor::testing::MainWindowTest;
using kvelbor::testing::setJournalSwitches;

// Every journal holds two records and the spare row, all cells empty but one
// blank amount; the zero fill button fills the active journal's amount
// columns and nothing else.
TEST_F(WindowAmounts, ZeroFillButtonFillsTheAmountColumnsOfTheActiveJournal) {
  // Each case names the journal its switches make active and the last column the fill reaches.
  // Filling starts at column 4, so "1"/0/"3" fills columns 4 to 8 of prehled and "0"/0/"3" fills
  // columns 4 to 15 of prehledpl.
  const struct {
    const char* payer;
    int danItem;
    const char* itemCount;
    const char* journal;
    int lastAmountColumn;
  } cases[] = {
      {"1", 0, "3", "prehled", 8},     {"1", 0, "5", "prehled", 10},    {"1", 0, "8", "prehled", 13},
      {"1", 1, "3", "prehlednd", 7},   {"0", 0, "3", "prehledpl", 15}, {"0", 1, "3", "prehledpln", 14},
  };
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.payer) + "/" + std::to_string(c.danItem) + "/" + c.itemCount);
    for (StringGrid* journal : form->journals()) {
      // The expectations cover row 2 as well, so the spare row is zero filled just like the
      // records.
      journal->setRowCount(3);
      for (int row = 0; row < 3; ++row) journal->clearRow(row);
      // Column 5 of the second row holds a single space, which the fill must leave as it is in
      // every journal.
      journal->setCell(5, 1, " ");
    }
    // Column 13 is the last amount column of the "8" case, so prehled is given 14 columns before
    // the switches are set.
    form->prehled->setColCount(14);
    setJournalSwitches(*form, c.payer, c.danItem, c.itemCount);

    form->vyplnbutton->click();

    for (StringGrid* journal : form->journals()) {
      const bool active = journal->name() == c.journal;
      for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < journal->colCount(); ++col) {
          const bool filled = active && col >= 4 && col <= c.lastAmountColumn && !(col == 5 && row == 1);
          const std::string expected = col == 5 && row == 1 ? " " : filled ? "0" : "";
          EXPECT_EQ(journal->cell(col, row), expected) << journal->name() << " " << col << "," << row;
        }
      }
    }
  }
}

// Only danChange runs here, with no button click, yet both rows of prehledpln get "0" in column
// 14, its last amount column for "0"/1/"3". Column 3 lies left of the amount columns and stays
// empty.
TEST_F(WindowAmounts, ShowingAJournalZeroFillsIt) {
  start();
  form->prehledpln->setRowCount(2);
  setJournalSwitches(*form, "0", 1, "3");
  form->danChange();
  EXPECT_EQ(form->prehledpln->cell(14, 0), "0");
  EXPECT_EQ(form->prehledpln->cell(14, 1), "0");
  EXPECT_EQ(form->prehledpln->cell(3, 0), "");
}

// One record's four amounts. fill writes them to companion columns 0, 1, 3 and 4 and leaves 2, 5
// and 6 empty, because columns 5 and 6 are where the button writes the cash and bank balances.
struct Row {
  const char* cashIncome;
  const char* cashExpense;
  const char* bankIncome;
  const char* bankExpense;
};

// The button of each tax-base journal, its grids and its six totals.
struct Companion {
  const char* button;
  const char* journal;
  const char* grid;
  const char* totals[6];  // cash income, cash expense, bank income, bank expense, cash balance, bank balance
};
constexpr Companion kCompanions[] = {
    {"ph2", "prehled", "prehled2", {"p1", "v1", "p2", "v2", "zustatek1", "zustatek2"}},
    {"ph1", "prehledpl", "prehled3", {"p1pp", "v1pp", "p2pp", "v2pp", "zustatek3", "zustatek4"}},
};

// The accessors look the named controls up through field() and cast them by reference, so a name
// that refers to a control of another type throws std::bad_cast.
class RunningBalanceButtons : public kvelbor::testing::MainWindowTest,
                              public ::testing::WithParamInterface<Companion> {
 protected:
  StringGrid& journal() const { return dynamic_cast<StringGrid&>(field(GetParam().journal)); }
  StringGrid& companion() const { return dynamic_cast<StringGrid&>(field(GetParam().grid)); }
  Edit& total(int k) const { return dynamic_cast<Edit&>(field(GetParam().totals[k])); }
  Button& button() const { return dynamic_cast<Button&>(field(GetParam().button)); }

  // The records and the spare row, in both grids.
  void fill(const std::vector<Row>& rows) {
    // The extra row is the spare row. Both grids get the same count, and every companion row, the
    // spare one included, is cleared so no text from a previous case remains.
    const int count = static_cast<int>(rows.size()) + 1;
    journal().setRowCount(count);
    companion().setRowCount(count);
    for (int r = 0; r < count; ++r) companion().clearRow(r);
    for (int r = 0; r < count - 1; ++r) {
      const Row& row = rows[static_cast<std::size_t>(r)];
      companion().setRowTexts(r, {row.cashIncome, row.cashExpense, "", row.bankIncome, row.bankExpense, "", ""});
    }
  }
  // Reads every companion row including the spare one, so an expected column has one entry more
  // than there are records.
  std::vector<std::string> column(int col) const {
    std::vector<std::string> texts;
    for (int r = 0; r < companion().rowCount(); ++r) texts.emplace_back(companion().cell(col, r));
    return texts;
  }
  std::vector<std::string> totals() const {
    std::vector<std::string> texts;
    for (int k = 0; k < 6; ++k) texts.push_back(total(k).text());
    return texts;
  }
};

// In case one, cash incomes of 100 and 50 and an expense of 30 give running balances of 100, 70
// and 120, and totals of 150, 30 and a balance of 120. Case two uses decimal commas: 0,1 + 0,2 =
// 0,3, and the bank balance is 2000 − 2500,5 = −500,5.
TEST_P(RunningBalanceButtons, RebuildTheBalancesAndTheSixTotals) {
  const struct {
    std::vector<Row> rows;
    std::vector<std::string> cashBalances;
    std::vector<std::string> bankBalances;
    std::vector<std::string> totals;
  } cases[] = {
      {{{"100", "0", "0", "0"}, {"0", "30", "0", "0"}, {"50", "0", "0", "0"}},
       {"100", "70", "120", ""},
       {"0", "0", "0", ""},
       {"150", "30", "0", "0", "120", "0"}},
      {{{"0,1", "0", "2000", "0"}, {"0,2", "0", "0", "2500,5"}},
       {"0,1", "0,3", ""},
       {"2000", "-500,5", ""},
       {"0,3", "0", "2000", "2500,5", "0,3", "-500,5"}},
      // Without records every sum is zero.
      {{}, {""}, {""}, {"0", "0", "0", "0", "0", "0"}},
  };
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows.size());
    // Every total starts as "5", so the expectations show that each one is rewritten, to "0" when
    // there are no records.
    for (int k = 0; k < 6; ++k) total(k).setText("5");
    fill(c.rows);

    button().click();

    EXPECT_EQ(column(5), c.cashBalances);
    EXPECT_EQ(column(6), c.bankBalances);
    EXPECT_EQ(totals(), c.totals);
  }
}

TEST_P(RunningBalanceButtons, ACellThatIsNotANumberReachesTheErrorReportAndChangesNothing) {
  start();
  // The second record's cash income is empty. Row 0's balance preset to "old" and the totals
  // preset to "5" show that nothing is written, not even for the record before the bad one.
  fill({{"100", "0", "0", "0"}, {"", "30", "0", "0"}, {"50", "0", "0", "0"}});
  companion().setCell(5, 0, "old");
  for (int k = 0; k < 6; ++k) total(k).setText("5");

  // Queues an OK answer for the message box that the error raises.
  desktop.answerNextMessage(MessageResult::Ok);
  // Other windows run the button inside their own handlers.
  app->dispatch([&] { button().click(); });

  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].icon, MessageIcon::Error);
  EXPECT_EQ(column(5), (std::vector<std::string>{"old", "", "", ""}));
  EXPECT_EQ(column(6), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(totals(), (std::vector<std::string>(6, "5")));
}

// Each instance is named after its button: ph2 for prehled and ph1 for prehledpl.
INSTANTIATE_TEST_SUITE_P(BothTaxBaseJournals, RunningBalanceButtons, ::testing::ValuesIn(kCompanions),
                         [](const ::testing::TestParamInfo<Companion>& info) { return std::string(info.param.button); });

}  // namespace
}  // namespace kvelbor
