#include <benchmark/benchmark.h>

#include <string>

#include "platform/ui/string_grid.h"
#include "reports/journal_search.h"
#include "journal/record_listings.h"

namespace {

using namespace kvelbor;
using namespace kvelbor::platform;

// A non-payer tax-base journal of n records and its companion grid; one
// record in ten has the text "NÁJEM".
void fill(StringGrid& journal, StringGrid& companion, int records) {
  journal.setColCount(9);
  journal.setRowCount(records + 1);
  companion.setColCount(kCompanionColumnCount);
  companion.setRowCount(records + 1);
  for (int r = 0; r < records; ++r) {
    journal.setRowTexts(r, {std::to_string(r + 1), "05.03.2024", "PD-" + std::to_string(r),
                            r % 10 ? "Nákup kancelářských potřeb" : "NÁJEM", "0", "1250,5", "0", "0", "0"});
    companion.setRowTexts(r, {"0", "1250,5", "", "0", "0", "-1250,5", "0"});
  }
}

// A text search over the whole journal, compared without regard to letter case.
void BM_FindRecordsByText(benchmark::State& state) {
  StringGrid journal, companion;
  fill(journal, companion, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(findRecords(journal, 3, "nájem"));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_FindRecordsByText)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The rows of the all-records listing.
void BM_AllRecordsListing(benchmark::State& state) {
  StringGrid journal, companion;
  fill(journal, companion, static_cast<int>(state.range(0)));
  const CashBankFigures totals = {"0", "1", "-1", "0", "0", "0"};
  for (auto _ : state) {
    const AllRecordsLines lines = allRecordsLines(journal, companion, totals);
    for (int r = 0; r < lines.records; ++r) benchmark::DoNotOptimize(lines.line(r));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AllRecordsListing)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
