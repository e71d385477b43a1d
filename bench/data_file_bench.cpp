// Saving and opening a large document: 100 000 records in prehled (item count
// 8) and 100 000 in prehledpl, with their companion grids.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "datafile/data_file.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {
namespace {

using platform::StringGrid;

constexpr int kRecords = 100000;

struct LargeDocument {
  LargeDocument() {
    prehled.setColCount(14);
    prehled2.setColCount(7);
    prehlednd.setColCount(8);
    prehledpl.setColCount(16);
    prehled3.setColCount(7);
    prehledpln.setColCount(15);
    for (StringGrid* grid : {&prehled, &prehled2, &prehledpl, &prehled3}) grid->setRowCount(kRecords + 1);
    static const std::array<const char*, 6> kAmounts = {"0", "1500", "320,5", "12345,67", "-80", "999999,99"};
    for (StringGrid* journal : {&prehled, &prehledpl}) {
      for (int row = 0; row < kRecords; ++row) {
        journal->setCell(0, row, std::to_string(row + 1));
        journal->setCell(1, row, std::to_string(1 + row % 28) + ".03.2024");
        journal->setCell(2, row, "D" + std::to_string(row));
        journal->setCell(3, row, row % 2 == 0 ? "Nájem kanceláře" : "Nákup materiálu");
        for (int col = 4; col < journal->colCount(); ++col)
          journal->setCell(col, row, kAmounts[static_cast<std::size_t>((row + col) % 6)]);
      }
    }
    for (StringGrid* companion : {&prehled2, &prehled3}) {
      for (int row = 0; row < kRecords; ++row)
        for (int col = 0; col < 7; ++col) companion->setCell(col, row, kAmounts[static_cast<std::size_t>((row + col) % 6)]);
    }
    for (std::string_view name : cashBankTotalFields()) fields[std::string(name)] = "123456,78";
  }

  DocumentView view() const {
    return {prehled, prehled2, prehlednd, prehledpl, prehled3, prehledpln, fieldReader(fields)};
  }

  StringGrid prehled{"prehled"};
  StringGrid prehled2{"prehled2"};
  StringGrid prehlednd{"prehlednd"};
  StringGrid prehledpl{"prehledpl"};
  StringGrid prehled3{"prehled3"};
  StringGrid prehledpln{"prehledpln"};
  FieldTexts fields;
};

const LargeDocument& largeDocument() {
  static const LargeDocument document;
  return document;
}

const std::string& largeFile() {
  static const std::string bytes = encodeDataFile(largeDocument().view());
  return bytes;
}

void BM_EncodeDataFile(benchmark::State& state) {
  const LargeDocument& document = largeDocument();
  for (auto _ : state) benchmark::DoNotOptimize(encodeDataFile(document.view()));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(largeFile().size()));
}
BENCHMARK(BM_EncodeDataFile)->Unit(benchmark::kMillisecond);

void BM_DecodeDataFile(benchmark::State& state) {
  const std::string& bytes = largeFile();
  for (auto _ : state) benchmark::DoNotOptimize(decodeDataFile(bytes));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeDataFile)->Unit(benchmark::kMillisecond);

void BM_ApplyDecodedDocument(benchmark::State& state) {
  const DecodedDocument decoded = decodeDataFile(largeFile());
  std::array<StringGrid, 6> grids;
  const DocumentGrids target{grids[0], grids[1], grids[2], grids[3], grids[4], grids[5]};
  for (auto _ : state) benchmark::DoNotOptimize(applyDecodedDocument(decoded, target));
  state.SetItemsProcessed(state.iterations() * 2 * kRecords);
}
BENCHMARK(BM_ApplyDecodedDocument)->Unit(benchmark::kMillisecond);

void BM_OpenDataFile(benchmark::State& state) {
  const std::string& bytes = largeFile();
  for (auto _ : state) {
    std::array<StringGrid, 6> grids;
    applyDecodedDocument(decodeDataFile(bytes), {grids[0], grids[1], grids[2], grids[3], grids[4], grids[5]});
    benchmark::DoNotOptimize(grids);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_OpenDataFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvelbor
