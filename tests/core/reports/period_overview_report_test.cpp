/*
 * Checks the period overview's printable page windows on their own, outside the overview.
 * PageOfSet makes a PeriodOverviewPage for one column set inside its own application and scripted
 * desktop. The tests write row texts through writeInputs and generate the report for a fixed date.
 * They then check the paper size, the positions, fonts and clipping of the heading, the rows, the
 * total and the footer, and the frame lines.
 */
#include "reports/period_overview_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/bands/report_pages.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted_desktop.h"

namespace kvelbor {
namespace {

using namespace platform;

// Positions are compared in paper units to within this tolerance.
constexpr double kTolerance = 1e-9;

// A page window of the set belonging to an application, as the overview makes it.
struct PageOfSet {
  // page is declared after app, so app already exists when the initializer makes the page window
  // inside it.
  explicit PageOfSet(ColumnSet set) : page(app.make<PeriodOverviewPage>(set, "1")) {}
  ScriptedDesktop desktop;
  Application app{desktop};
  PeriodOverviewPage& page;

  const ReportPage& generate() {
    // Storing the generated pages in the member keeps the returned page reference valid until the
    // next generate call.
    pages = page.QuickRep1->generate(Date{2004, 3, 31});
    EXPECT_EQ(pages->pageCount(), 1);
    return pages->pages.at(0);
  }
  std::shared_ptr<const ReportPages> pages;
};

// Rows "caption i" / "value i" written into the page.
std::vector<PeriodOverviewPage::Row> numberedRows(std::size_t count) {
  // Each caption and value is distinct, so findText locates exactly one run for each.
  std::vector<PeriodOverviewPage::Row> rows;
  for (std::size_t i = 1; i <= count; ++i)
    rows.push_back({"caption " + std::to_string(i), "value " + std::to_string(i)});
  return rows;
}

// The ASSERT returns only from this helper, so the caller's later checks still run when a text is
// missing.
void expectAt(const ReportPage& page, const std::string& text, double left, double top, double width) {
  SCOPED_TRACE(text);
  const TextRun* run = page.findText(text);
  ASSERT_NE(run, nullptr);
  EXPECT_NEAR(run->rect.left, left, kTolerance);
  EXPECT_NEAR(run->rect.top, top, kTolerance);
  EXPECT_NEAR(run->rect.width, width, kTolerance);
}

// The pairs name the design inputs that row i fills. For the item-count pages the total's value
// input comes last, and its caption is fixed.
TEST(PeriodOverviewReport, EveryPageListsItsRowsOnOnePageOfItsPaper) {
  const struct {
    ColumnSet set;
    const char* page;
    double length;
    double header;
    double footer;
    int windowHeight;
    // The rows' (caption input, value input); "" for the fixed "Celkem:".
    std::vector<std::pair<std::string, std::string>> rows;
  } cases[] = {
      {ColumnSet::NonPayerTaxBase3,
       "Tkczaobdobi",
       72.8,
       41.5,
       10.3,
       340,
       {{"Label8", "Label1"},
        {"Label9", "Label2"},
        {"Label10", "Label3"},
        {"Label11", "Label4"},
        {"Label12", "Label5"},
        {"Label13", "Label6"}}},
      {ColumnSet::NonPayerNonTax,
       "Tkczaobdobi",
       72.8,
       41.5,
       10.3,
       340,
       {{"Label8", "Label1"},
        {"Label9", "Label2"},
        {"Label10", "Label3"},
        {"Label11", "Label4"},
        {"Label12", "Label5"},
        {"Label13", "Label6"}}},
      {ColumnSet::NonPayerTaxBase4,
       "Tkczaobdobi1p",
       78.1,
       46.0,
       10.3,
       340,
       {{"Label8", "Label1"},
        {"Label9", "Label2"},
        {"Label10", "Label3"},
        {"Label11", "Label4"},
        {"Label12", "Label5"},
        {"Label13", "Label7"},
        {"", "Label6"}}},
      {ColumnSet::NonPayerTaxBase5,
       "Tkczaobdobi2p",
       83.3,
       51.6,
       10.3,
       364,
       {{"Label8", "Label1"},
        {"Label9", "Label2"},
        {"Label10", "Label3"},
        {"Label11", "Label4"},
        {"Label12", "Label5"},
        {"Label13", "Label7"},
        {"Label15", "Label14"},
        {"", "Label6"}}},
      {ColumnSet::NonPayerTaxBase6,
       "Tkczaobdobi3p",
       87.8,
       56.4,
       10.3,
       391,
       {{"Label8", "Label1"},
        {"Label9", "Label2"},
        {"Label10", "Label3"},
        {"Label11", "Label4"},
        {"Label12", "Label5"},
        {"Label13", "Label7"},
        {"Label15", "Label14"},
        {"Label17", "Label16"},
        {"", "Label6"}}},
      {ColumnSet::NonPayerTaxBase7,
       "Tkczaobdobi4p",
       93.7,
       61.4,
       10.3,
       411,
       {{"Label8", "Label1"},
        {"Label9", "Label2"},
        {"Label10", "Label3"},
        {"Label11", "Label4"},
        {"Label12", "Label5"},
        {"Label13", "Label7"},
        {"Label15", "Label14"},
        {"Label17", "Label16"},
        {"Label19", "Label18"},
        {"", "Label6"}}},
      {ColumnSet::NonPayerTaxBase8,
       "Tkczaobdobi5p",
       99.0,
       66.4,
       10.3,
       435,
       {{"Label8", "Label1"},
        {"Label9", "Label2"},
        {"Label10", "Label3"},
        {"Label11", "Label4"},
        {"Label12", "Label5"},
        {"Label13", "Label7"},
        {"Label15", "Label14"},
        {"Label17", "Label16"},
        {"Label19", "Label18"},
        {"Label21", "Label20"},
        {"", "Label6"}}},
      {ColumnSet::PayerTaxBase,
       "Tkczaobdobipon",
       109.0,
       76.5,
       10.6,
       473,
       {{"Label8", "Label1"},
        {"Label9", "Label2"},
        {"Label10", "Label3"},
        {"Label11", "Label4"},
        {"Label12", "Label5"},
        {"Label13", "Label6"},
        {"Label15", "Label7"},
        {"Label17", "Label14"},
        {"Label19", "Label16"},
        {"Label21", "Label18"},
        {"Label24", "Label20"},
        {"Label25", "Label22"},
        {"Label26", "Label23"}}},
  };
  // Row i's caption and value sit at these offsets below the top margin of 10.
  const double rowTops[] = {11.1, 16.1, 21.2, 25.9, 31.0, 36.0, 41.0, 46.0, 51.1, 56.1, 61.1, 66.1, 71.2};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    PageOfSet p(c.set);
    PeriodOverviewPage& page = p.page;
    EXPECT_EQ(page.variant().page, c.page);
    EXPECT_EQ(page.caption(), "Přehled kč za určité období");
    EXPECT_EQ(page.clientWidth(), 455);
    EXPECT_EQ(page.clientHeight(), c.windowHeight);

    const std::vector<PeriodOverviewPage::Row> rows = numberedRows(c.rows.size());
    // Writes the window caption, the month and one row text per input pair.
    page.writeInputs("Přehled kč za měsíc Březen", "Březen", rows);
    EXPECT_EQ(page.caption(), "Přehled kč za měsíc Březen");
    // A row without a caption input receives only its value.
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      if (!c.rows[i].first.empty()) {
        EXPECT_EQ(page.input(c.rows[i].first)->caption(), rows[i].caption);
      }
      EXPECT_EQ(page.input(c.rows[i].second)->caption(), rows[i].value);
    }

