/*
 * Checks the monthly sum report of a journal grid. periodOverviewLayout gives each column set its
 * form, page and height. monthSums adds up the amount columns of the records whose date falls in
 * the month. periodOverview turns those sums into labelled rows with the month's name and page
 * caption, or into empty rows and a message when the month has no record. The journals are
 * StringGrids with dates in column 1 and a spare last row, and rows are compared through a flat
 * text form.
 */
#include "reports/period_sums.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace kvelbor {
namespace {

using platform::StringGrid;
using Rows = std::vector<std::string>;

// A row as "captionLabel|resultPanel|caption|value", "|*" added for red bold.
Rows describe(const std::vector<PeriodRow>& rows) {
  Rows out;
  for (const PeriodRow& row : rows)
    out.push_back(std::string(row.captionLabel) + "|" + std::string(row.resultPanel) + "|" + row.caption + "|" +
                  row.value + (row.emphasised ? "|*" : ""));
  return out;
}

Rows operator+(Rows a, const Rows& b) {
  // Appends b after a, so expected row lists can be built from shared parts, as in kMainRows +
  // items(2) + kDifference.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The header panels answer with their own names.
std::string panelName(std::string_view name) { return std::string(name); }

// A journal of the set: amount column c holds c in a record of 15.03.2003 and
// 0,25 in one of 20.03.2004, so the March sum of column c is "c,25"; a record
// of April holds 1000, a March record holds nothing, and the spare row (dated
// March too) holds no number at all.
void fillJournal(ColumnSet set, StringGrid& journal) {
  const ColumnSetInfo& info = columnSetInfo(set);
  journal.setColCount(info.columnCount);
  journal.setRowCount(5);
  const char* dates[] = {"15.03.2003", "20.03.2004", "05.04.2003", "31.03.2003", "01.03.2003"};
  // Rows 0, 1, 3 and 4 are dated March of two different years and row 2 is dated April, so the
  // sums depend only on the month and add records from both years.
  for (int row = 0; row < 5; ++row) journal.setCell(1, row, dates[row]);
  for (const AmountColumn& column : info.amountColumns) {
    journal.setCell(column.column, 0, std::to_string(column.column));
    journal.setCell(column.column, 1, "0,25");
    journal.setCell(column.column, 2, "1000");
    // Row 4 is the spare row, and "spare" is no number, so the March sums only succeed because
    // that row is not read.
    journal.setCell(column.column, 4, "spare");
  }
}

// Amount columns 4 to 8. Column 4 holds 4 in the 2003 record and 0,25 in the 2004 one, giving
// 4,25, while the April 1000 stays out.
const Rows kMainRows = {
    "Label2|castka1|Panel5:|4,25", "Label3|castka2|Panel6:|5,25", "Label4|castka3|Panel7:|6,25",
    "Label5|castka4|Panel8:|7,25", "Label6|castka5|Panel9:|8,25",
};
// Item rows for columns 9 to 13 as fillJournal fills them; items(n) takes the first n of them.
const Rows kItemRows = {
    "Label8|polozka1|Panel12:|9,25",   "Label9|polozka2|Panel13:|10,25", "Label10|polozka3|Panel14:|11,25",
    "Label11|polozka4|Panel15:|12,25", "Label12|polozka5|Panel16:|13,25",
};
Rows items(std::size_t count) { return Rows(kItemRows.begin(), kItemRows.begin() + static_cast<long>(count)); }
// The emphasised difference is column 4 minus column 5: 4,25 - 5,25 = -1.
const Rows kDifference = {"Label7|castkacelkem|Celkem:|-1|*"};

// Each extra item row adds 24 to the client height: 219 with none, 339 with five, and 387 for the
// payer sets with two more rows. The non-tax sets end in totals instead. For the non-payer set,
// 9,5 = 4,25 + 5,25 and 13,5 = 6,25 + 7,25. For the payer set, 23 is the sum of columns 4 to 7 and
// 78,75 the sum of columns 8 to 14.
TEST(PeriodOverview, EveryColumnSetSumsItsMonthIntoItsRows) {
  const struct {
    ColumnSet set;
    const char* form;
    const char* page;
    int height;
    Rows rows;
  } cases[] = {
      {ColumnSet::NonPayerTaxBase3, "Tobdobibez", "Tkczaobdobi", 219, kMainRows + kDifference},
      {ColumnSet::NonPayerTaxBase4, "Tobdobi1", "Tkczaobdobi1p", 243, kMainRows + items(1) + kDifference},
      {ColumnSet::NonPayerTaxBase5, "Tobdobi2", "Tkczaobdobi2p", 267, kMainRows + items(2) + kDifference},
      {ColumnSet::NonPayerTaxBase6, "Tobdobi3", "Tkczaobdobi3p", 291, kMainRows + items(3) + kDifference},
      {ColumnSet::NonPayerTaxBase7, "Tobdobi4", "Tkczaobdobi4p", 315, kMainRows + items(4) + kDifference},
      {ColumnSet::NonPayerTaxBase8, "Tobdobi5", "Tkczaobdobi5p", 339, kMainRows + items(5) + kDifference},
      {ColumnSet::NonPayerNonTax, "Tobdobibez", "Tkczaobdobi", 219,
       {"Label2|castka1|Paneln1:|4,25", "Label3|castka2|paneln2:|5,25", "Label4|castka3|paneln3:|6,25",
        "Label5|castka4|paneln4:|7,25", "Label6|castka5|Celkem - Příjmy:|9,5|*",
        "Label7|castkacelkem|Celkem - Výdaje:|13,5|*"}},
      {ColumnSet::PayerTaxBase, "Tobdobipon", "Tkczaobdobipon", 387,
       kMainRows + items(5) +
           Rows{"Label7|castkacelkem|Panel28:|14,25", "Label13|celkemx1|Panel29:|15,25",
                "Label14|celkemx2|Celkem:|-1|*"}},
      {ColumnSet::PayerNonTax, "Tobdobipon", "Tkczaobdobipon", 387,
       kMainRows + items(5) +
           Rows{"Label7|castkacelkem|Panel28:|14,25", "Label13|celkemx1|Celkem - Příjmy:|23|*",
                "Label14|celkemx2|Celkem - Výdaje:|78,75|*"}},
  };
  for (const auto& c : cases) {
    const PeriodOverviewLayout& layout = periodOverviewLayout(c.set);
    SCOPED_TRACE(layout.form);
    EXPECT_EQ(layout.set, c.set);
    EXPECT_EQ(layout.form, c.form);
    EXPECT_EQ(layout.reportPage, c.page);
    EXPECT_EQ(layout.clientHeight, c.height);

    StringGrid journal;
    fillJournal(c.set, journal);
    // Through panelName the captions become the header panel names plus a colon, while the total
    // rows keep their own fixed captions.
    const PeriodOverview overview = periodOverview(c.set, journal, 3, panelName);
    EXPECT_EQ(overview.month, 3);
    EXPECT_EQ(overview.monthName, "Březen");
    EXPECT_EQ(overview.pageCaption, "Přehled kč za měsíc Březen");
    EXPECT_FALSE(overview.message);
    EXPECT_EQ(describe(overview.rows), c.rows);
  }
}

// May has no record in fillJournal, so monthSums gives no value and the overview keeps the bare
// layout rows of periodRows with every value empty.
TEST(PeriodOverview, AMonthWithoutRecordsGivesTheMessageAndEmptyValues) {
  for (const ColumnSetInfo& info : allColumnSets()) {
    SCOPED_TRACE(periodOverviewLayout(info.set).form);
    StringGrid journal;
    fillJournal(info.set, journal);
    EXPECT_EQ(monthSums(info.set, journal, 5), std::nullopt);

    const PeriodOverview overview = periodOverview(info.set, journal, 5, panelName);
    EXPECT_EQ(overview.monthName, "Květen");
    EXPECT_EQ(overview.message, "Za měsíc Květen nebyly nalezeny žádné záznamy");
    EXPECT_EQ(describe(overview.rows), describe(periodRows(info.set, panelName)));
    for (const PeriodRow& row : overview.rows) EXPECT_EQ(row.value, "") << row.resultPanel;
  }
  // A journal holding only its spare row has no month with records.
  StringGrid spareOnly;
  // Nine columns hold the date in 1 and the amounts in 4 to 8, and the single row is the spare
  // one, so even its March date yields no record.
  spareOnly.setColCount(9);
  spareOnly.setRowCount(1);
  spareOnly.setCell(1, 0, "01.03.2003");
  EXPECT_EQ(monthSums(ColumnSet::NonPayerTaxBase3, spareOnly, 3), std::nullopt);
}

// Income (column 4) and expense (column 5) of a non-payer tax-base journal
// with three item rows more, records given as date, income, expense.
std::optional<std::vector<std::string>> sumsOf(std::vector<std::array<const char*, 3>> records, int month) {
  StringGrid journal;
  journal.setColCount(9);
  // One row more than there are records, because the last row is the spare one that monthSums
  // skips.
  journal.setRowCount(static_cast<int>(records.size()) + 1);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const int row = static_cast<int>(i);
    journal.setCell(1, row, records[i][0]);
    journal.setCell(4, row, records[i][1]);
    journal.setCell(5, row, records[i][2]);
    // The remaining three columns get zeros, so only income and expense vary between cases.
    for (int column = 6; column <= 8; ++column) journal.setCell(column, row, "0");
  }
  return monthSums(ColumnSet::NonPayerTaxBase3, journal, month);
}

// Sums come out exact, with comma decimals and no trailing zeros: 100,50 + 150 gives 250,5, and
// 0,1 + 0,2 minus 0,3 gives 0. An empty cell counts as 0, and each of October, November and
// December takes only its own record. Among the odd dates only 1.2.2005 counts. The large case
// gives 2 × 999999999 - 0,01 = 1999999997,99.
TEST(PeriodOverview, MonthSumsAreExactAndFindTheMonthWhateverTheYear) {
  using Values = std::vector<std::string>;
  const struct {
    const char* name;
    std::vector<std::array<const char*, 3>> records;
    int month;
    Values values;  // income, expense, three item columns, difference
  } cases[] = {
      {"difference below zero", {{"02.06.2004", "400", "0"}, {"09.06.2004", "0", "700"}}, 6,
       {"400", "700", "0", "0", "0", "-300"}},
      {"amounts with hellers", {{"01.07.2004", "100,50", ""}, {"02.07.2004", "150", ""}}, 7,
       {"250,5", "0", "0", "0", "0", "250,5"}},
      {"no float noise", {{"01.01.2004", "0,1", "0,3"}, {"02.01.2004", "0,2", "0"}}, 1,
       {"0,3", "0,3", "0", "0", "0", "0"}},
      {"October", {{"01.10.2004", "10", "0"}, {"17.11.2004", "11", "0"}, {"31.12.2004", "12", "0"}}, 10,
       {"10", "0", "0", "0", "0", "10"}},
      {"November", {{"01.10.2004", "10", "0"}, {"17.11.2004", "11", "0"}, {"31.12.2004", "12", "0"}}, 11,
       {"11", "0", "0", "0", "0", "11"}},
      {"December", {{"01.10.2004", "10", "0"}, {"17.11.2004", "11", "0"}, {"31.12.2004", "12", "0"}}, 12,
       {"12", "0", "0", "0", "0", "12"}},
      {"short and odd dates", {{"1.2.2005", "1", "0"}, {"5.02", "20", "0"}, {"05.13.2004", "300", "0"}}, 2,
       {"1", "0", "0", "0", "0", "1"}},
      {"large amounts", {{"01.08.2004", "999999999", "0,01"}, {"02.08.2004", "999999999", "0"}}, 8,
       {"1999999998", "0,01", "0", "0", "0", "1999999997,99"}},
  };
  for (const auto& c : cases) EXPECT_EQ(sumsOf(c.records, c.month), c.values) << c.name;
}

// Inside the month, a lone space, letters, a dot as decimal point or two commas raise
// ConversionError. Outside the month the same text is skipped and sums are still returned.
TEST(PeriodOverview, ATextThatIsNoNumberInTheMonthGivesNothing) {
  for (const char* bad : {" ", "abc", "1.5", "1,2,3"}) {
    EXPECT_THROW(sumsOf({{"01.03.2004", "1", "0"}, {"02.03.2004", bad, "0"}}, 3), platform::ConversionError)
        << '"' << bad << '"';
    // Records of other months are not read.
    EXPECT_TRUE(sumsOf({{"01.03.2004", "1", "0"}, {"02.04.2004", bad, "0"}}, 3)) << '"' << bad << '"';
  }
  StringGrid journal;
  fillJournal(ColumnSet::PayerNonTax, journal);
  // Column 14, one of the payer expense columns, gets text in the first March record, so building
  // the overview throws instead of producing rows.
  journal.setCell(14, 0, "x");
  EXPECT_THROW(periodOverview(ColumnSet::PayerNonTax, journal, 3, panelName), platform::ConversionError);
}

// The month is the number between the first and second dot. Leading zeros are accepted and the
// year may be empty. A month outside 1 to 12, a missing second dot, an empty, signed, spaced or
// lettered month, or a huge digit run gives no value.
TEST(PeriodOverview, MonthOfADateText) {
  const struct {
    const char* date;
    std::optional<int> month;
  } cases[] = {
      {"05.03.2004", 3},   {"17.11.2004", 11}, {"1.1.2005", 1},       {"01.003.2004", 3},
      {"31.12.", 12},      {"05.00.2004", {}}, {"05.13.2004", {}},    {"05.03", {}},
      {"05032004", {}},    {"", {}},           {"05..2004", {}},      {"05. 3.2004", {}},
      {"05.+3.2004", {}},  {"05.x3.2004", {}}, {"05.100000000000000000003.2004", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(monthOfDate(c.date), c.month) << c.date;
}

// names[0] belongs to month 1, as month 3 shows Březen. Months outside 1 to 12 throw
// std::out_of_range from both monthSums and periodOverview.
TEST(PeriodOverview, MonthNamesAndTheirRange) {
  const auto names = monthNames();
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(names[0], "Leden");
  EXPECT_EQ(names[9], "Říjen");
  EXPECT_EQ(names[11], "Prosinec");
  StringGrid journal;
  fillJournal(ColumnSet::NonPayerTaxBase3, journal);
  for (int month : {0, 13, -1}) {
    EXPECT_THROW(monthSums(ColumnSet::NonPayerTaxBase3, journal, month), std::out_of_range) << month;
    EXPECT_THROW(periodOverview(ColumnSet::NonPayerTaxBase3, journal, month, panelName), std::out_of_range)
        << month;
  }
}

}  // namespace
}  // namespace kvelbor
