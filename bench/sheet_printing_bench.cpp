#include <benchmark/benchmark.h>

#include <string>

#include "journal/column_sets.h"
#include "journal/layout_block.h"
#include "platform/text/date_time.h"
#include "platform/ui/component.h"
#include "platform/ui/string_grid.h"
#include "printing/sheet_generation.h"

namespace kvelbor {
namespace {

using namespace platform;

// The payer tax-base journal with 100 000 records and the spare row.
struct LargeJournal {
  StringGrid grid{"prehledpl"};
  FieldTexts fields;
  LargeJournal() {
    const ColumnSetInfo& set = columnSetInfo(ColumnSet::PayerTaxBase);
    grid.setColCount(set.columnCount);
    grid.setRowCount(100001);
    for (int r = 0; r < 100000; ++r) {
      grid.setCell(0, r, std::to_string(r + 1));
      grid.setCell(1, r, "13.12.2026");
      grid.setCell(2, r, "P" + std::to_string(r));
      grid.setCell(3, r, "Tržba za zboží a služby");
      for (const AmountColumn& c : set.amountColumns) grid.setCell(c.column, r, std::to_string(r % 9973) + ",5");
    }
    for (const AmountColumn& c : set.amountColumns) {
      fields[std::string(c.titleField)] = std::string(c.defaultTitle);
      fields[std::string(c.totalField)] = "4986500000";
    }
  }
};

const LargeJournal& journal() {
  static const LargeJournal j;
  return j;
}

void preparePages(benchmark::State& state, bool statement) {
  const LargeJournal& j = journal();
  Component owner;
  LayoutSet layouts;
  SheetReportPair pair(owner, SheetSources{[] { return SheetChoice{Journal::PayerTaxBase, 0, 0}; },
                                           [&j](Journal) {
                                             return JournalView{Journal::PayerTaxBase, 3, &j.grid,
                                                                fieldReader(j.fields), "/data/kniha.ucet"};
                                           },
                                           [&layouts](LayoutBlockId id) { return layouts.block(id); }});
  Report& report = statement ? pair.statement() : pair.sheet();
  std::size_t pageCount = 0, primitives = 0;
  for (auto _ : state) {
    auto pages = report.generate(Date{2026, 12, 13});
    benchmark::DoNotOptimize(pages);
    pageCount = pages->pages.size();
    primitives = 0;
    for (const ReportPage& page : pages->pages) primitives += page.items.size();
  }
  state.counters["pages"] = static_cast<double>(pageCount);
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_SheetReportPages100k(benchmark::State& state) { preparePages(state, false); }
void BM_StatementPages100k(benchmark::State& state) { preparePages(state, true); }
BENCHMARK(BM_SheetReportPages100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatementPages100k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvelbor
