#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

#include "support/private_home.h"

// The benchmark program runs as the test programs do, in a home,
// configuration folders and a temporary folder of its own, removed at the
// end: nothing of a run stays in the home of whoever runs it.
int main(int argc, char** argv) {
  std::optional<kvelbor::testing::PrivateHome> home;
  try {
    const std::string parent = std::filesystem::temp_directory_path().string();
    kvelbor::testing::removeDeadRuns(parent);
    home.emplace(parent);
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << "\n";
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
