#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "export/journal_export.h"
#include "export/listing_export.h"
#include "journal/column_sets.h"
#include "platform/ui/string_grid.h"
#include "platform/workbook/spreadsheet_program.h"

namespace {

using namespace kvelbor;
using namespace kvelbor::platform;

// A folder of its own for the workbooks, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvelbor-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Each iteration fills a new workbook and writes it; the file is removed
// outside the timing.
template <typename Fill>
void exportEach(benchmark::State& state, Fill fill) {
  ScratchFolder scratch;
  for (auto _ : state) {
    SpreadsheetProgram program([](const std::string&, std::function<void()>) {}, scratch.path());
    fill(program.addWorkbook());
    const SpreadsheetProgram::Shown shown = program.show();
    state.PauseTiming();
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(shown.path).parent_path(), ignored);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// The widest journal, the payer's tax-base journal (16 columns), with n
// records and the spare row.
void fill(StringGrid& journal, int records) {
  journal.setColCount(columnSetInfo(ColumnSet::PayerTaxBase).columnCount);
  journal.setRowCount(records + 1);
  for (int r = 0; r < records; ++r)
    journal.setRowTexts(r, {std::to_string(r + 1), "05.03.2024", "PD-" + std::to_string(r),
                            "Nákup kancelářských potřeb", "0", "1250,5", "0", "0", "0", "1250,5", "0", "0", "0",
                            "0", "0", "0"});
  journal.setCell(0, records, std::to_string(records + 1));
}

// The whole journal export: the worksheet filled and formatted as the main
// window's settings say, then written as a workbook.
void BM_ExportJournal(benchmark::State& state) {
  StringGrid journal;
  fill(journal, static_cast<int>(state.range(0)));
  const FieldTexts fields = {{"Panel5", "Příjmy"}, {"penize1p", "0"}, {"penize2p", "125050000"}};
  JournalExportView view;
  view.set = ColumnSet::PayerTaxBase;
  view.journal = &journal;
  view.field = fieldReader(fields);
  view.statusTotals = {"Celkem: -125050000"};
  view.fontName = "MS Sans Serif";
  view.bodyAlignment = HorizontalAlignment::Center;
  exportEach(state, [&](Worksheet& sheet) { writeJournalSheet(sheet, view); });
}
BENCHMARK(BM_ExportJournal)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

// The listing export of the same number of records.
void BM_ExportListing(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  ListingExportView view;
  view.captions = {"Číslo", "Datum", "Příjmy", "Výdaje", "Zůstatek", "Příjmy", "Výdaje", "Zůstatek"};
  view.listing.records = records;
  view.listing.line = [](int record) {
    return ListingRow{std::to_string(record + 1), "05.03.2024", {"/", "1250,5", "-1250,5", "/", "/", "/"}};
  };
  view.listing.totals = {"0", "125050000", "-125050000", "0", "0", "0"};
  exportEach(state, [&](Worksheet& sheet) { writeListingSheet(sheet, view); });
}
BENCHMARK(BM_ExportListing)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
