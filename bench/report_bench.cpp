/*
 * Times generating a banded A4 report of 1 000 and 100 000 detail rows, with a page header, a
 * detail band, a summary and a page footer. The detail band has five framed labels and four rule
 * labels. For each record the need-data callback rewrites the five labels and advances a shared
 * counter. The before-print callback sets that counter back to 0, so every generate call starts
 * again at the first record.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/bands/report.h"
#include "platform/bands/report_label.h"

namespace {

using namespace kvelbor::platform;

// A sheet report of n records: five framed cells and four rules per row,
// header, footer and summary on A4.
void BM_GenerateSheetReport(benchmark::State& state) {
  const auto rows = static_cast<std::size_t>(state.range(0));
  Report report;
  report.page().frame.setAll(true);
  auto& header = report.make<ReportBand>("QRBand6", BandType::PageHeader);
  header.setHeight(reportPx(42));
  auto& pageNo = header.make<ReportSystemField>("QRSysData1", SystemData::PageNumber);
  pageNo.setCaption("Strana: ");
  pageNo.setBounds(reportPx(592), reportPx(4), reportPx(121), reportPx(17));
  auto& detail = report.make<ReportBand>("QRBand8", BandType::Detail);
  detail.setHeight(reportPx(21));
  // Left edges and widths of the five cells; each rule after the first cell sits three units left
  // of its cell, e.g. at 68 for the cell at 71.
  const double lefts[] = {3, 71, 192, 331, 539};
  const double widths[] = {63, 116, 134, 203, 176};
  ReportLabel* cells[5];
  for (int i = 0; i < 5; ++i) {
    cells[i] = &detail.make<ReportLabel>("q" + std::to_string(i + 1));
    cells[i]->setBounds(reportPx(lefts[i]), reportPx(1), reportPx(widths[i]), reportPx(17));
    cells[i]->setAlignment(Alignment::Center);
    cells[i]->frame().bottom = true;
    if (i > 0) {
      auto& rule = detail.make<ReportLabel>("rule" + std::to_string(i));
      // A one-unit-wide black label, one unit taller than the cells, standing as a vertical line
      // between cells.
      rule.setBounds(reportPx(lefts[i] - 3), 0, reportPx(1), reportPx(18));
      rule.setColor(clBlack);
    }
  }
  auto& summary = report.make<ReportBand>("QRBand1", BandType::Summary);
  summary.setHeight(reportPx(30));
  summary.make<ReportLabel>("celek").setBounds(reportPx(8), reportPx(5), reportPx(697), reportPx(18));
  auto& footer = report.make<ReportBand>("QRBand3", BandType::PageFooter);
  footer.setHeight(reportPx(39));
  std::size_t next = 0;
  report.onBeforePrint = [&](Component*) { next = 0; };
  report.onNeedData = [&](Component*, bool& more) {
    // Sets more to false once next reaches rows, which ends the detail rows; otherwise fills the
    // cells for record next and advances.
    more = next < rows;
    if (!more) return;
    cells[0]->setCaption(std::to_string(next + 1));
    cells[1]->setCaption("05.03.2024");
    cells[2]->setCaption("PD-" + std::to_string(next));
    cells[3]->setCaption("Nákup kancelářských potřeb a materiálu");
    cells[4]->setCaption("1250,5");
    ++next;
  };
  for (auto _ : state) benchmark::DoNotOptimize(report.generate({2024, 3, 5}));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_GenerateSheetReport)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
