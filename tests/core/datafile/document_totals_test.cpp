#include "datafile/document_totals.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kvelbor {
namespace {

using platform::StringGrid;

// A journal large enough to be summed in parts on several threads gives what
// one pass in record order gives: other amount texts are added exactly, empty
// cells count as 0, and the first unreadable cell of a column is the one
// reported, wherever the parts begin and end. Every empty amount cell, also
// behind an unreadable one and in the spare rows, then shows 0.
TEST(DocumentTotals, ALargeJournalSumsAsOnePassInOrder) {
  constexpr int kRecords = 70001;
  std::map<Journal, StringGrid> grids;
  for (const JournalInfo& journal : allJournals()) {
    StringGrid& grid = grids[journal.journal];
    grid.setColCount(columnSetInfo(journal.widestSet).columnCount);
    grid.setRowCount(1);
  }
  struct Column {
    std::string usual;                  // the text of most records
    std::map<int, std::string> others;  // record index -> text
    std::string total;                  // "" when unreadable
    int unreadableRecord;
  };
  const std::vector<Column> columns = {
      {"12,34", {{5, ""}}, "863800", 0},
      {"1", {{0, "1E2"}, {69999, " 5"}}, "70104", 0},
      {"0,5", {{40000, "2E1"}}, "35020", 0},
      {"-3", {{17500, "abc"}, {52000, "x"}, {60000, ""}, {3, "1,5E1"}}, "", 17501},
      {"7", {{kRecords - 1, "?"}}, "", kRecords},
  };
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

  const DocumentTotals sums =
      zeroFillAndSumJournalTotals([&](Journal journal) -> StringGrid& { return grids.at(journal); }, ColumnSet::NonPayerTaxBase8);

  std::vector<UnreadableAmount> expectedUnreadable;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string field(amountColumns[i].totalField);
    if (columns[i].total.empty()) {
      EXPECT_EQ(sums.totals.count(field), 0u);
      expectedUnreadable.push_back({Journal::NonPayerTaxBase, columns[i].unreadableRecord, amountColumns[i].titleField});
    } else {
      ASSERT_EQ(sums.totals.count(field), 1u);
      EXPECT_EQ(sums.totals.at(field), columns[i].total);
    }
  }
  EXPECT_EQ(prehled.cell(amountColumns[0].column, 5), "0");
  EXPECT_EQ(prehled.cell(amountColumns[3].column, 60000), "0");
  EXPECT_EQ(prehled.cell(amountColumns[3].column, 52000), "x");
  for (const AmountColumn& column : amountColumns) EXPECT_EQ(prehled.cell(column.column, kRecords), "0");
  for (const AmountColumn& column : columnSetInfo(ColumnSet::PayerTaxBase).amountColumns)
    EXPECT_EQ(grids[Journal::PayerTaxBase].cell(column.column, 0), "0");
  ASSERT_EQ(sums.unreadable.size(), expectedUnreadable.size());
  for (std::size_t i = 0; i < expectedUnreadable.size(); ++i) {
    EXPECT_EQ(sums.unreadable[i].record, expectedUnreadable[i].record);
    EXPECT_EQ(sums.unreadable[i].titleField, expectedUnreadable[i].titleField);
  }
}

}  // namespace
}  // namespace kvelbor
