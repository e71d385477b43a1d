// The print preview and the all-records listing's preview show the journal
// as it was when the sheet was picked, whatever the main window does while
// they stay open; printing from them prints the pages shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/main/filled_journals.h"
#include "core/main/journal_switches.h"
#include "core/main/main_window_fixture.h"
#include "journal/running_balances.h"
#include "journal/window_fields.h"
#include "platform/text/decimal.h"
#include "platform/ui/edit.h"
#include "platform/ui/panel.h"
#include "printing/print_preview_window.h"
#include "listing_preview.h"
#include "reports/report_preview_window.h"

namespace kvelbor {
namespace {

using namespace platform;
using kvelbor::testing::fillJournal;
using kvelbor::testing::showColumnSet;

// Three hundred records make each report at least five pages, which the test asserts before
// turning pages.
constexpr int kRecords = 300;
constexpr ColumnSet kSet = ColumnSet::NonPayerTaxBase3;
constexpr Journal kJournal = Journal::NonPayerTaxBase;
constexpr int kStatementEntry = 5;  // the last of the five sheets and the statement

class PreviewAsPicked : public kvelbor::testing::MainWindowTest {
 protected:
  // The main window with a journal of 300 records: dates in order, document
  // numbers and texts of their own, an amount in every amount column and a
  // cash or bank movement in the companion grid; the totals and balances as
  // the window computes them.
  void open() {
    // A window from the previous case is torn down first: its posted work runs, then the modal
    // scripts are dropped so they cannot answer this case's dialogs.
    if (app) {
      app->runPosted();
      app.reset();
      desktop.clearModalScripts();
    }
    start().show();
    form->krizek->setCaption("Ne");  // no hint before the first preview
    showColumnSet(*form, kSet);
    StringGrid& grid = fillJournal(*form, kJournal, kRecords);
    const ColumnSetInfo& set = columnSetInfo(kSet);
    StringGrid& companion = this->companion();
    for (int r = 0; r < kRecords; ++r) {
      // Day 1 + r % 28 and month 1 + r / 28 keep the dates in order: r = 27 gives day 28 of month
      // 1 and r = 28 gives day 1 of month 2.
      grid.setCell(1, r, std::to_string(1 + r % 28) + "." + std::to_string(1 + r / 28) + ".2026");
      // Document numbers count down from D300 to D1, against the order of the dates.
      grid.setCell(2, r, "D" + std::to_string(kRecords - r));
      grid.setCell(3, r, "Záznam číslo " + std::to_string(r + 1));
      // Each amount is r * 7 % 1000 + column, a comma and r % 10; row 3 in column 4 gives "25,3".
      for (const AmountColumn& column : set.amountColumns)
        grid.setCell(column.column, r, std::to_string(r * 7 % 1000 + column.column) + "," + std::to_string(r % 10));
      // Every companion cell starts at "0", then the column picked by r % 4 takes the record's
      // first amount; row 5 puts it in the cash expense column.
      for (int c : {kCashIncomeColumn, kCashExpenseColumn, kBankIncomeColumn, kBankExpenseColumn})
        companion.setCell(c, r, "0");
      const int moved[] = {kCashIncomeColumn, kCashExpenseColumn, kBankIncomeColumn, kBankExpenseColumn};
      companion.setCell(moved[r % 4], r, std::string(grid.cell(set.amountColumns[0].column, r)));
    }
    // The totals are written as columnSum finds them, and each header panel gets its default
    // title.
    for (const AmountColumn& column : set.amountColumns) {
      edit(column.totalField).setText(formatAmount(columnSum(column.column)));
      dynamic_cast<Panel&>(field(std::string(column.headerPanel))).setCaption(std::string(column.defaultTitle));
    }
    // The cash and bank totals come back as field name and text pairs, written into the edits of
    // those names.
    const FieldTexts cashAndBank = recomputeCashAndBank(*journalInfo(kJournal).companion, grid, companion);
    for (const auto& [name, text] : cashAndBank) edit(name).setText(text);
  }

  StringGrid& journal() const { return kvelbor::testing::journalGrid(*form, kJournal); }
  StringGrid& companion() const {
    return dynamic_cast<StringGrid&>(field(std::string(journalInfo(kJournal).companion->grid)));
  }
  Edit& edit(std::string_view name) const { return dynamic_cast<Edit&>(field(std::string(name))); }
  Decimal columnSum(int column) const {
    Decimal sum;
    // The last grid row is left out; the store case writes its new record into that row and adds a
    // fresh one after it.
    for (int r = 0; r + 1 < journal().rowCount(); ++r) sum += parseAmount(journal().cell(column, r));
    return sum;
  }
  Date today() { return desktop.now().date; }

