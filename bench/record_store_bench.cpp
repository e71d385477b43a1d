/*
 * Times storing a record into a 100 000-row payer tax-base journal, both as an edit of a middle
 * row and as a new record. It also times recomputing the companion grid's running balances.
 * LargeBook fills the journal, the companion and the window's fields once. Each benchmark then
 * repeats its single call on that same book, which carries over from one iteration to the next.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "journal/column_sets.h"
#include "journal/running_balances.h"
#include "records/record_store.h"

namespace kvelbor {
namespace {

using platform::StringGrid;

constexpr int kRecords = 100000;

// A payer tax-base journal of 100 000 cash incomes of 10 with its companion
// grid and totals.
struct LargeBook {
  StringGrid journal;
  StringGrid companion;
  FieldTexts window;

  LargeBook() {
    const ColumnSetInfo& set = columnSetInfo(ColumnSet::PayerTaxBase);
    journal.setColCount(set.columnCount);
    journal.setRowCount(kRecords + 1);
    companion.setColCount(kCompanionColumnCount);
    companion.setRowCount(kRecords + 1);
    for (int r = 0; r < kRecords; ++r) {
      journal.setRowTexts(r, {std::to_string(r + 1), "01.01.2024", "", "Tržba", "10", "0", "10", "0", "0", "0", "0",
                              "0", "0", "0", "0", "0"});
      // The sixth companion column holds the running sum 10 * (r + 1): 10 after the first row, 1
      // 000 000 after the last.
      companion.setRowTexts(r, {"10", "0", "", "0", "0", std::to_string(10 * (r + 1)), "0"});
    }
    for (const AmountColumn& column : set.amountColumns) window[std::string(column.totalField)] = "0";
    // These totals agree with the rows: 100 000 cash incomes of 10 make 1 000 000.
    window["penize1p"] = window["penize3p"] = window["p1pp"] = window["zustatek3"] = std::to_string(10 * kRecords);
    window[std::string(kCategoryBreakdownField)] = std::string(kCategoryBreakdownOn);
  }

  // A cash income of 10 shaped like the stored rows; editedRow names the row to replace, or is
  // empty for a new record.
  RecordEntry income(std::optional<int> row) const {
    RecordEntry e;
    e.set = ColumnSet::PayerTaxBase;
    e.side = Side::Income;
    e.editedRow = row;
    e.date = "02.01.2024";
    e.text = "Tržba";
    e.amounts = {{4, {"10", false}}, {6, {"10", false}}, {7, {"0", true}}, {8, {"0", true}}};
    e.cash = "10";
    e.bank = "0";
    e.account = Account::Cash;
    return e;
  }
};

void BM_ApplyEditedRecordIn100000Rows(benchmark::State& state) {
  LargeBook book;
  // Row 50 000, the middle of the journal, so the edit lands away from both ends.
  const RecordEntry edit = book.income(kRecords / 2);
  for (auto _ : state) {
    EntryResult result = saveRecord(edit, book.journal, book.companion, fieldReader(book.window));
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_ApplyEditedRecordIn100000Rows)->Unit(benchmark::kMillisecond);

void BM_StoreNewRecordAfter100000Rows(benchmark::State& state) {
  LargeBook book;
  const RecordEntry entry = book.income(std::nullopt);
  for (auto _ : state) {
    EntryResult result = saveRecord(entry, book.journal, book.companion, fieldReader(book.window));
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_StoreNewRecordAfter100000Rows)->Unit(benchmark::kMillisecond);

void BM_RecomputeRunningBalancesOf100000Rows(benchmark::State& state) {
  LargeBook book;
  for (auto _ : state) recomputeRunningBalances(book.companion);
}
BENCHMARK(BM_RecomputeRunningBalancesOf100000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvelbor
