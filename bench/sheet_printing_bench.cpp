// The sheet report of a journal of 100 000 records (2 000 and more pages):
// the whole generation, the preview's first page and its page turns, and a
// print to PDF against a floor that paints the same pages straight through
// QPdfWriter.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "desktop/control_mirror.h"
#include "desktop/font_substitution.h"
#include "desktop/mirrors/mirrors.h"
#include "desktop/print_service.h"
#include "desktop/report_painter.h"
#include "platform/bands/report_preview.h"
#include "journal/column_sets.h"
#include "journal/layout_block.h"
#include "platform/text/date_time.h"
#include "platform/ui/component.h"
#include "platform/ui/string_grid.h"
#include "printing/sheet_generation.h"
#include "qt_bench_application.h"

namespace kvelbor {
namespace {

using namespace platform;

const Date kToday{2026, 12, 13};

// The payer tax-base journal with 100 000 records and the spare row.
struct LargeJournal {
  StringGrid grid{"prehledpl"};
  FieldTexts fields;
  LargeJournal() {
    const ColumnSetInfo& set = columnSetInfo(ColumnSet::PayerTaxBase);
    grid.setColCount(set.columnCount);
    grid.setRowCount(100001);
    for (int r = 0; r < 100000; ++r) {
      grid.setCell(0, r, std::to_string(r + 1));
      grid.setCell(1, r, "13.12.2026");
      grid.setCell(2, r, "P" + std::to_string(r));
      grid.setCell(3, r, "Tržba za zboží a služby");
      for (const AmountColumn& c : set.amountColumns) grid.setCell(c.column, r, std::to_string(r % 9973) + ",5");
    }
    for (const AmountColumn& c : set.amountColumns) {
      fields[std::string(c.titleField)] = std::string(c.defaultTitle);
      fields[std::string(c.totalField)] = "4986500000";
    }
  }
};

const LargeJournal& journal() {
  static const LargeJournal j;
  return j;
}

// The sheet report and the statement of the large journal, as the print preview makes them.
struct SheetReports {
  SheetReports()
      : pair(owner, SheetSources{[] { return SheetChoice{Journal::PayerTaxBase, 0, 0}; },
                                 [](Journal) {
                                   const LargeJournal& j = journal();
                                   return JournalView{Journal::PayerTaxBase, 3, &j.grid, fieldReader(j.fields),
                                                      "/data/kniha.ucet"};
                                 },
                                 [this](LayoutBlockId id) { return layouts.block(id); }}) {}
  Component owner;
  LayoutSet layouts;
  SheetReportPair pair;
};

void preparePages(benchmark::State& state, bool statement) {
  SheetReports reports;
  Report& report = statement ? reports.pair.statement() : reports.pair.sheet();
  std::size_t pageCount = 0, primitives = 0;
  for (auto _ : state) {
    auto pages = report.generate(kToday);
    benchmark::DoNotOptimize(pages);
    pageCount = pages->pages.size();
    primitives = 0;
    for (const ReportPage& page : pages->pages) primitives += page.items.size();
  }
  state.counters["pages"] = static_cast<double>(pageCount);
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_SheetReportPages100k(benchmark::State& state) { preparePages(state, false); }
void BM_StatementPages100k(benchmark::State& state) { preparePages(state, true); }
BENCHMARK(BM_SheetReportPages100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatementPages100k)->Unit(benchmark::kMillisecond);

// What the preview does before it shows anything: the pagination pass, then page 1 drawn.
void BM_SheetPreviewFirstPage100k(benchmark::State& state) {
  SheetReports reports;
  Report& report = reports.pair.sheet();
  int pageCount = 0;
  for (auto _ : state) {
    const auto pages = report.paginate(kToday);
    benchmark::DoNotOptimize(&pages->page(1));
    pageCount = pages->pageCount();
  }
  state.counters["pages"] = pageCount;
}
BENCHMARK(BM_SheetPreviewFirstPage100k)->Unit(benchmark::kMillisecond);

// One page turn anywhere in the preview: the page drawn from its first row
// and painted into the preview's visible area (948 x 588 at the page width).
void BM_SheetPageTurn100k(benchmark::State& state) {
  bench::qtApplication();
  SheetReports reports;
  const auto pages = reports.pair.sheet().paginate(kToday);
  QImage screen(948, 588, QImage::Format_RGB32);
  int number = 1;
  for (auto _ : state) {
    number = number * 7919 % pages->pageCount() + 1;
    const ReportPage& page = pages->page(number);
    QPainter painter(&screen);
    const double pixelsPerMm = (screen.width() - 2 * ReportPreview::kMargin - ReportPreview::kScrollBarExtent) /
                               page.width;
    desktop::paintReportPage(painter, page, QPointF(ReportPreview::kMargin, ReportPreview::kMargin), pixelsPerMm,
                             QRectF(screen.rect()));
  }
}
BENCHMARK(BM_SheetPageTurn100k)->Unit(benchmark::kMicrosecond);

// The sheet's preview in a window of its own next to the main window, at
// the page width, shown and painted.
struct PreviewWindow {
  PreviewWindow() : form(main.window.make<Form>("Tsekce")), preview(form.make<ReportPreview>("QRPreview1")) {
    form.setClientWidth(948);
    form.setClientHeight(618);
    preview.setBounds(0, 30, 948, 588);
    preview.zoomToWidth();
    preview.setPages(reports.pair.sheet().paginate(kToday));
    form.show();
    main.desktop.refresh();
    QCoreApplication::processEvents();
  }
  ~PreviewWindow() {
    form.destroy();
    QCoreApplication::processEvents();
  }
  PreviewWindow(const PreviewWindow&) = delete;
  PreviewWindow& operator=(const PreviewWindow&) = delete;
  bench::MainWindowBench main;
  SheetReports reports;
  Form& form;
  ReportPreview& preview;
};

// The same turn as the window makes it: the page number set in a handler,
// then the desktop's refreshes of every window after it (the one after the
// handler and the late one) and the paint.
void BM_SheetPageTurnInWindow100k(benchmark::State& state) {
  PreviewWindow window;
  int number = 1;
  for (auto _ : state) {
    number = number * 7919 % window.preview.pageCount() + 1;
    window.main.desktop.userAction([&] { window.preview.setPageNumber(number); });
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_SheetPageTurnInWindow100k)->Unit(benchmark::kMicrosecond);

// What the open preview costs on each timer tick while the user only looks:
// the refresh of every window with nothing changed, and the events after it.
void BM_SheetPreviewIdleRefresh100k(benchmark::State& state) {
  PreviewWindow window;
  for (auto _ : state) {
    window.main.desktop.refresh();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_SheetPreviewIdleRefresh100k)->Unit(benchmark::kMicrosecond);

// Printing the sheet to a PDF file as the program does: the pagination
// pass, then every page drawn and painted as it goes out.
void BM_SheetPrintToPdf100k(benchmark::State& state) {
  bench::qtApplication();
  bench::ProgramFolder folder;
  qputenv("KVELBOR_PRINT_DIR", QByteArray::fromStdString((folder.path / "tisk").string()));
  SheetReports reports;
  Report& report = reports.pair.sheet();
  QPrinter printer;
  for (auto _ : state) {
    const auto pages = report.paginate(kToday);
    const PrintResult result = desktop::PrintService(printer).print(*pages, PrintJob{"Příjmy", 1});
    if (!result.ok) state.SkipWithError(result.error.c_str());
    state.PauseTiming();
    std::filesystem::remove_all(folder.path / "tisk");
    state.ResumeTiming();
  }
  qunsetenv("KVELBOR_PRINT_DIR");
}
BENCHMARK(BM_SheetPrintToPdf100k)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor of that print: the same pages, drawn beforehand, painted
// straight through QPdfWriter into memory, each text with one call.
void BM_SheetPdfFloor100k(benchmark::State& state) {
  bench::qtApplication();
  SheetReports reports;
  const auto pages = reports.pair.sheet().generate(kToday);
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    const ReportPage& first = pages->pages.front();
    pdf.setPageSize(QPageSize(QSizeF(first.width, first.height), QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF());
    QPainter painter(&pdf);
    const double scale = pdf.logicalDpiX() / 25.4;
    const double points = 25.4 / pdf.logicalDpiY() * scale;
    Font lastFont;
    bool firstPage = true;
    for (const ReportPage& page : pages->pages) {
      if (!std::exchange(firstPage, false)) pdf.newPage();
      for (const PagePrimitive& item : page.items) {
        if (const auto* fill = std::get_if<FillRect>(&item)) {
          painter.fillRect(QRectF(fill->rect.left * scale, fill->rect.top * scale, fill->rect.width * scale,
                                  fill->rect.height * scale),
                           desktop::qtColor(fill->color));
        } else if (const auto* line = std::get_if<LineSegment>(&item)) {
          painter.setPen(QPen(desktop::qtColor(line->color), std::max(1.0, line->width * scale)));
          painter.drawLine(QPointF(line->x1 * scale, line->y1 * scale), QPointF(line->x2 * scale, line->y2 * scale));
        } else if (const auto* run = std::get_if<TextRun>(&item)) {
          if (!(run->font == lastFont)) {
            QFont font = desktop::toQFont(run->font, 10);
            font.setPointSizeF(run->font.size() * points);
            painter.setFont(font);
            painter.setPen(desktop::qtColor(run->font.color()));
            lastFont = run->font;
          }
          painter.drawText(QRectF(run->rect.left * scale, run->rect.top * scale, run->rect.width * scale,
                                  run->rect.height * scale),
                           static_cast<int>(desktop::qtAlignment(run->alignment) | Qt::AlignTop) |
                               Qt::TextSingleLine | Qt::TextDontClip,
                           QString::fromStdString(run->text));
        }
      }
    }
    painter.end();
    benchmark::DoNotOptimize(buffer.size());
  }
  state.counters["pages"] = pages->pageCount();
}
BENCHMARK(BM_SheetPdfFloor100k)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace kvelbor
