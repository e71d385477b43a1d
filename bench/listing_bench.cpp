// The all-records listing of a journal of 100 000 records, opened as the
// listing chooser opens it: the rows made from the journal and its running
// balances, the dialog filled, shown and painted (Qt's offscreen platform).
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "journal/record_listings.h"
#include "large_document.h"
#include "qt_bench_application.h"
#include "reports/all_records_dialog.h"

namespace kvelbor {
namespace {

void BM_AllRecordsListingOpen100k(benchmark::State& state) {
  bench::MainWindowBench main;
  const bench::LargeDocument document(100000, 0);
  const CashBankFigures totals = {"1", "2", "3", "4", "5", "6"};
  const ListingTitles titles = {"Příjmy", "Výdaje"};
  for (auto _ : state) {
    const AllRecordsLines listing = allRecordsLines(document.prehled, document.prehled2, totals);
    AllRecordsDialog& dialog = main.window.make<AllRecordsDialog>(main.window);
    dialog.showListing(listing, titles);
    dialog.show();
    main.desktop.refresh();
    QCoreApplication::processEvents();
    state.PauseTiming();
    dialog.destroy();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AllRecordsListingOpen100k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvelbor
