// Saving and opening a large document: 100 000 records in prehled (item count
// 8) and 100 000 in prehledpl, with their companion grids.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "datafile/data_file.h"
#include "datafile/data_file_io.h"
#include "datafile/document_totals.h"
#include "large_document.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {
namespace {

using platform::StringGrid;

// Records per filled journal: prehled and prehledpl each get this many, so item counts below are 2
// * kRecords.
constexpr int kRecords = 100000;

// Built on first call and shared by every benchmark that only reads it, so its cost falls before
// any timed loop.
const bench::LargeDocument& largeDocument() {
  static const bench::LargeDocument document(kRecords, kRecords);
  return document;
}

const std::string& largeFile() {
  // The encoded document kept as bytes, so the decode, open and read benchmarks start from the
  // same file and can report its size.
  static const std::string bytes(encodeDataFile(largeDocument().view()).view());
  return bytes;
}

void BM_EncodeDataFile(benchmark::State& state) {
  const bench::LargeDocument& document = largeDocument();
  for (auto _ : state) benchmark::DoNotOptimize(encodeDataFile(document.view()));
  // The first call of largeFile may encode here, after the loop, so that work is not counted in
  // the encode timing.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(largeFile().size()));
}
BENCHMARK(BM_EncodeDataFile)->Unit(benchmark::kMillisecond);

void BM_DecodeDataFile(benchmark::State& state) {
  const std::string& bytes = largeFile();
  for (auto _ : state) benchmark::DoNotOptimize(decodeDataFile(bytes));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeDataFile)->Unit(benchmark::kMillisecond);

// As an open does it: the decoded cells move into the grids.
void BM_ApplyDecodedDocument(benchmark::State& state) {
  // These grids live across iterations, so each apply after the first writes into grids still
  // holding the previous iteration's cells.
  std::array<StringGrid, 6> grids;
  const DocumentGrids target{grids[0], grids[1], grids[2], grids[3], grids[4], grids[5]};
  for (auto _ : state) {
    // A fresh decode each iteration is needed because apply takes it by move; timing is paused so
    // only the apply is measured.
    state.PauseTiming();
    DecodedDocument decoded = decodeDataFile(largeFile());
    state.ResumeTiming();
    benchmark::DoNotOptimize(applyDecodedDocument(std::move(decoded), target));
  }
  state.SetItemsProcessed(state.iterations() * 2 * kRecords);
}
BENCHMARK(BM_ApplyDecodedDocument)->Unit(benchmark::kMillisecond);

void BM_OpenDataFile(benchmark::State& state) {
  const std::string& bytes = largeFile();
  for (auto _ : state) {
    // New grids every iteration, so decoding, applying and the grids' destruction are all timed.
    std::array<StringGrid, 6> grids;
    applyDecodedDocument(decodeDataFile(bytes), {grids[0], grids[1], grids[2], grids[3], grids[4], grids[5]});
    benchmark::DoNotOptimize(grids);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_OpenDataFile)->Unit(benchmark::kMillisecond);

// As the program opens a file: read from the disk cache through a window of
// its bytes, decoded and applied.
void BM_ReadDataFile(benchmark::State& state) {
  // A fixed name in the temporary folder; the file is written once before timing and removed after
  // the loop.
  const std::string path = (std::filesystem::temp_directory_path() / "kvelbor_bench_read.ucet").string();
  {
    std::ofstream out(path, std::ios::binary);
    out << largeFile();
  }
  for (auto _ : state) {
    std::array<StringGrid, 6> grids;
    applyDecodedDocument(readDataFile(path), {grids[0], grids[1], grids[2], grids[3], grids[4], grids[5]});
    benchmark::DoNotOptimize(grids);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(largeFile().size()));
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadDataFile)->Unit(benchmark::kMillisecond);

// The column totals an open recomputes from the journals, whose empty amount
// cells it fills.
void BM_SumJournalTotals(benchmark::State& state) {
  // A document of its own rather than the shared one, because the zero fill writes into its
  // journals.
  bench::LargeDocument document(kRecords, kRecords);
  // Maps each journal to its grid in this document; the return after the switch only covers a
  // value outside the four cases.
  const auto grid = [&document](Journal journal) -> StringGrid& {
    switch (journal) {
      case Journal::NonPayerTaxBase:
        return document.prehled;
      case Journal::NonPayerNonTax:
        return document.prehlednd;
      case Journal::PayerTaxBase:
        return document.prehledpl;
      case Journal::PayerNonTax:
        return document.prehledpln;
    }
    return document.prehled;
  };
  // Every iteration after the first meets journals already zero-filled by the one before.
  for (auto _ : state) benchmark::DoNotOptimize(zeroFillAndSumJournalTotals(grid, ColumnSet::NonPayerTaxBase8));
  state.SetItemsProcessed(state.iterations() * 2 * kRecords);
}
BENCHMARK(BM_SumJournalTotals)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvelbor
