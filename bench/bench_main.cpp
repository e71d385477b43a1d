#include <benchmark/benchmark.h>

#include "support/private_home.h"

// The benchmark program runs as the test programs do, in a home,
// configuration folders and a temporary folder of its own, removed at the
// end: nothing of a run stays in the home of whoever runs it.
int main(int argc, char** argv) {
  const auto home = kvelbor::testing::privateHomeOfThisRun(argv[0]);
  if (!home) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
