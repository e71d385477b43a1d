// The refresh of the program's main window that follows every timer tick:
// what an idle program pays each 15 ms. Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include "qt_bench_application.h"

namespace kvelbor {
namespace {

void BM_MainWindowRefreshWithNothingChanged(benchmark::State& state) {
  bench::MainWindowBench main;
  for (auto _ : state) main.desktop.refresh();
}
BENCHMARK(BM_MainWindowRefreshWithNothingChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kvelbor