    const ReportPage& printed = p.generate();
    // Every set prints on paper 108.7 wide; only the length changes with the number of rows.
    EXPECT_NEAR(printed.width, 108.7, kTolerance);
    EXPECT_NEAR(printed.height, c.length, kTolerance);

    // The heading label and the month are placed the same way on every page, whatever the number
    // of rows.
    expectAt(printed, "Výběr odbobí:", 37.5, 12.9, 22.8);
    expectAt(printed, "Březen", 60.5, 12.9, 19.1);
    EXPECT_TRUE(printed.findText("Výběr odbobí:")->font.bold());
    EXPECT_EQ(printed.findText("Výběr odbobí:")->font.color(), clNavy);
    EXPECT_EQ(printed.findText("Březen")->font.color(), clRed);
    EXPECT_EQ(printed.findText("Březen")->font.size(), 9);

    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      // The item-count pages print their fixed "Celkem:" where the written caption would go.
      const std::string caption = c.rows[i].first.empty() ? "Celkem:" : rows[i].caption;
      expectAt(printed, caption, 29.8, 10 + rowTops[i], 32.3);
      expectAt(printed, rows[i].value, 62.7, 10 + rowTops[i], 31.0);
      const TextRun& value = *printed.findText(rows[i].value);
      EXPECT_EQ(value.font.name(), "Arial");
      EXPECT_EQ(value.font.size(), 10);
      EXPECT_FALSE(value.font.bold());
      EXPECT_EQ(value.alignment, Alignment::Left);
    }
    // The total row of the item-count pages keeps its own caption.
    const bool fixedTotal = c.rows.back().first.empty();
    // The last written caption is missing from the print exactly when the page has the fixed
    // total.
    EXPECT_EQ(printed.findText("caption " + std::to_string(c.rows.size())) == nullptr, fixedTotal);

    // The footer stands at the bottom of the area inside the margins.
    const double footerTop = c.length - 10 - c.footer;
    expectAt(printed, "Kvelbor 1.4", 10, footerTop + 1.1, 88.7);
    expectAt(printed, periodReportAddressLine(), 10, footerTop + 5.3, 88.7);
    EXPECT_EQ(printed.findText("Kvelbor 1.4")->alignment, Alignment::Center);

    // The frame around the area inside the margins, and the rule under the heading.
    const auto hasLine = [&](double x1, double y1, double x2, double y2) {
      // A line matches only when both of its end points lie within 1e-9 of the expected ones, in
      // the given order.
      for (const LineSegment* line : printed.lines())
        if (std::abs(line->x1 - x1) < 1e-9 && std::abs(line->y1 - y1) < 1e-9 && std::abs(line->x2 - x2) < 1e-9 &&
            std::abs(line->y2 - y2) < 1e-9)
          return true;
      return false;
    };
    // The frame runs from 10 to 108.7 - 10 = 98.7 across, and from 10 down to the length less 10.
    EXPECT_TRUE(hasLine(10, 10, 98.7, 10));
    EXPECT_TRUE(hasLine(10, c.length - 10, 98.7, c.length - 10));
    EXPECT_TRUE(hasLine(10, 10, 10, c.length - 10));
    EXPECT_TRUE(hasLine(98.7, 10, 98.7, c.length - 10));
    // The rule under the heading ends at 98.4, just inside the right edge of the frame.
    EXPECT_TRUE(hasLine(10, 19.0, 98.4, 19.0));
  }
}

TEST(PeriodOverviewReport, TextsAreCopiedAsTheyAreAndCutOffAtTheirLabels) {
  PageOfSet p(ColumnSet::NonPayerTaxBase3);
  // Nothing written: the inputs print their design texts.
  const ReportPage& unwritten = p.generate();
  EXPECT_NE(unwritten.findText("Label8"), nullptr);
  EXPECT_NE(unwritten.findText("Label1"), nullptr);
  EXPECT_NE(unwritten.findText("měsíc"), nullptr);

  // A title wider than its label neither wraps nor moves the rows below.
  std::vector<PeriodOverviewPage::Row> rows = numberedRows(6);
  rows[0].caption = "Příjmy z prodeje zboží a služeb celkem:";
  rows[1].value = "-1234567,25";
  p.page.writeInputs("Přehled kč za měsíc Říjen", "Říjen", rows);
  const ReportPage& printed = p.generate();
  const TextRun* wide = printed.findText(rows[0].caption);
  ASSERT_NE(wide, nullptr);
  // The long caption is clipped to its label's box, 32.3 wide and 4.5 high, instead of wrapping
  // onto more lines.
  EXPECT_NEAR(wide->clip.left, 29.8, kTolerance);
  EXPECT_NEAR(wide->clip.width, 32.3, kTolerance);
  EXPECT_NEAR(wide->clip.height, 4.5, kTolerance);
  // The second row stays at 10 + 16.1 = 26.1, so the wide title does not move the rows below it.
  expectAt(printed, "caption 2", 29.8, 26.1, 32.3);
  expectAt(printed, "-1234567,25", 62.7, 26.1, 31.0);
  expectAt(printed, "Říjen", 60.5, 12.9, 19.1);
}

}  // namespace
}  // namespace kvelbor