  // A print preview with an entry picked.
  Tsekce& sheetPreview(int entry) {
    form->commands.Nahledbutton1->click();
    Tsekce* preview = nullptr;  // the newest
    // Each click opens another preview while earlier ones stay owned by the form, so the last
    // match is the one just opened.
    for (const auto& component : form->components())
      if (auto* window = dynamic_cast<Tsekce*>(component.get())) preview = window;
    preview->ComboBox1->setItemIndex(entry);
    preview->ComboBox1Change();
    return *preview;
  }
  // Turns to every page, the last first, with the window's page buttons and
  // compares each with the whole generation.
  template <typename Window>
  void expectEveryPage(Window& window, ReportPreview& control, const ReportPages& whole) {
    const int n = whole.pageCount();
    ASSERT_EQ(control.pageCount(), n);
    const std::size_t messages = desktop.messages().size();
    // Turning order: last page, first page, forward through 2 to n - 1, then one back to n - 2;
    // for n = 6 that is 6, 1, 2, 3, 4, 5, 4.
    std::vector<std::pair<ToolButton*, int>> turns = {{window.ToolButton4, n}, {window.ToolButton1, 1}};
    for (int page = 2; page < n; ++page) turns.emplace_back(window.ToolButton3, page);
    turns.emplace_back(window.ToolButton2, n - 2);
    for (const auto& [button, page] : turns) {
      SCOPED_TRACE("page " + std::to_string(page));
      desktop.click(*button);
      EXPECT_EQ(window.stranky->caption(), std::to_string(page) + " / " + std::to_string(n));
      const ReportPage* shown = control.currentPage();
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->number, page);
      // The page shown must equal the same page of the whole generation taken at the pick.
      EXPECT_TRUE(shown->items == whole.pages[static_cast<std::size_t>(page - 1)].items);
    }
    // Any message box shown while turning counts as a failed page.
    EXPECT_EQ(desktop.messages().size(), messages);  // no page failed
  }

  // Answers the deletion question and deletes the record in `row`.
  void deleteRecord(int row) {
    // The row is selected before the command, and Yes is queued before the click that asks.
    journal().setRow(row);
    desktop.answerNextMessage(MessageResult::Yes);
    form->commands.Smazatzaznam->click();
  }
};

// True as soon as any page holds the text.
bool hasText(const ReportPages& pages, const std::string& text) {
  for (const ReportPage& page : pages.pages)
    if (page.findText(text)) return true;
  return false;
}

TEST_F(PreviewAsPicked, EveryPageCountAndTotalStaysAsPickedWhateverTheMainWindowDoes) {
  const struct {
    const char* change;
    std::function<void()> apply;
  } cases[] = {
      {"delete all",
       [this] {
         desktop.answerNextMessage(MessageResult::Yes);
         form->commands.smazatvse->click();
       }},
      {"delete some",
       [this] {
         // A hundred deletions: i divisible by 3 removes row 0, the rest row 40, so 34 come from
         // the top and 66 from the middle.
         for (int i = 0; i < 100; ++i) deleteRecord(i % 3 == 0 ? 0 : 40);
       }},
      {"edit an amount",
       [this] {
         const AmountColumn& income = columnSetInfo(kSet).amountColumns[0];
         journal().setCell(income.column, 44, "123456,78");
         companion().setCell(kCashIncomeColumn, 44, "123456,78");
         edit(income.totalField).setText(formatAmount(columnSum(income.column)));
       }},
      {"store a new record",
       [this] {
         StringGrid& grid = journal();
         // The spare last row takes the new record and a new spare row is added after it, in the
         // journal and in the companion grid alike.
         const int row = grid.rowCount() - 1;
         grid.setRowCount(row + 2);
         grid.setRowTexts(row, {"", "01.01.2026", "N1", "Nový záznam", "5000", "0", "0", "0", "0"});
         companion().setRowCount(row + 2);
         for (const AmountColumn& column : columnSetInfo(kSet).amountColumns)
           edit(column.totalField).setText(formatAmount(columnSum(column.column)));
         form->krClick();  // the stored sort places it
       }},
      {"sort", [this] { dynamic_cast<Panel&>(field("Panel3")).click(); }},
      {"switch journal",
       [this] {
         // Switching away and then to the payer set leaves the picked journal off screen.
         showColumnSet(*form, ColumnSet::NonPayerTaxBase8);
         showColumnSet(*form, ColumnSet::PayerTaxBase);
       }},
  };
  const AmountColumn& income = columnSetInfo(kSet).amountColumns[0];
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    open();
    // The expected texts are taken from the window before anything changes.
    const std::string incomeTotal = "Celkem Příjmy: " + formatAmount(columnSum(income.column));
    const std::string cashIncome = edit(journalInfo(kJournal).companion->cashIncomeTotal).text();
    Tsekce& sheet = sheetPreview(0);
    Tsekce& statement = sheetPreview(kStatementEntry);
    ReportPreviewWindow& listing = kvelbor::testing::openAllRecordsPreview(*form, kJournal);
    // Whole generations at the pick, by the same reports: pages drawn later
    // must not take what these generations prepared.
    const auto sheetWhole = sheet.QuickRep1().generate(today());
    const auto statementWhole = statement.QuickRep2().generate(today());
    const auto listingWhole = listing.QuickRep1->generate(today());
    // Five or more pages let every button in the turning order, including the middle steps, run at
    // least once.
    ASSERT_GE(sheetWhole->pageCount(), 5);
    ASSERT_GE(statementWhole->pageCount(), 5);
    ASSERT_GE(listingWhole->pageCount(), 5);
    EXPECT_TRUE(hasText(*sheetWhole, incomeTotal));
    EXPECT_TRUE(hasText(*statementWhole, incomeTotal));
    EXPECT_TRUE(hasText(*listingWhole, cashIncome));

    // The change comes after the previews and their whole generations, so only pages drawn from
    // here on can show it.
    c.apply();

    {
      SCOPED_TRACE("sheet");
      expectEveryPage(sheet, *sheet.QRPreview1, *sheetWhole);
    }
    {
      SCOPED_TRACE("statement");
      expectEveryPage(statement, *statement.QRPreview2, *statementWhole);
    }
    {
      SCOPED_TRACE("listing");
      expectEveryPage(listing, *listing.QRPreview1, *listingWhole);
    }
    // Picking again shows the journal as it is now.
    statement.ComboBox1->setItemIndex(0);
    statement.ComboBox1Change();
    const auto now = statement.QuickRep1().generate(today());
    EXPECT_EQ(statement.QRPreview1->pageCount(), now->pageCount());
    EXPECT_TRUE(statement.QRPreview1->currentPage()->items == now->pages[0].items);
  }
}

TEST_F(PreviewAsPicked, PrintingFromThePreviewPrintsThePagesShownWithTheCopiesChosen) {
  open();
  Tsekce& sheet = sheetPreview(0);
  ReportPreviewWindow& listing = kvelbor::testing::openAllRecordsPreview(*form, kJournal);
  const auto sheetWhole = sheet.QuickRep1().generate(today());
  const auto listingWhole = listing.QuickRep1->generate(today());
  // Every record is deleted after the previews were generated but before anything prints.
  desktop.answerNextMessage(MessageResult::Yes);
  form->commands.smazatvse->click();

  // Three copies are answered for the sheet and two for the listing; posted work runs after each
  // click so each job is queued before the next.
  desktop.answerPrintDialog(3);
  sheet.ToolButton11Click();
  app->runPosted();
  desktop.answerPrintDialog(2);
  desktop.click(*listing.ToolButton11);
  app->runPosted();

  ASSERT_EQ(desktop.printJobs().size(), 2u);
  const struct {
    const char* title;
    int copies;
    const ReportPages* whole;
  } expected[] = {{"Příjmy - Kvelbor 1.4", 3, sheetWhole.get()},
                  {"Výpis všech záznamů - Kvelbor 1.4", 2, listingWhole.get()}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].title);
    const auto& job = desktop.printJobs()[i];
    EXPECT_EQ(job.title, expected[i].title);
    EXPECT_EQ(job.copies, expected[i].copies);
    // Each printed page must equal the page generated at the pick, not the now empty journal.
    ASSERT_EQ(job.pages.pageCount(), expected[i].whole->pageCount());
    for (std::size_t p = 0; p < job.pages.pages.size(); ++p)
      EXPECT_TRUE(job.pages.pages[p].items == expected[i].whole->pages[p].items) << "page " << p + 1;
  }
  // The preview still shows its page.
  EXPECT_EQ(sheet.stranky->caption(), "1 / " + std::to_string(sheetWhole->pageCount()));
  EXPECT_TRUE(sheet.QRPreview1->currentPage()->items == sheetWhole->pages[0].items);
}

}  // namespace
}  // namespace kvelbor
