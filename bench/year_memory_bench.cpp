// The memory a year's document costs in the main window: 100 000 records in
// the non-payer tax-base journal, opened as bench/year_document.sh opens
// them, sorted by date and previewed. Each benchmark repeats its step three
// times and reports in MiB, against what the process held before the first:
//   peak   how far the process's peak rose (VmHWM),
//   held   what it holds more after the last sort, or while the last
//          preview shows its first page (VmRSS),
//   left   (the preview) what it holds more once the last preview closed.
// A step that gives back what it needed only for its span leaves `held`
// (the sort) and `left` (the preview) near zero, however often it runs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <fstream>
#include <string>

#include "datafile/data_file_io.h"
#include "large_document.h"
#include "platform/ui/combo_box.h"
#include "printing/print_preview_window.h"
#include "qt_bench_application.h"

namespace kvelbor {
namespace {

constexpr int kRecords = 100000;

// A value of /proc/self/status ("VmRSS", "VmHWM") in MiB.
double statusMiB(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string name;
  double kib = 0;
  while (status >> name) {
    if (name == key + ":") {
      status >> kib;
      return kib / 1024;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// Starts the process's peak anew from what it holds now.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The main window with the year's document open.
struct YearDocument {
  static std::string written(const bench::ProgramFolder& folder) {
    const std::string path = (folder.path / "Velky.ucet").string();
    writeDataFile(path, bench::LargeDocument(kRecords, 0).view());
    return path;
  }
  YearDocument() : main({written(documents)}) {
    main.window.Timer6Timer();  // the first tick opens the command-line document
    QCoreApplication::processEvents();
  }
  bench::ProgramFolder documents;
  bench::MainWindowBench main;
};

// Measures against what the process holds now.
struct MemoryFigures {
  MemoryFigures() : before(statusMiB("VmRSS")) { resetPeak(); }
  double grown() const { return statusMiB("VmRSS") - before; }
  // The system updates the peak lazily: what is held now may lie above it.
  void report(benchmark::State& state, double held) const {
    state.counters["peak"] = std::max(statusMiB("VmHWM") - before, held);
    state.counters["held"] = held;
  }
  double before;
};

// The date sort in alternating directions, each moving every record.
void BM_SortByDateMemory100k(benchmark::State& state) {
  YearDocument document;
  TForm1& window = document.main.window;
  const MemoryFigures figures;
  bool newestFirst = true;
  for (auto _ : state) {
    if (newestFirst)
      window.md2Click();
    else
      window.md1Click();
    newestFirst = !newestFirst;
    QCoreApplication::processEvents();
  }
  figures.report(state, figures.grown());
}
BENCHMARK(BM_SortByDateMemory100k)->Unit(benchmark::kMillisecond)->Iterations(3);

// The print preview opened, its second entry ("Výdaje") picked and its first
// page shown, then the preview closed.
void BM_SheetPreviewMemory100k(benchmark::State& state) {
  YearDocument document;
  bench::MainWindowBench& main = document.main;
  const MemoryFigures figures;
  double held = 0;
  for (auto _ : state) {
    Tsekce* preview = openPrintPreview(main.window);
    if (!preview) {
      state.SkipWithError("no print preview");
      return;
    }
    main.desktop.userAction([&] {
      preview->ComboBox1->setItemIndex(1);
      preview->ComboBox1Change();
    });
    QCoreApplication::processEvents();
    held = figures.grown();
    main.desktop.userAction([&] { preview->close(); });
    // The window is destroyed once its handler has returned, and its
    // widgets are deleted a round of events later.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }
  figures.report(state, held);
  state.counters["left"] = figures.grown();
}
BENCHMARK(BM_SheetPreviewMemory100k)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace kvelbor
