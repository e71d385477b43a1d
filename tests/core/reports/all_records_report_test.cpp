#include "reports/all_records_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "journal/running_balances.h"
#include "platform/text/dates.h"
#include "platform/text/decimal.h"
#include "platform/ui/application.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/scripted_desktop.h"

namespace kvelbor {
namespace {

using namespace platform;
using Texts = std::vector<std::string>;

constexpr int kRecords = 200;

// The texts of a page whose run starts at the left edge of a listing column
// (page x = margin + column left), top to bottom, each with its top.
std::vector<std::pair<double, std::string>> columnTexts(const ReportPage& page, int column) {
  std::vector<std::pair<double, std::string>> texts;
  const double left = kListingMarginSide + kListingColumnLefts[static_cast<std::size_t>(column)];
  for (const TextRun* run : page.texts())
    if (std::abs(run->rect.left - left) < 1e-6 && run->font.name() == "Times New Roman")
      texts.emplace_back(run->rect.top, run->text);
  return texts;
}

class AllRecordsReportTest : public ::testing::Test {
 protected:
  ScriptedDesktop desktop;
  Application app{desktop};
  Form& dialog = app.createForm<Form>("dialog");

  StringGrid journal;
  StringGrid companion;
  // Sums and running balances worked out here, amount by amount.
  std::array<Decimal, 4> sums{};                 // cash income, cash expense, bank income, bank expense
  std::vector<std::array<Decimal, 2>> balances;  // cash, bank after each record
  AllRecordsPrint print;

  // 200 records of the non-payer tax-base journal, each with one movement
  // in turn: cash income, cash expense, bank income, bank expense, and
  // every fifth record split between cash and bank income.
  void SetUp() override {
    dialog.show();
    journal.setColCount(9);
    journal.setRowCount(kRecords + 1);
    companion.setColCount(kCompanionColumnCount);
    companion.setRowCount(kRecords + 1);
    Decimal cash, bank;
    for (int r = 0; r < kRecords; ++r) {
      journal.setCell(0, r, std::to_string(r + 1));
      journal.setCell(1, r, "15.01.2005");
      std::array<std::string, 4> amounts = {"0", "0", "0", "0"};
      amounts[static_cast<std::size_t>(r % 4)] = std::to_string(r * 7 + 1) + "," + std::to_string(r % 10) + "5";
      if (r % 5 == 0) amounts[2] = "0,1";
      const int columns[] = {kCashIncomeColumn, kCashExpenseColumn, kBankIncomeColumn, kBankExpenseColumn};
      for (std::size_t i = 0; i < 4; ++i) {
        companion.setCell(columns[i], r, amounts[i]);
        sums[i] += parseAmount(amounts[i]);
      }
      cash += parseAmount(amounts[0]) - parseAmount(amounts[1]);
      bank += parseAmount(amounts[2]) - parseAmount(amounts[3]);
      balances.push_back({cash, bank});
    }
    // As the listing chooser has the main window do it: the running
    // balances and the totals, then the listing.
    const CompanionInfo& names = *journalInfo(Journal::NonPayerTaxBase).companion;
    const FieldTexts totals = recomputeCashAndBank(names, journal, companion);
    print.titles = {"Příjmy", "Výdaje"};
    const AllRecordsLines lines =
        allRecordsLines(journal, companion, cashBankTotals(Journal::NonPayerTaxBase, fieldReader(totals)));
    print.lines = lines;
  }

  AllRecordsPage& preview() {
    return openReportPreview<AllRecordsPage>(
        dialog, [](AllRecordsPage&) {}, "1", [this] { return print; });
  }
};

TEST_F(AllRecordsReportTest, PagesEveryRecordUnderHeadersAndEndsWithTheTotals) {
  AllRecordsPage& window = preview();
  const auto drawn = window.QRPreview1->pages()->drawAll();
  const ReportPages& pages = *drawn;
  ASSERT_GT(pages.pageCount(), 1);
  EXPECT_EQ(pages.orientation, Orientation::Landscape);

  Texts numbers;
  std::vector<Texts> rows;
  for (const ReportPage& page : pages.pages) {
    SCOPED_TRACE(page.number);
    EXPECT_DOUBLE_EQ(page.width, 297.0);
    EXPECT_DOUBLE_EQ(page.height, 210.0);
    // Every page: its number, the date, the section and column titles, the footer.
    EXPECT_NE(page.findText("Strana: " + std::to_string(page.number)), nullptr);
    EXPECT_NE(page.findText("Datum: " + formatDate(app.today())), nullptr);
    EXPECT_NE(page.findText("- v hotovosti -"), nullptr);
    EXPECT_NE(page.findText("- u peněžního ústavu -"), nullptr);
    for (const char* title : {"Číslo", "Datum", "Příjmy", "Výdaje", "Zůstatek"})
      EXPECT_NE(page.findText(title), nullptr) << title;
    EXPECT_NE(page.findText("Kvelbor 1.4"), nullptr);
    const bool last = page.number == pages.pageCount();
    EXPECT_EQ(page.findText("- celkem v hotovosti -") != nullptr, last);

    const auto pageNumbers = columnTexts(page, 0);
    EXPECT_LE(pageNumbers.size(), 27u);
    if (!last) {
      EXPECT_EQ(pageNumbers.size(), 27u);
    }
    for (const auto& [top, number] : pageNumbers) {
      numbers.push_back(number);
      Texts row;
      for (int column = 2; column < 8; ++column)
        for (const auto& [at, text] : columnTexts(page, column))
          if (std::abs(at - top) < 1e-6) row.push_back(text);
      rows.push_back(row);
    }
  }

  // Every record once, in journal order, with its own figures.
  ASSERT_EQ(numbers.size(), static_cast<std::size_t>(kRecords));
  for (int r = 0; r < kRecords; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(numbers[static_cast<std::size_t>(r)], std::to_string(r + 1));
    const Texts& row = rows[static_cast<std::size_t>(r)];
    ASSERT_EQ(row.size(), 6u);
    const int columns[] = {kCashIncomeColumn, kCashExpenseColumn, kBankIncomeColumn, kBankExpenseColumn};
    const std::size_t at[] = {0, 1, 3, 4};
    for (std::size_t i = 0; i < 4; ++i) {
      const std::string cell(companion.cell(columns[i], r));
      EXPECT_EQ(row[at[i]], cell == "0" ? "/" : cell);
    }
    const bool cashMoved = row[0] != "/" || row[1] != "/";
    const bool bankMoved = row[3] != "/" || row[4] != "/";
    EXPECT_EQ(row[2], cashMoved ? formatAmount(balances[static_cast<std::size_t>(r)][0]) : "/");
    EXPECT_EQ(row[5], bankMoved ? formatAmount(balances[static_cast<std::size_t>(r)][1]) : "/");
  }

  // The totals stand once, below the last record of the last page.
  const ReportPage& last = pages.pages.back();
  const double lastRowTop = columnTexts(last, 0).back().first;
  Texts totals;
  for (int column = 2; column < 8; ++column)
    for (const auto& [top, text] : columnTexts(last, column))
      if (top > lastRowTop + 1) totals.push_back(text);
  const Texts expected = {formatAmount(sums[0]), formatAmount(sums[1]), formatAmount(sums[0] - sums[1]),
                          formatAmount(sums[2]), formatAmount(sums[3]), formatAmount(sums[2] - sums[3])};
  EXPECT_EQ(totals, expected);
  EXPECT_EQ(expected[2], formatAmount(balances.back()[0]));

  // The page display after generation, and paging through it.
  const std::string count = std::to_string(pages.pageCount());
  EXPECT_EQ(window.stranky->caption(), "1 / " + count);
  desktop.click(*window.ToolButton4);
  EXPECT_EQ(window.stranky->caption(), count + " / " + count);
  // The preview opens at the page width, with that item marked.
  EXPECT_EQ(window.markedZoomItem(), window.sirka1);
}

TEST_F(AllRecordsReportTest, PrintsFromThePreviewAndDirectlyWithTheListingTitle) {
  AllRecordsPage& window = preview();
  const int pageCount = window.QRPreview1->pages()->pageCount();
  desktop.pick(*window.N501);

  desktop.answerPrintDialog(3);
  desktop.click(*window.ToolButton11);
  ASSERT_EQ(desktop.printJobs().size(), 1u);
  EXPECT_EQ(desktop.printJobs()[0].title, "Výpis všech záznamů - Kvelbor 1.4");
  EXPECT_EQ(desktop.printJobs()[0].pages.pageCount(), pageCount);
  // Printing left the user's zoom alone.
  EXPECT_EQ(window.markedZoomItem(), window.N501);

  PrintDialog& printDialog = dialog.make<PrintDialog>("PrintDialog1");
  desktop.answerPrintDialog(2);
  const bool printed = printReportDirectly<AllRecordsPage>(
      app, printDialog, [](AllRecordsPage& page) { page.nahled->setCaption(std::string(kDirectPrint)); }, "1",
      [this] { return print; });
  EXPECT_TRUE(printed);
  ASSERT_EQ(desktop.printJobs().size(), 2u);
  const auto& job = desktop.printJobs()[1];
  EXPECT_EQ(job.title, "Výpis všech záznamů - Kvelbor 1.4");
  EXPECT_EQ(job.copies, 2);
  EXPECT_EQ(job.pages.pageCount(), pageCount);
  EXPECT_NE(job.pages.pages.back().findText("- celkem u peněžního ústavu -"), nullptr);
}

}  // namespace
}  // namespace kvelbor
