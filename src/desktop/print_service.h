#pragma once

#include <QByteArray>
#include <functional>
#include <string>

#include "platform/bands/print_job.h"
#include "platform/bands/report_document.h"
#include "platform/charting/chart_model.h"
#include "platform/ui/desktop.h"

class QPainter;
class QPrinter;

namespace kvelbor::desktop {

// Prints generated report pages.
// - Normally on the current printer (Qt's, through CUPS, or a PDF file when
//   the print dialog chose one): each page on the paper size and orientation
//   of the report, the job named after its title; the printer's own page
//   setup is back as it was afterwards.
// - When $KVELBOR_PRINT_DIR is set, every job becomes a PDF file in that
//   folder (created when missing) named after its title, with the title in
//   the PDF's metadata; a second job of the same title gets " (2)" and so on,
//   the name being taken when the file is whole and never from a file that
//   has it.
// Copies are made exactly once: the printer's copy count when it can make
// copies, otherwise the pages go out that many times (a PDF repeats them).
// A job that fails says why and never reports success. A paged document's
// pages are drawn one at a time as they go out; betweenPages runs after
// each page (the desktop keeps its windows painted meanwhile).
class PrintService {
 public:
  explicit PrintService(QPrinter& printer, std::function<void()> betweenPages = {})
      : printer_(printer), betweenPages_(std::move(betweenPages)) {}

  platform::PrintResult print(const platform::ReportDocument& pages, const platform::PrintJob& job);
  // A chart alone on one A4 page in the job's orientation, as large as the
  // page allows with its proportions kept.
  platform::PrintResult print(const platform::charting::ChartModel& chart, const platform::ChartPrintJob& job);

  // The folder named by $KVELBOR_PRINT_DIR, as the bytes of its name, or
  // empty when jobs go to the printer.
  static QByteArray printFolder();

 private:
  // Draws one page; the painter's unit is the device pixel.
  using PagePainter = std::function<void(QPainter&, const platform::ReportPage&, double pixelsPerMm)>;

  platform::PrintResult print(const platform::ReportDocument& pages, const platform::PrintJob& job,
                              const PagePainter& paint);
  platform::PrintResult printToPrinter(const platform::ReportDocument& pages, const platform::PrintJob& job,
                                       const PagePainter& paint);
  platform::PrintResult writePdf(const platform::ReportDocument& pages, const platform::PrintJob& job,
                                 const std::string& folder, const PagePainter& paint);

  QPrinter& printer_;
  std::function<void()> betweenPages_;
};

}  // namespace kvelbor::desktop
