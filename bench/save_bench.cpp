// Saving a document of 100 000 + 100 000 records from the main window (Ctrl+S:
// the file written twice, each time with its companion INI and the steps
// after a save), against its floor: the encoding and the two safe writes.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <string>

#include "datafile/data_file_io.h"
#include "large_document.h"
#include "platform/io/safe_file.h"
#include "platform/ui/menu_item.h"
#include "qt_bench_application.h"

namespace kvelbor {
namespace {

constexpr int kRecords = 100000;

void BM_SaveDocument100k(benchmark::State& state) {
  bench::ProgramFolder documents;
  const std::string path = (documents.path / "Velky.ucet").string();
  {
    const bench::LargeDocument document(kRecords, kRecords);
    writeDataFile(path, document.view());
  }
  bench::MainWindowBench main({path});
  main.window.Timer6Timer();  // the first tick opens the command-line document
  QCoreApplication::processEvents();
  for (auto _ : state) {
    main.window.commands.Ulozit->click();
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveDocument100k)->Unit(benchmark::kMillisecond);

void BM_SaveFloor100k(benchmark::State& state) {
  bench::ProgramFolder documents;
  const std::string path = (documents.path / "Velky.ucet").string();
  const bench::LargeDocument document(kRecords, kRecords);
  for (auto _ : state) {
    DataFileEncoding encoding;
    const std::string_view bytes = encoding.bytes(document.view());
    platform::writeFileReplacing(path, bytes);
    platform::writeFileReplacing(path, bytes);
  }
}
BENCHMARK(BM_SaveFloor100k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvelbor
