#include <benchmark/benchmark.h>

#include <string>

#include "journal/column_sets.h"
#include "journal/journal_sort.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {
namespace {

using platform::StringGrid;

constexpr int kRecords = 100000;

std::string twoDigits(unsigned n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The payer tax-base journal (16 columns) with 100 000 records in random
// order, its spare row and its companion grid: dates over ten years, amounts
// of up to nine characters.
void fillJournal(StringGrid& journal, StringGrid& companion) {
  const ColumnSetInfo& set = columnSetInfo(ColumnSet::PayerTaxBase);
  journal.setColCount(set.columnCount);
  journal.setRowCount(kRecords + 1);
  companion.setColCount(kCompanionColumnCount);
  companion.setRowCount(kRecords + 1);
  unsigned state = 12345;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return state >> 8;
  };
  for (int r = 0; r < kRecords; ++r) {
    journal.setCell(0, r, std::to_string(r + 1));
    journal.setCell(
        1, r, twoDigits(next() % 28 + 1) + "." + twoDigits(next() % 12 + 1) + "." + std::to_string(2015 + next() % 10));
    journal.setCell(2, r, "D" + std::to_string(next() % 100000));
    journal.setCell(3, r, "Nákup materiálu");
    for (const AmountColumn& column : set.amountColumns) {
      std::string amount = std::to_string(next() % 1000000);
      if (next() % 3 == 0) amount += "," + twoDigits(next() % 100);
      journal.setCell(column.column, r, amount);
    }
    for (int c = 0; c < kCompanionColumnCount; ++c) companion.setCell(c, r, std::to_string(next() % 1000));
  }
}

void runSort(benchmark::State& state, const SortKey& key) {
  StringGrid journal;
  StringGrid companion;
  StringGrid work;
  for (auto _ : state) {
    state.PauseTiming();
    fillJournal(journal, companion);
    state.ResumeTiming();
    sortJournal(journal, &companion, key, work);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_SortByDateOldestFirst(benchmark::State& state) {
  runSort(state, {1, SortKeyKind::Date, SortDirection::Ascending});
}
BENCHMARK(BM_SortByDateOldestFirst)->Unit(benchmark::kMillisecond);

void BM_SortByDateNewestFirst(benchmark::State& state) {
  runSort(state, {1, SortKeyKind::Date, SortDirection::Descending});
}
BENCHMARK(BM_SortByDateNewestFirst)->Unit(benchmark::kMillisecond);

void BM_SortByAmount(benchmark::State& state) { runSort(state, {4, SortKeyKind::Amount, SortDirection::Ascending}); }
BENCHMARK(BM_SortByAmount)->Unit(benchmark::kMillisecond);

void BM_SortByDocumentNumber(benchmark::State& state) {
  runSort(state, {2, SortKeyKind::Text, SortDirection::Ascending});
}
BENCHMARK(BM_SortByDocumentNumber)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvelbor
