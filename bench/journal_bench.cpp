/*
 * Times the journal helpers over a 100 000-record payer tax-base journal: zero-filling amount
 * cells, summing amount columns into total fields, and recomputing cash and bank running balances
 * from a companion grid. fillJournal builds the journal from a fixed seed, with amount cells
 * either left empty or set to pseudo-random texts. The empty-journal zero fill rebuilds its input
 * with timing paused on every iteration, since one fill leaves nothing empty for the next. The
 * other benchmarks build their input once and repeat the same work on it.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "journal/column_sets.h"
#include "journal/column_totals.h"
#include "journal/running_balances.h"
#include "journal/zero_fill.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {
namespace {

using platform::StringGrid;

constexpr int kRecords = 100000;

// An amount text of up to nine characters, "0" for every other cell.
std::string amountText(unsigned& state, int i) {
  state = state * 1103515245u + 12345u;
  if (i % 2 == 0) return "0";
  std::string text = std::to_string((state >> 8) % 100000);
  if (i % 3 == 0) text += "," + std::to_string((state >> 3) % 100);
  return text;
}

// The payer tax-base journal (16 columns) with 100 000 records and its spare
// row; amount cells filled unless `emptyAmounts`.
void fillJournal(StringGrid& journal, bool emptyAmounts) {
  const ColumnSetInfo& set = columnSetInfo(ColumnSet::PayerTaxBase);
  journal.setColCount(set.columnCount);
  journal.setRowCount(kRecords + 1);
  unsigned state = 12345;
  for (int r = 0; r < kRecords; ++r) {
    journal.setCell(0, r, std::to_string(r + 1));
    journal.setCell(1, r, "01.02.2024");
    journal.setCell(2, r, "D" + std::to_string(r));
    journal.setCell(3, r, "Nákup");
    for (const AmountColumn& column : set.amountColumns)
      journal.setCell(column.column, r, emptyAmounts ? std::string() : amountText(state, r + column.column));
  }
}

void BM_ZeroFillOfAnEmptyJournal(benchmark::State& state) {
  StringGrid journal;
  for (auto _ : state) {
    state.PauseTiming();
    fillJournal(journal, true);
    state.ResumeTiming();
    zeroFill(ColumnSet::PayerTaxBase, journal);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ZeroFillOfAnEmptyJournal)->Unit(benchmark::kMillisecond);

void BM_ZeroFillOfAFilledJournal(benchmark::State& state) {
  StringGrid journal;
  // Built once: after the first iteration no cell is empty, so the timing covers a scan of filled
  // amounts.
  fillJournal(journal, false);
  for (auto _ : state) zeroFill(ColumnSet::PayerTaxBase, journal);
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ZeroFillOfAFilledJournal)->Unit(benchmark::kMillisecond);

void BM_ColumnTotals(benchmark::State& state) {
  StringGrid journal;
  fillJournal(journal, false);
  for (auto _ : state) {
    FieldTexts totals = columnTotals(ColumnSet::PayerTaxBase, journal);
    benchmark::DoNotOptimize(totals);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ColumnTotals)->Unit(benchmark::kMillisecond);

void BM_RunningBalances(benchmark::State& state) {
  StringGrid journal;
  // The journal gets rows but no columns or texts; only the companion's four cash and bank columns
  // are filled.
  journal.setRowCount(kRecords + 1);
  StringGrid companion;
  companion.setColCount(kCompanionColumnCount);
  companion.setRowCount(kRecords + 1);
  // A seed apart from fillJournal's, so these amounts follow their own sequence.
  unsigned seed = 777;
  for (int r = 0; r < kRecords; ++r)
    for (int col : {kCashIncomeColumn, kCashExpenseColumn, kBankIncomeColumn, kBankExpenseColumn})
      companion.setCell(col, r, amountText(seed, r + col));
  const CompanionInfo& names = *journalInfo(Journal::PayerTaxBase).companion;
  for (auto _ : state) {
    FieldTexts totals = recomputeCashAndBank(names, journal, companion);
    benchmark::DoNotOptimize(totals);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_RunningBalances)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvelbor
