/*
 * Tests report generation over an in-memory journal. It covers the row snapshot that keepRows
 * takes, the entry list that sheetEntries builds, and the pages that SheetReportPair generates for
 * sheets and statements. TestJournal fills a StringGrid and field texts. Reports feeds
 * SheetSources lambdas from its own choice, journal pointer and layout set, so each sheet() or
 * statement() call sets the choice and then generates anew. Page texts are searched through has,
 * count and findRun.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "journal/column_sets.h"
#include "journal/layout_block.h"
#include "platform/bands/report_band.h"
#include "platform/bands/report_label.h"
#include "platform/bands/report_units.h"
#include "platform/text/date_time.h"
#include "platform/ui/color.h"
#include "platform/ui/component.h"
#include "platform/ui/string_grid.h"
#include "printing/sheet_fill.h"
#include "printing/sheet_generation.h"

namespace kvelbor {
namespace {

using namespace platform;

// One fixed date is passed to every generation, so the printed date never depends on the clock.
const Date kToday{2026, 12, 13};

// A journal of the widest column set of its kind, its records numbered
// 1.., every amount cell "<column>,<row>", plus the spare row.
struct TestJournal {
  // The journal kind; its widest column set decides the grid's columns.
  Journal journal;
  // Passed on through view(); the statement tests vary it to change which column slots print.
  int itemCount = 8;
  StringGrid grid{"grid"};
  // Column titles and totals by field name; tests override single entries before generating.
  FieldTexts fields;

  // Column 0 gets the record number, 1 a date, 2 a document code and 3 a description. Every amount
  // cell reads "<column>,<row>" with rows counted from 1, so column 8 of the second record reads
  // "8,2". The row count of records + 1 leaves the last row empty. Every title starts as its
  // default and every total as "0".
  TestJournal(Journal j, int records, int items = 8) : journal(j), itemCount(items) {
    const ColumnSetInfo& set = columnSetInfo(journalInfo(j).widestSet);
    grid.setColCount(set.columnCount);
    grid.setRowCount(records + 1);
    for (int r = 0; r < records; ++r) {
      grid.setCell(0, r, std::to_string(r + 1));
      grid.setCell(1, r, "01.02.2026");
      grid.setCell(2, r, "D" + std::to_string(r + 1));
      grid.setCell(3, r, "Záznam " + std::to_string(r + 1));
      for (const AmountColumn& c : set.amountColumns)
        grid.setCell(c.column, r, std::to_string(c.column) + "," + std::to_string(r + 1));
    }
    for (const AmountColumn& c : set.amountColumns) {
      fields[std::string(c.titleField)] = std::string(c.defaultTitle);
      fields[std::string(c.totalField)] = "0";
    }
  }
  // The view points at the grid rather than holding a copy of it, so grid changes made between
  // generations show up in later pages.
  JournalView view() const {
    return JournalView{journal, itemCount, &grid, fieldReader(fields), "/data/kniha.ucet"};
  }
};

// The two reports over one journal, styled from `layouts`.
struct Reports {
  // Declared before pair, which is constructed with it.
  Component owner;
  // Read by the pair through the first lambda, so the value set just before generate is the one
  // printed.
  SheetChoice choice;
  const TestJournal* journal = nullptr;
  LayoutSet layouts;
  // The lambdas capture this and read the members only when the pair asks for them, so journal and
  // layouts may be changed between generations.
  SheetReportPair pair{owner, SheetSources{[this] { return choice; },
                                           [this](Journal) { return journal->view(); },
                                           [this](LayoutBlockId id) { return layouts.block(id); }}};

  // Selects the sheet at the given position, column page 0, and generates it.
  const ReportPages& sheet(int position) {
    choice = {journal->journal, position, 0};
    return *pair.sheet().generate(kToday);
  }
  // Selects the statement's given column page and generates it.
  const ReportPages& statement(int page) {
    choice = {journal->journal, 0, page};
    return *pair.statement().generate(kToday);
  }
};

// Flattens the texts of every page, in page order.
std::vector<std::string> textsOf(const ReportPages& pages) {
  std::vector<std::string> out;
  for (const ReportPage& page : pages.pages)
    for (const TextRun* run : page.texts()) out.push_back(run->text);
  return out;
}

bool has(const ReportPages& pages, const std::string& text) {
  for (const ReportPage& page : pages.pages)
    if (page.findText(text)) return true;
  return false;
}

// Counts texts equal to the given one exactly, which lets a test prove a record printed once and
// not twice.
int count(const ReportPages& pages, const std::string& text) {
  int n = 0;
  for (const std::string& t : textsOf(pages)) n += t == text;
  return n;
}

// What a generation keeps of the journal reads as the journal was, whatever
// happens to the grid afterwards; columns and rows it did not keep read "".
TEST(KeptRows, ReadTheTextsAsTheyWereKept) {
  // The list {3, -1, 2, 1} names the columns to keep; -1 is skipped, and columns 0 and 4 are not
  // listed, so they read "". After keepRows, the grid is edited and cut to one row, yet the kept
  // cells still read the old texts, including the 300-character one.
  TestJournal journal(Journal::PayerTaxBase, 3);
  const std::string longText(300, 'x');
  journal.grid.setCell(3, 1, longText);
  journal.grid.setCell(2, 2, "");
  const KeptRows kept = keepRows(journal.view(), {3, -1, 2, 1});
  journal.grid.setCell(3, 1, "změněno");
  journal.grid.setRowCount(1);

  EXPECT_EQ(kept.count, 3);
  const struct {
    int column;
    int row;
    std::string text;
  } cells[] = {
      {3, 0, "Záznam 1"}, {3, 1, longText}, {2, 1, "D2"}, {2, 2, ""},  {1, 2, "01.02.2026"},
      {-1, 0, ""},        {4, 0, ""},       {3, 3, ""},   {3, -1, ""}, {0, 0, ""},
  };
  for (const auto& c : cells) EXPECT_EQ(kept.cell(c.column, c.row), c.text) << c.column << "," << c.row;
}

// The first title is overridden to prove that entries come from the title fields. The entry counts
// match the print dialog's row counts: the amount columns, then the statement as the last entry.
TEST(SheetEntries, EveryColumnSetListsItsColumnsThenTheStatement) {
  const struct {
    ColumnSet set;
    std::size_t entries;
    const char* first;
    const char* beforeStatement;
  } cases[] = {
      {ColumnSet::NonPayerTaxBase3, 6, "Příjmy", "Provozní režie"},
      {ColumnSet::NonPayerTaxBase4, 7, "Příjmy", "Položka 1"},
      {ColumnSet::NonPayerTaxBase8, 11, "Příjmy", "Položka 5"},
      {ColumnSet::NonPayerNonTax, 5, "Peněžní vklady", "Ostatní"},
      {ColumnSet::PayerTaxBase, 13, "Příjmy", "Provozní režie"},
      {ColumnSet::PayerNonTax, 12, "Peněžní vklady", "Nákup finan. m."},
  };
  for (const auto& c : cases) {
    FieldTexts titles;
    for (const AmountColumn& column : columnSetInfo(c.set).amountColumns)
      titles[std::string(column.titleField)] = std::string(column.defaultTitle);
    titles[std::string(columnSetInfo(c.set).amountColumns[0].titleField)] = c.first;
    const auto entries = sheetEntries(columnSetInfo(c.set), fieldReader(titles));
    ASSERT_EQ(entries.size(), c.entries) << static_cast<int>(c.set);
    EXPECT_EQ(entries.front(), c.first);
    EXPECT_EQ(entries[entries.size() - 2], c.beforeStatement);
    EXPECT_EQ(entries.back(), "Stav na účtě");
  }
}

// Each of the three records prints once and the empty spare row does not. A neighbouring column's
// cells stay off the page.
TEST(SheetReport, PrintsEveryRecordButTheSpareRowWithTheColumnsTitleAndTotal) {
  TestJournal j(Journal::PayerNonTax, 3);
  j.fields["labelp17"] = "Spotřeba";
  j.fields["penizeppn2"] = "300,00";
  j.fields["penizeppn3"] = "12,50";
  Reports r;
  r.journal = &j;
  // Position 4 is column 8, whose total is penizeppn2.
  const ReportPages& pages = r.sheet(4);
  EXPECT_TRUE(has(pages, "/data/kniha.ucet"));
  EXPECT_TRUE(has(pages, "Spotřeba"));
  // The total "300,00" prints as "300", and "12,50" below prints as "12,5": trailing decimal zeros
  // are dropped.
  EXPECT_TRUE(has(pages, "Celkem Spotřeba: 300"));
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(count(pages, "8," + std::to_string(row)), 1);
    EXPECT_EQ(count(pages, "Záznam " + std::to_string(row)), 1);
  }
  EXPECT_FALSE(has(pages, "9,1"));
  EXPECT_TRUE(has(pages, "Kvelbor 1.4"));
  EXPECT_TRUE(has(pages, "Strana: 1"));
  // Another position makes the pages anew.
  EXPECT_TRUE(has(r.sheet(1), "Celkem Úvěry, půjčky: 12,5"));
}

// With no records there is still one page, with a total of 0. A non-numeric total, "nic", prints
// unchanged.
TEST(SheetReport, AnEmptyJournalPrintsNoRowAndATotalOfZeroAndAnUnreadableTotalAsItStands) {
  TestJournal j(Journal::NonPayerNonTax, 0);
  j.fields["penizen1"] = "nic";
  Reports r;
  r.journal = &j;
  const ReportPages& pages = r.sheet(1);
  EXPECT_EQ(pages.pageCount(), 1);
  EXPECT_TRUE(has(pages, "Celkem Ostatní: 0"));
  EXPECT_FALSE(has(pages, "Příjmy"));  // the detail's design text never prints
  EXPECT_TRUE(has(r.sheet(0), "Celkem Peněžní vklady: nic"));
  // A record added later prints, in the same reports.
  j.grid.setRowCount(2);
  j.grid.setCell(4, 0, "5");
  EXPECT_EQ(count(r.sheet(0), "5"), 1);
}

TEST(SheetReport, ALongJournalPrintsPageAfterPageWithHeadersAndTheTotalAfterTheLastRecord) {
  // 200 records with an item count of 3 fill more than three pages. Every page repeats its page
  // number, the column header and the footer text.
  TestJournal j(Journal::NonPayerTaxBase, 200, 3);
  Reports r;
  r.journal = &j;
  const ReportPages& pages = r.sheet(0);
  ASSERT_GT(pages.pageCount(), 3);
  for (const ReportPage& page : pages.pages) {
    EXPECT_TRUE(page.findText("Strana: " + std::to_string(page.number)));
    EXPECT_TRUE(page.findText("Číslo dokladu"));
    EXPECT_TRUE(page.findText("Kvelbor 1.4"));
  }
  // The total prints only after the last record, "4,200", and so only on the last page.
  EXPECT_TRUE(pages.pages.back().findText("Celkem Příjmy: 0"));
  EXPECT_TRUE(pages.pages.back().findText("4,200"));
  EXPECT_FALSE(pages.pages.front().findText("Celkem Příjmy: 0"));
}

// The page an item of the statement's summary band prints on, by its text.
const TextRun* findRun(const ReportPages& pages, const std::string& text) {
  for (const ReportPage& page : pages.pages)
    if (const TextRun* run = page.findText(text)) return run;
  return nullptr;
}

// The totals 123456,78 and 123456,77 must give exactly "Celkem: 0,01". The non-tax journals get
// zero totals and print two lines, for income and for expenses. balanceTop is where the
// celkemcelek label sits in QRBand30. The band ends 25 pixels below the last line, and a second
// line sits 19 below the first. So 81 gives a last line at 100 and a height of 125, and 24 gives
// 43 and 68.
TEST(StatementReport, EveryVariantAndColumnPageShowsItsColumnsTotalsAndExactBalance) {
  const struct {
    Journal journal;
    int itemCount;
    int page;
    std::vector<std::string> titles;   // the slots printed
    std::vector<std::string> hidden;   // titles that do not print
    std::vector<std::string> balances;
    int balanceTop;                    // report pixels within the summary band
  } cases[] = {
      {Journal::PayerTaxBase, 8, 0, {"Příjmy", "Výdaje", "Prodej zboží", "Výrobky, služby", "Ostatní"}, {"Materiál"},
       {"Celkem: 0,01"}, 100},
      {Journal::PayerTaxBase, 8, 2, {"S. + Z. p. p.", "Provozní režie"}, {"Mzdy"}, {"Celkem: 0,01"}, 43},
      {Journal::PayerNonTax, 8, 2, {"Nákup finan. m."}, {}, {"Celkem - Příjmy: 0", "Celkem - Výdaje: 0"}, 24},
      {Journal::NonPayerTaxBase, 3, 0, {"Příjmy", "Provozní režie"}, {"Položka 1"}, {"Celkem: 0,01"}, 100},
      {Journal::NonPayerTaxBase, 6, 1, {"Položka 1", "Položka 3"}, {"Položka 4", "Položka 5"}, {"Celkem: 0,01"}, 62},
      {Journal::NonPayerNonTax, 3, 0, {"Peněžní vklady", "Osobní spotřeba"}, {}, {"Celkem - Příjmy: 0",
       "Celkem - Výdaje: 0"}, 81},
  };
  for (const auto& c : cases) {
    // Combines the journal and the column page into one trace number.
    SCOPED_TRACE(static_cast<int>(c.journal) * 10 + c.page);
    TestJournal j(c.journal, 2, c.itemCount);
    const ColumnSetInfo& set = columnSetInfo(journalInfo(c.journal).widestSet);
    j.fields[std::string(set.amountColumns[0].totalField)] = "123456,78";
    j.fields[std::string(set.amountColumns[1].totalField)] = "123456,77";
    if (c.journal == Journal::PayerNonTax || c.journal == Journal::NonPayerNonTax) {
      j.fields[std::string(set.amountColumns[0].totalField)] = "0";
      j.fields[std::string(set.amountColumns[1].totalField)] = "0";
    }
    Reports r;
    r.journal = &j;
    const ReportPages& pages = r.statement(c.page);
    EXPECT_EQ(pages.orientation, Orientation::Landscape);
    for (const std::string& title : c.titles) EXPECT_TRUE(has(pages, title)) << title;
    for (const std::string& title : c.hidden) EXPECT_FALSE(has(pages, title)) << title;
    for (const std::string& line : c.balances) EXPECT_TRUE(has(pages, line)) << line;
    const TextRun* balance = findRun(pages, c.balances[0]);
    ASSERT_NE(balance, nullptr);
    const auto& band = namedComponent<ReportBand>(r.pair.statement(), "QRBand30");
    const auto& line = namedComponent<ReportLabel>(band, "celkemcelek");
    EXPECT_NEAR(line.top(), reportPx(c.balanceTop), 1e-6);
    const int last = c.balances.size() == 2 ? c.balanceTop + 19 : c.balanceTop;
    EXPECT_NEAR(band.height(), reportPx(last + 25), 1e-6);
    if (c.balances.size() == 2) {
      const TextRun* second = findRun(pages, c.balances[1]);
      ASSERT_NE(second, nullptr);
      EXPECT_NEAR(second->rect.top - balance->rect.top, reportPx(19), 1e-6);
    }
  }
}

// A part that the layout hides (the page header and footer, the total line,
// a second balance line the journal does not have) leaves no text on the
// page at all, as a PDF would otherwise keep it.
TEST(SheetReports, HiddenPartsLeaveNoTextOnThePage) {
  // Collects every page text that starts with "Celkem", so both total lines and balance lines are
  // caught.
  auto totalLines = [](const ReportPages& pages) {
    std::vector<std::string> lines;
    for (const std::string& text : textsOf(pages))
      if (text.starts_with("Celkem")) lines.push_back(text);
    return lines;
  };
  for (const JournalInfo& info : allJournals()) {
    const Journal journal = info.journal;
    SCOPED_TRACE(static_cast<int>(journal));
    TestJournal j(journal, 2);
    Reports r;
    r.journal = &j;
    // Shown, the statement's lines are its totals and its own balance lines;
    // a journal with one balance line prints no second one.
    const ReportPages& shown = r.statement(0);
    // Each balance line that the journal's view yields prints exactly once, and the design text
    // "Celkem:" never does.
    for (const std::string& line : balanceLines(j.view())) EXPECT_EQ(count(shown, line), 1) << line;
    EXPECT_EQ(count(shown, "Celkem:"), 0);

    std::vector<LayoutBlockId> blocks = {layoutBlockForStatement(journal)};
    // Not every journal has a block for sheet position 1, so that block is hidden only when one is
    // returned.
    if (const std::optional<LayoutBlockId> sheet = layoutBlockForSheet(journal, 1)) blocks.push_back(*sheet);
    for (const LayoutBlockId id : blocks)
      for (const LayoutCategory category : {LayoutCategory::PageHeader, LayoutCategory::TotalLine,
                                            LayoutCategory::PageFooter})
        r.layouts.block(id).setFlag(layoutValue(category, LayoutField::Shown), false);
    for (const ReportPages* pages : {&r.statement(0), &r.sheet(0)}) {
      EXPECT_EQ(totalLines(*pages), std::vector<std::string>{});
      // With the header, total line and footer hidden, the file path, the program name and the
      // page number are gone as well. The records still print.
      for (const char* text : {"/data/kniha.ucet", "Kvelbor 1.4", "Strana: 1"}) EXPECT_FALSE(has(*pages, text)) << text;
      EXPECT_TRUE(has(*pages, "Záznam 2"));
    }
  }
}

}  // namespace
}  // namespace kvelbor
