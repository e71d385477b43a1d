// Writing and reading a value stream the size of a large document: a header,
// then 100 001 rows of 83 cells, mostly short amount texts, as the data file
// packs its journals.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/value_stream.h"

namespace kvelbor::platform {
namespace {

constexpr std::int32_t kColumns = 83;
constexpr std::int32_t kRows = 100001;

// The text of one cell: a date, a document number, a Czech description or
// an amount, depending on the column.
std::string cellText(std::int32_t row, std::int32_t column) {
  static const std::array<const char*, 6> kAmounts = {"0", "1500", "320,5", "12345,67", "-80", "999999,99"};
  switch (column) {
    case 0: return std::to_string(1 + row % 28) + ".03.2024";
    case 1: return std::to_string(row);
    case 2: return row % 2 == 0 ? "Nájem kanceláře" : "Přehled";
    default: return kAmounts[static_cast<std::size_t>((row + column) % 6)];
  }
}

const std::vector<std::string>& cells() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> v;
    v.reserve(static_cast<std::size_t>(kColumns) * kRows);
    for (std::int32_t r = 0; r < kRows; ++r)
      for (std::int32_t c = 0; c < kColumns; ++c) v.push_back(cellText(r, c));
    return v;
  }();
  return all;
}

std::string writeStream(const std::vector<std::string>& all) {
  ValueWriter writer;
  writer.writeInteger(kColumns);
  writer.writeInteger(kRows);
  for (std::int32_t count : {kRows - 1, 300, 70000, 5}) writer.writeInteger(count);  // journal row counts
  for (const std::string& cell : all) writer.writeStr(cell);
  return writer.takeBytes();
}

void BM_WriteValueStream(benchmark::State& state) {
  const auto& all = cells();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string stream = writeStream(all);
    bytes = stream.size();
    benchmark::DoNotOptimize(stream);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["cells"] = static_cast<double>(all.size());
}
BENCHMARK(BM_WriteValueStream)->Unit(benchmark::kMillisecond);

void BM_ReadValueStream(benchmark::State& state) {
  const std::string stream = writeStream(cells());
  for (auto _ : state) {
    ValueReader reader(stream);
    const std::int32_t columns = reader.readInteger();
    const std::int32_t rows = reader.readInteger();
    for (int i = 0; i < 4; ++i) benchmark::DoNotOptimize(reader.readInteger());
    reader.checkCellCount(columns, rows);
    std::vector<std::string> read;
    read.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(columns) * rows; ++i) read.push_back(reader.readStr());
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(stream.size()) * state.iterations());
}
BENCHMARK(BM_ReadValueStream)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvelbor::platform
