/*
 * Checks the "Přehled Kč za určité období" window for each column set. The fixture fills the set's
 * journal with three dated records and opens the overview from its menu item, with scripted steps
 * queued beforehand. The steps pick a month in ComboBox1 and compare the summed captions and
 * values, the red bold marking of the totals, the enabling of "Náhled" and "Tisk", the focus, the
 * preview page windows and the print jobs. Other tests cover the warnings for a month without
 * records and for a non-numeric amount, and the switch settings that open no overview at all.
 */
#include "reports/period_overview_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/main/journal_switches.h"
#include "core/main/main_window_fixture.h"
#include "journal/window_fields.h"
#include "platform/ui/events.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {
namespace {

using namespace platform;
using Rows = std::vector<std::string>;

// Concatenates two row lists; a is taken by value, so the caller's list is left untouched.
Rows operator+(Rows a, const Rows& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The texts of the page's run in one column, top to bottom.
Rows pageColumn(const ReportPage& page, double left) {
  // A run belongs to the column when its left edge lies within 1e-9 of the given position; runs
  // keep the order page.texts() gives them.
  Rows texts;
  for (const TextRun* run : page.texts())
    if (std::abs(run->rect.left - left) < 1e-9) texts.push_back(run->text);
  return texts;
}

class PeriodOverviewTest : public kvelbor::testing::MainWindowTest {
 protected:
  // The main window showing the journal of the set, whose amount column c
  // holds c in a record of 15.03.2003 and 0,25 in one of 20.03.2004 (the
  // March sum of column c is "c,25"), and 1000 in a record of 05.04.2003.
  StringGrid& startWith(ColumnSet set) {
    // The grid gets four rows, the three records plus the spare row. The two March records are in
    // different years, so a March sum of "c,25" shows that the overview groups records by month
    // alone. For example, column 4 gives 4 + 0,25 = "4,25".
    start();
    form->show();
    kvelbor::testing::showColumnSet(*form, set);
    const ColumnSetInfo& info = columnSetInfo(set);
    StringGrid& grid = namedComponent<StringGrid>(*form, info.grid);
    const char* dates[] = {"15.03.2003", "20.03.2004", "05.04.2003"};
    grid.setRowCount(4);
    for (int row = 0; row < 3; ++row) {
      grid.setCell(0, row, std::to_string(row + 1));
      grid.setCell(1, row, dates[row]);
    }
    for (const AmountColumn& column : info.amountColumns) {
      grid.setCell(column.column, 0, std::to_string(column.column));
      grid.setCell(column.column, 1, "0,25");
      grid.setCell(column.column, 2, "1000");
    }
    form->zakazClick();
    return grid;
  }

  // Runs "Přehled Kč za určité období" from its menu item with these steps
  // in the overview; the last one must close it.
  void runOverview(std::vector<std::function<void(PeriodOverviewForm&)>> steps) {
    // Registered before the menu pick for the same modal reason as in the other window tests.
    desktop.onModal<PeriodOverviewForm>(std::move(steps));
    desktop.pick(*form->commands.prehledkc1);
  }

  void pickMonth(PeriodOverviewForm& overview, int month) {
    // The list is indexed from 0, so month 3 picks item 2.
    desktop.input(*overview.ComboBox1, [&] { overview.ComboBox1->userPick(month - 1); });
  }

  // Each row as "caption|value", "|*" added for a red bold result.
  static Rows describe(const PeriodOverviewForm& overview) {
    // A result is red exactly when it is bold; the check runs for every panel, so a mismatch fails
    // the test wherever describe is used.
    Rows rows;
    for (std::size_t i = 0; i < overview.resultPanels.size(); ++i) {
      const Font& font = overview.resultPanels[i]->font();
      EXPECT_EQ(font.bold(), font.color() == clRed) << overview.resultPanels[i]->name();
      rows.push_back(overview.captionLabels[i]->caption() + "|" + overview.resultPanels[i]->caption() +
                     (font.bold() ? "|*" : ""));
    }
    return rows;
  }
};

// Main non-payer rows: the values are the column indexes 4 to 8 plus the March "0,25".
const Rows kNonPayerMain = {"Příjmy:|4,25", "Výdaje:|5,25", "Materiál:|6,25", "S. + Z. pojištění:|7,25",
                            "Provozní režie:|8,25"};
const Rows kItems = {"Položka 1:|9,25", "Položka 2:|10,25", "Položka 3:|11,25", "Položka 4:|12,25", "Položka 5:|13,25"};
// Takes the first count item rows, with values from columns 9 upward.
Rows items(std::size_t count) { return Rows(kItems.begin(), kItems.begin() + static_cast<long>(count)); }
const Rows kPayerColumns = {
    "Příjmy:|4,25",        "Výdaje:|5,25", "Prodej zboží:|6,25", "Výrobky, služby:|7,25", "Ostatní:|8,25",
    "Materiál:|9,25",      "Zboží:|10,25", "Mzdy:|11,25",        "Srážky z mezd:|12,25",  "S. + Z. pojištění:|13,25",
    "S. + Z. p. p.:|14,25"};

// Whether the overview is of the variant's window class W.
template <typename W>
bool is(const PeriodOverviewForm& overview) {
  // Used through function pointers in the case table to check the window class that was made for
  // each set.
  return dynamic_cast<const W*>(&overview) != nullptr;
}

// For the tax-base sets, "Celkem" is income minus expenses, 4,25 - 5,25 = -1. Each extra item row
// adds 24 to the window height, from 219 up to 339.
TEST_F(PeriodOverviewTest, EveryColumnSetSumsAMonthAndPreviewsAndPrintsItsPage) {
  const struct {
    ColumnSet set;
    bool (*isClass)(const PeriodOverviewForm&);
    int height;
    const char* page;
    Rows rows;
  } cases[] = {
      {ColumnSet::NonPayerTaxBase3, &is<Tobdobibez>, 219, "Tkczaobdobi", kNonPayerMain + Rows{"Celkem:|-1|*"}},
      {ColumnSet::NonPayerTaxBase4, &is<Tobdobi1>, 243, "Tkczaobdobi1p",
       kNonPayerMain + items(1) + Rows{"Celkem:|-1|*"}},
      {ColumnSet::NonPayerTaxBase5, &is<Tobdobi2>, 267, "Tkczaobdobi2p",
       kNonPayerMain + items(2) + Rows{"Celkem:|-1|*"}},
      {ColumnSet::NonPayerTaxBase6, &is<Tobdobi3>, 291, "Tkczaobdobi3p",
       kNonPayerMain + items(3) + Rows{"Celkem:|-1|*"}},
      {ColumnSet::NonPayerTaxBase7, &is<Tobdobi4>, 315, "Tkczaobdobi4p",
       kNonPayerMain + items(4) + Rows{"Celkem:|-1|*"}},
      {ColumnSet::NonPayerTaxBase8, &is<Tobdobi5>, 339, "Tkczaobdobi5p",
       kNonPayerMain + items(5) + Rows{"Celkem:|-1|*"}},
      {ColumnSet::NonPayerNonTax,
       &is<Tobdobibez>,
       219,
       "Tkczaobdobi",
       {"Peněžní vklady:|4,25", "Ostatní:|5,25", "Osobní spotřeba:|6,25", "Ostatní:|7,25", "Celkem - Příjmy:|9,5|*",
        "Celkem - Výdaje:|13,5|*"}},
      {ColumnSet::PayerTaxBase, &is<Tobdobipon>, 387, "Tkczaobdobipon",
       kPayerColumns + Rows{"Provozní režie:|15,25", "Celkem:|-1|*"}},
      {ColumnSet::PayerNonTax,
       &is<Tobdobipon>,
       387,
       "Tkczaobdobipon",
       {"Peněžní vklady:|4,25", "Úvěry, půjčky:|5,25", "DPH:|6,25", "Peněžní dary:|7,25", "Osobní spotřeba:|8,25",
        "Daň z příjmu:|9,25", "Úvěry, půjčky:|10,25", "DPH:|11,25", "Peněžní dary:|12,25", "Nákup majetku:|13,25",
        "Nákup finan. m.:|14,25", "Celkem - Příjmy:|23|*", "Celkem - Výdaje:|78,75|*"}},
  };
  // For the non-tax sets the totals add the columns instead. Non-payer: 4,25 + 5,25 = 9,5 and 6,25
  // + 7,25 = 13,5. Payer: 4,25 through 7,25 give 23, and 8,25 through 14,25 give 78,75.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page + std::string(" ") + std::to_string(static_cast<int>(c.set)));
    startWith(c.set);
    // Before a month is picked, each row shows its caption with an empty value; the totals keep
    // "|*" because describe still sees their bold red font.
    Rows empty;
    for (const std::string& row : c.rows)
      empty.push_back(row.substr(0, row.find('|')) + "|" + (row.ends_with("|*") ? "|*" : ""));
    // The job count before this case, so a single new print job can be told apart from earlier
    // cases' jobs.
    const std::size_t jobs = desktop.printJobs().size();
    runOverview({[&](PeriodOverviewForm& overview) {
      EXPECT_TRUE(c.isClass(overview));
      EXPECT_EQ(overview.columnSet(), c.set);
      EXPECT_EQ(overview.caption(), "Přehled Kč za určité období");
      EXPECT_EQ(overview.clientWidth(), 284);
      EXPECT_EQ(overview.clientHeight(), c.height);
      // No month is selected when the window opens, so both output buttons start disabled.
      EXPECT_EQ(overview.ComboBox1->itemIndex(), -1);
      EXPECT_FALSE(overview.Button1->enabled());
      EXPECT_FALSE(overview.Button2->enabled());
      EXPECT_EQ(describe(overview), empty);

      pickMonth(overview, 3);
      EXPECT_EQ(describe(overview), c.rows);
      EXPECT_EQ(overview.mesic->caption(), "3");
      EXPECT_EQ(overview.nazevmesice->caption(), "Březen");
      EXPECT_TRUE(overview.Button1->enabled());
      EXPECT_TRUE(overview.Button2->enabled());
      EXPECT_EQ(overview.activeControl(), overview.Button3);  // the buttons were disabled when it moved

      // The page shows the rows as the overview shows them.
      desktop.click(*overview.Button1);
      // The page window's component name is its class name without the leading "T".
      auto* page = dynamic_cast<PeriodOverviewPage*>(overview.findComponent(std::string(c.page).substr(1)));
      ASSERT_NE(page, nullptr);
      EXPECT_TRUE(page->showing());
      EXPECT_EQ(page->caption(), "Přehled kč za měsíc Březen");
      const ReportPage* shown = page->QRPreview1->currentPage();
      ASSERT_NE(shown, nullptr);
      // Splits each expected row into the caption and the text between the first and second "|",
      // dropping the "*" marker.
      Rows captions, values;
      for (const std::string& row : c.rows) {
        captions.push_back(row.substr(0, row.find('|')));
        const std::size_t bar = row.find('|');
        values.push_back(row.substr(bar + 1, row.find('|', bar + 1) - bar - 1));
      }
      // The page positions include the 10 of the page margin on top of each column's left offset.
      EXPECT_EQ(pageColumn(*shown, 10 + kPeriodCaptionLeft), captions);
      EXPECT_EQ(pageColumn(*shown, 10 + kPeriodValueLeft), values);
      EXPECT_NE(shown->findText("Březen"), nullptr);

      // "Tisk" prints the same page directly, the chosen copies once.
      desktop.answerPrintDialog(2);
      desktop.click(*overview.Button2);
      // "Tisk" adds exactly one job and prints the page without opening a preview.
      ASSERT_EQ(desktop.printJobs().size(), jobs + 1);
      const ScriptedDesktop::PrintRecord& job = desktop.printJobs().back();
      EXPECT_EQ(job.title, "Přehled kč za měsíc Březen - Kvelbor 1.4");
      EXPECT_EQ(job.copies, 2);
      ASSERT_EQ(job.pages.pageCount(), 1);
      EXPECT_EQ(pageColumn(job.pages.pages[0], 10 + kPeriodValueLeft), values);

      // Button3 closes the overview, the last step runOverview requires.
      desktop.click(*overview.Button3);
    }});
    EXPECT_EQ(desktop.modalForms().back().caption, "Přehled Kč za určité období");
    // Destroying the application and dropping any unused scripts lets the next case start afresh
    // through startWith.
    app.reset();
    desktop.clearModalScripts();
  }
}

// May (Květen) has no record in the fixture's journal.
TEST_F(PeriodOverviewTest, AMonthWithoutRecordsShowsTheMessageAndLeavesNothingToPrint) {
  startWith(ColumnSet::NonPayerTaxBase3);
  // The warning box is modal inside the month pick, so its answer is queued first.
  desktop.answerNextMessage(MessageResult::Ok);
  runOverview({[&](PeriodOverviewForm& overview) {
    pickMonth(overview, 3);
    ASSERT_TRUE(overview.Button1->enabled());
    // The focus leaves the month list before the month is summed: now the
    // first enabled button is "Náhled".
    pickMonth(overview, 5);
    EXPECT_EQ(overview.activeControl(), overview.Button1);
    ASSERT_EQ(desktop.messages().size(), 1u);
    // The message names the month that was picked.
    EXPECT_EQ(desktop.messages()[0].text, "Za měsíc Květen nebyly nalezeny žádné záznamy");
    EXPECT_EQ(desktop.messages()[0].caption, "Upozornění");
    EXPECT_EQ(desktop.messages()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(overview.chyba->caption(), "Za měsíc Květen nebyly nalezeny žádné záznamy");
    // The result panels are emptied, so nothing from the previous March sum remains on screen.
    for (const Panel* panel : overview.resultPanels) EXPECT_EQ(panel->caption(), "") << panel->name();
    EXPECT_FALSE(overview.Button1->enabled());
    EXPECT_FALSE(overview.Button2->enabled());
    desktop.pressKey(overview, vk::Escape);
  }});
  EXPECT_TRUE(desktop.printJobs().empty());
}

TEST_F(PeriodOverviewTest, AnAmountThatIsNoNumberIsReportedAndLeavesNothingToPrint) {
  StringGrid& journal = startWith(ColumnSet::NonPayerTaxBase3);
  // Column 6 of the 20.03.2004 record is one of the amounts that enter the March sum.
  journal.setCell(6, 1, "12a");
  desktop.answerNextMessage(MessageResult::Ok);
  runOverview({[&](PeriodOverviewForm& overview) {
    // April is summed first to show that the buttons are enabled before the failing month disables
    // them.
    pickMonth(overview, 4);  // April holds numbers only
    ASSERT_TRUE(overview.Button2->enabled());
    pickMonth(overview, 3);
    ASSERT_EQ(desktop.messages().size(), 1u);
    // The message quotes the text that could not be read as a number.
    EXPECT_NE(desktop.messages()[0].text.find("12a"), std::string::npos);
    for (const Panel* panel : overview.resultPanels) EXPECT_EQ(panel->caption(), "") << panel->name();
    EXPECT_FALSE(overview.Button1->enabled());
    EXPECT_FALSE(overview.Button2->enabled());
    // Closes through the window's close box rather than Escape or a button.
    desktop.closeBox(overview);
  }});
}

TEST_F(PeriodOverviewTest, PreviewPagesBelongToTheOverviewAndPrintTheirOwnMonth) {
  StringGrid& journal = startWith(ColumnSet::PayerTaxBase);
  // The 1000 record now falls in February, so February's sum is that record alone.
  journal.setCell(1, 2, "28.02.2003");  // the April record moves to February
  // Weak pointers to the two pages' documents show later whether closing the overview released
  // them.
  std::weak_ptr<const ReportDocument> marchPages, februaryPages;
  // Closing runs the main window's command enabling.
  form->commands.Hledatbutton1->setEnabled(false);
  runOverview({[&](PeriodOverviewForm& overview) {
    pickMonth(overview, 3);
    desktop.click(*overview.Button1);
    pickMonth(overview, 2);
    EXPECT_EQ(overview.resultPanels[0]->caption(), "1000");
    desktop.click(*overview.Button1);

    std::vector<PeriodOverviewPage*> pages;
    // Each click on "Náhled" made its own page window, in creation order: March first, then
    // February.
    for (const auto& owned : overview.components())
      if (auto* page = dynamic_cast<PeriodOverviewPage*>(owned.get())) pages.push_back(page);
    ASSERT_EQ(pages.size(), 2u);
    // Both enrol among the windows that show records, which the lock closes.
    EXPECT_EQ(form->recordWindows().openCount(), 2u);
    EXPECT_EQ(pages[0]->caption(), "Přehled kč za měsíc Březen");
    EXPECT_EQ(pages[1]->caption(), "Přehled kč za měsíc Únor");
    EXPECT_NE(pages[0]->QRPreview1->currentPage()->findText("Březen"), nullptr);
    EXPECT_NE(pages[1]->QRPreview1->currentPage()->findText("Únor"), nullptr);
    // Kept only as weak pointers, so they do not keep the documents alive.
    marchPages = pages[0]->QRPreview1->pages();
    februaryPages = pages[1]->QRPreview1->pages();

    // The March page prints under its own month, with the copies chosen.
    desktop.answerPrintDialog(4);
    desktop.click(*pages[0]->ToolButton11);
    ASSERT_EQ(desktop.printJobs().size(), 1u);
    EXPECT_EQ(desktop.printJobs()[0].title, "Přehled kč za měsíc Březen - Kvelbor 1.4");
    EXPECT_EQ(desktop.printJobs()[0].copies, 4);
    EXPECT_NE(desktop.printJobs()[0].pages.pages.at(0).findText("Březen"), nullptr);

    // A cancelled "Tisk" prints nothing and leaves no page behind; a failed
    // one says so and leaves none either.
    const std::size_t windows = app->components().size();
    desktop.cancelPrintDialog();
    desktop.click(*overview.Button2);
    desktop.answerPrintDialog(1);
    // The failure is scripted for the next job, and its error box is answered beforehand.
    desktop.failNextPrintJob("Tiskárna neodpovídá.");
    desktop.answerNextMessage(MessageResult::Ok);
    desktop.click(*overview.Button2);
    // Neither attempt added a job, and only the failure produced a message.
    EXPECT_EQ(desktop.printJobs().size(), 1u);
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].caption, "Chyba");
    EXPECT_EQ(app->components().size(), windows);

    desktop.click(*overview.Button3);
  }});
  // Closing the overview took its pages with it.
  EXPECT_TRUE(marchPages.expired());
  EXPECT_TRUE(februaryPages.expired());
  EXPECT_EQ(form->recordWindows().openCount(), 0u);
  EXPECT_TRUE(form->commands.Hledatbutton1->enabled());
}

TEST_F(PeriodOverviewTest, SwitchesThatChooseNoColumnSetOpenNothing) {
  startWith(ColumnSet::NonPayerTaxBase3);
  // No overview is scripted yet: one that opened would fail the test.
  for (const char* itemCount : {"2", "9", ""}) {
    form->pocetp->setCaption(itemCount);
    form->prehledkc1Click();
  }
  form->ndph->setCaption("1");
  form->pocetp->setCaption("3");
  // With no tax mode chosen, no column set is picked either.
  form->commands.dan->setItemIndex(-1);
  form->prehledkc1Click();

  // The tool button and Ctrl+K run the same command as the menu item.
  form->commands.dan->setItemIndex(0);
  int opened = 0;
  runOverview({[&](PeriodOverviewForm& overview) {
    ++opened;
    EXPECT_EQ(overview.columnSet(), ColumnSet::NonPayerTaxBase3);
    desktop.click(*overview.Button3);
  }});
  desktop.click(*form->commands.prehledkc2);
  desktop.pressKey(*form, 'K', ssCtrl);
  // Three openings are counted: the menu pick inside runOverview, the tool button and Ctrl+K.
  EXPECT_EQ(opened, 3);
}

}  // namespace
}  // namespace kvelbor
