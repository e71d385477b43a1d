// What giving the heap's freed memory back to the system costs while the
// main window holds a document of 100 000 + 100 000 records: the desktop
// does it after every window that is destroyed, the smallest question too.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <string>

#include "datafile/data_file_io.h"
#include "large_document.h"
#include "platform/memory/freed_memory.h"
#include "qt_bench_application.h"

namespace kvelbor {
namespace {

constexpr int kRecords = 100000;

// The large document written into `folder`.
std::string largeDocumentIn(const bench::ProgramFolder& folder) {
  const std::string path = (folder.path / "Velky.ucet").string();
  const bench::LargeDocument document(kRecords, kRecords);
  writeDataFile(path, document.view());
  return path;
}

void BM_ReturnFreedMemoryOver100k(benchmark::State& state) {
  const bench::ProgramFolder documents;
  bench::MainWindowBench main({largeDocumentIn(documents)});
  main.window.Timer6Timer();  // the first tick opens the command-line document
  QCoreApplication::processEvents();
  for (auto _ : state) platform::returnFreedMemory();
}
BENCHMARK(BM_ReturnFreedMemoryOver100k)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kvelbor
