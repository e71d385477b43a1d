/*
 * Checks two things. First, summing a journal's amount columns while zero-filling empty cells
 * gives the same totals, the same rewritten cells and the same ordered list of unreadable cells as
 * one pass in record order. Second, the message built from unreadable cells is formatted as
 * expected. The first test builds one grid per journal and fills only the NonPayerTaxBase journal;
 * the second needs only a field reader.
 */
#include "datafile/document_totals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace kvelbor {
namespace {

using platform::StringGrid;

// A journal large enough to be summed in parts on several threads gives what
// one pass in record order gives: other amount texts are added exactly, empty
// cells count as 0, and every unreadable cell is reported, record by record,
// wherever the parts begin and end. Every empty amount cell, also
// behind an unreadable one and in the spare rows, then shows 0.
TEST(DocumentTotals, ALargeJournalSumsAsOnePassInOrder) {
  // Rows 0 to 70000 hold records, and the row at index kRecords is the spare row that
  // setRowCount(kRecords + 1) adds.
  constexpr int kRecords = 70001;
  std::map<Journal, StringGrid> grids;
  // Each journal grid gets the column count of its widest set and only its spare row, so its
  // amount cells start empty and must come back as "0".
  for (const JournalInfo& journal : allJournals()) {
    StringGrid& grid = grids[journal.journal];
    grid.setColCount(columnSetInfo(journal.widestSet).columnCount);
    grid.setRowCount(1);
  }
  struct Column {
    std::string usual;                  // the text of most records
    std::map<int, std::string> others;  // record index -> text
    std::string total;                  // "" when unreadable
    std::vector<int> unreadableRecords;
  };
  // Each total follows from the texts. For example, column 0 has 70000 cells of 12,34 and one
  // empty cell, giving 863800. Column 1 has 69999 ones plus 100 and 5, giving 70104. Unreadable
  // records are the row index plus one.
  const std::vector<Column> columns = {
      {"12,34", {{5, ""}}, "863800", {}},
      {"1", {{0, "1E2"}, {69999, " 5"}}, "70104", {}},
      {"0,5", {{40000, "2E1"}}, "35020", {}},
      {"-3", {{17500, "abc"}, {52000, "x"}, {60000, ""}, {3, "1,5E1"}}, "", {17501, 52001}},
      {"7", {{kRecords - 1, "?"}, {52000, "y"}}, "", {52001, kRecords}},
  };
  // Amount columns beyond the five described here are filled with "0", so they still get checked,
  // through the spare-row check below.
  const std::vector<AmountColumn>& amountColumns = columnSetInfo(ColumnSet::NonPayerTaxBase8).amountColumns;
  ASSERT_GE(amountColumns.size(), columns.size());
  StringGrid& prehled = grids[Journal::NonPayerTaxBase];
  prehled.setRowCount(kRecords + 1);
  for (std::size_t i = 0; i < amountColumns.size(); ++i)
    for (int row = 0; row < kRecords; ++row) {
      const int column = amountColumns[i].column;
      if (i >= columns.size()) {
        prehled.setCell(column, row, "0");
        continue;
      }
      const auto other = columns[i].others.find(row);
      prehled.setCell(column, row, other != columns[i].others.end() ? other->second : columns[i].usual);
    }

  // The callback hands over each journal's grid by reference, so the zero-fill shows up in the
  // grids of this test.
  const DocumentTotals sums =
      zeroFillAndSumJournalTotals([&](Journal journal) -> StringGrid& { return grids.at(journal); }, ColumnSet::NonPayerTaxBase8);

  std::vector<UnreadableAmount> expectedUnreadable;
  for (std::size_t i = 0; i < columns.size(); ++i)
    for (const int record : columns[i].unreadableRecords)
      expectedUnreadable.push_back({Journal::NonPayerTaxBase, record, amountColumns[i].titleField});
  // The stable sort orders by record but keeps column order among equal records: record 52001 of
  // column 3 comes before record 52001 of column 4.
  std::stable_sort(expectedUnreadable.begin(), expectedUnreadable.end(),
                   [](const UnreadableAmount& a, const UnreadableAmount& b) { return a.record < b.record; });
  for (std::size_t i = 0; i < columns.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string field(amountColumns[i].totalField);
    // A column with any unreadable cell must have no entry in the totals at all.
    if (columns[i].total.empty()) {
      EXPECT_EQ(sums.totals.count(field), 0u);
    } else {
      ASSERT_EQ(sums.totals.count(field), 1u);
      EXPECT_EQ(sums.totals.at(field), columns[i].total);
    }
  }
  EXPECT_EQ(prehled.cell(amountColumns[0].column, 5), "0");
  // The empty cell at row 60000 lies behind the unreadable one at row 52000, yet it is still
  // filled.
  EXPECT_EQ(prehled.cell(amountColumns[3].column, 60000), "0");
  // An unreadable cell is left as it was.
  EXPECT_EQ(prehled.cell(amountColumns[3].column, 52000), "x");
  for (const AmountColumn& column : amountColumns) EXPECT_EQ(prehled.cell(column.column, kRecords), "0");
  // Another journal that has only its spare row is zero-filled too.
  for (const AmountColumn& column : columnSetInfo(ColumnSet::PayerTaxBase).amountColumns)
    EXPECT_EQ(grids[Journal::PayerTaxBase].cell(column.column, 0), "0");
  ASSERT_EQ(sums.unreadable.size(), expectedUnreadable.size());
  for (std::size_t i = 0; i < expectedUnreadable.size(); ++i) {
    EXPECT_EQ(sums.unreadable[i].record, expectedUnreadable[i].record);
    EXPECT_EQ(sums.unreadable[i].titleField, expectedUnreadable[i].titleField);
  }
}

// The message names the first ten cells and counts the rest.
TEST(UnreadableAmountsMessage, NamesTenCellsThenCountsTheRest) {
  // The reader prefixes "S-", so the lines show that the column title comes from the field reader
  // and not from the raw field name.
  const FieldReader titles = [](std::string_view field) { return "S-" + std::string(field); };
  const std::string head = "Některé částky nelze přečíst, součty jejich sloupců zůstávají beze změny:";
  auto line = [](int record) {
    return "\rPlátci DPH, Neovlivňující základ daně: záznam " + std::to_string(record) + ", sloupec „S-t“";
  };
  // Counts 10 and 11 sit on either side of the limit; with 25 cells, the last line reports 15.
  for (const int cells : {1, 10, 11, 25}) {
    SCOPED_TRACE(cells);
    std::vector<UnreadableAmount> unreadable;
    for (int record = 1; record <= cells; ++record) unreadable.push_back({Journal::PayerNonTax, record, "t"});
    std::string expected = head;
    for (int record = 1; record <= std::min(cells, 10); ++record) expected += line(record);
    if (cells > 10) expected += "\rDalší nečitelné částky: " + std::to_string(cells - 10);
    EXPECT_EQ(unreadableAmountsMessage(unreadable, titles), expected);
  }
}

}  // namespace
}  // namespace kvelbor
