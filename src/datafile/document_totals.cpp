#include "datafile/document_totals.h"

#include <algorithm>
#include <functional>
#include <future>
#include <vector>

#include "journal/journal_rows.h"
#include "platform/text/decimal.h"
#include "platform/work_parts.h"

namespace kvelbor {

using namespace platform;

namespace {

std::string_view journalName(Journal journal) {
  switch (journal) {
    case Journal::NonPayerTaxBase:
      return "Neplátci DPH, Ovlivňující základ daně";
    case Journal::NonPayerNonTax:
      return "Neplátci DPH, Neovlivňující základ daně";
    case Journal::PayerTaxBase:
      return "Plátci DPH, Ovlivňující základ daně";
    case Journal::PayerNonTax:
      return "Plátci DPH, Neovlivňující základ daně";
  }
  return {};
}

// An empty amount cell, which counts as 0 and is filled with "0".
struct EmptyCell {
  int row;
  std::size_t column;  // index into the summed columns
};

// The usual amounts of some columns over rows [begin, end): for each column
// their sum in hundredths up to its first cell that is no usual amount, and
// that cell's row (`end` when there is none); and the empty cells before it.
struct QuickSums {
  std::vector<__int128> hundredths;
  std::vector<int> stop;
  std::vector<EmptyCell> empty;
};

QuickSums sumUsualAmounts(const StringGrid& cells, const std::vector<int>& columns, int begin, int end) {
  QuickSums sums{std::vector<__int128>(columns.size()), std::vector<int>(columns.size(), end), {}};
  // Row by row, so that each record's cells are read together.
  for (int row = begin; row < end; ++row)
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (sums.stop[i] != end) continue;
      const std::string_view text = cells.cell(columns[i], row);
      if (const std::optional<long long> quick = parseHundredths(text))
        sums.hundredths[i] += *quick;
      else if (text.empty() && columns[i] < cells.colCount())
        sums.empty.push_back({row, i});
      else
        sums.stop[i] = row;
    }
  return sums;
}

// A large journal is summed in parts, each on a thread of its own.
constexpr int kRowsPerPart = 16384;

}  // namespace

DocumentTotals zeroFillAndSumJournalTotals(const std::function<StringGrid&(Journal)>& grid, ColumnSet taxBaseSet) {
  DocumentTotals result;
  for (const JournalInfo& journal : allJournals()) {
    const ColumnSet set = journal.journal == Journal::NonPayerTaxBase ? taxBaseSet : journal.widestSet;
    StringGrid& cells = grid(journal.journal);
    const int records = recordCount(cells);
    const std::vector<AmountColumn>& amountColumns = columnSetInfo(set).amountColumns;
    std::vector<int> columns;
    for (const AmountColumn& column : amountColumns) columns.push_back(column.column);

    const WorkParts parts(records, kRowsPerPart);
    std::vector<std::future<QuickSums>> pending;
    for (int part = 1; part < parts.count(); ++part)
      pending.push_back(startPart([&cells, &columns, first = parts.begin(part), last = parts.begin(part + 1)] {
        return sumUsualAmounts(cells, columns, first, last);
      }));
    std::vector<QuickSums> partSums;
    partSums.push_back(sumUsualAmounts(cells, columns, 0, parts.begin(1)));
    for (std::future<QuickSums>& part : pending) partSums.push_back(part.get());

    std::vector<EmptyCell> empty;
    std::vector<UnreadableAmount> unreadable;
    for (const QuickSums& part : partSums) empty.insert(empty.end(), part.empty.begin(), part.empty.end());
    for (std::size_t i = 0; i < columns.size(); ++i) {
      // The parts' sums up to the column's first other text; from there on
      // the column is read in order, the other texts exactly. Past an
      // unreadable cell only empty ones are looked for.
      __int128 hundredths = 0;
      int row = records;
      for (int part = 0; part < parts.count(); ++part) {
        hundredths += partSums[part].hundredths[i];
        if (partSums[part].stop[i] != parts.begin(part + 1)) {
          row = partSums[part].stop[i];
          break;
        }
      }
      Decimal others;
      bool readable = true;
      const bool inGrid = columns[i] < cells.colCount();
      const AmountColumn& column = amountColumns[i];
      for (; row < cells.rowCount(); ++row) {
        const std::string_view text = cells.cell(columns[i], row);
        if (text.empty() && inGrid) {
          empty.push_back({row, i});
          continue;
        }
        if (row >= records) continue;
        if (const std::optional<long long> quick = parseHundredths(text)) {
          hundredths += *quick;
          continue;
        }
        Decimal amount;
        if (tryParseAmount(text, amount)) {
          others += amount;
        } else {
          readable = false;
          unreadable.push_back({journal.journal, row + 1, column.titleField});
        }
      }
      if (readable)
        result.totals.emplace(std::string(column.totalField), formatAmount(fromHundredths(hundredths) + others));
    }
    // Record by record, each record's cells in column order.
    std::stable_sort(unreadable.begin(), unreadable.end(),
                     [](const UnreadableAmount& a, const UnreadableAmount& b) { return a.record < b.record; });
    result.unreadable.insert(result.unreadable.end(), unreadable.begin(), unreadable.end());
    // Empty amount cells show 0, as the journal shows them.
    for (const EmptyCell& cell : empty) cells.setCell(columns[cell.column], cell.row, "0");
  }
  return result;
}

std::string unreadableAmountsMessage(const std::vector<UnreadableAmount>& cells, const FieldReader& fields) {
  std::string text = "Některé částky nelze přečíst, součty jejich sloupců zůstávají beze změny:";
  const std::size_t named = std::min(cells.size(), kUnreadableAmountsNamed);
  for (std::size_t i = 0; i < named; ++i)
    text += "\r" + std::string(journalName(cells[i].journal)) + ": záznam " + std::to_string(cells[i].record) +
            ", sloupec „" + fields(cells[i].titleField) + "“";
  if (cells.size() > named) text += "\rDalší nečitelné částky: " + std::to_string(cells.size() - named);
  return text;
}

}  // namespace kvelbor
