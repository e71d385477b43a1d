// Sorting the non-payer tax-base journal of 100 000 records in random order
// with its companion grid, by each kind of key.

#include <benchmark/benchmark.h>

#include "journal/journal_sort.h"
#include "large_document.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {
namespace {

using platform::StringGrid;

constexpr int kRecords = 100000;

// Built once, on the first call, which falls inside a paused span; later calls return the same
// document.
const bench::LargeDocument& unsorted() {
  static const bench::LargeDocument document(kRecords, 0);
  return document;
}

// Replaces the grid's size and every cell with those of from, so each iteration starts from the
// same random order.
void restore(StringGrid& grid, const StringGrid& from) {
  grid.assignCells(from.colCount(), from.rowCount(), from.cells());
}

void runSort(benchmark::State& state, const SortKey& key) {
  StringGrid journal;
  StringGrid companion;
  for (auto _ : state) {
    // The sort reorders in place, so both grids are restored with timing paused; without this,
    // every iteration after the first would time an already sorted journal.
    state.PauseTiming();
    restore(journal, unsorted().prehled);
    restore(companion, unsorted().prehled2);
    state.ResumeTiming();
    sortJournal(journal, &companion, key);
  }
  // Items per second then count records: three timed iterations give 300 000 items.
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

void BM_SortByText(benchmark::State& state) { runSort(state, {3, SortKeyKind::Text, SortDirection::Ascending}); }
BENCHMARK(BM_SortByText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvelbor
