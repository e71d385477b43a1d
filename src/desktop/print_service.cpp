#include "desktop/print_service.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "desktop/chart_painter.h"
#include "desktop/report_painter.h"
#include "platform/io/file_errors.h"
#include "platform/io/temp_file.h"

namespace kvelbor::desktop {

namespace {

constexpr double kMmPerInch = 25.4;

// The layout of one page: its paper as it stands in portrait, turned when
// the report is landscape; no margins (the report draws its own).
QPageLayout layoutOf(const platform::ReportPage& page, platform::Orientation orientation) {
  const bool landscape = orientation == platform::Orientation::Landscape;
  const double shortSide = landscape ? page.height : page.width;
  const double longSide = landscape ? page.width : page.height;
  QPageLayout layout(QPageSize(QSizeF(shortSide, longSide), QPageSize::Millimeter),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
  layout.setMode(QPageLayout::FullPageMode);
  return layout;
}

// Sends the pages `passes` times to a device whose painter is not begun yet.
// The first page's layout is set before painting starts, every further page's
// before its new page. A page that cannot be drawn ends the job as failed.
platform::PrintResult paintPasses(QPagedPaintDevice& device, const platform::ReportDocument& pages, int passes,
                                  const std::function<void(QPainter&, const platform::ReportPage&, double)>& paint,
                                  const std::function<void()>& betweenPages) {
  if (pages.pageCount() == 0) return platform::PrintResult::success();
  QPainter painter;
  try {
    device.setPageLayout(layoutOf(pages.page(1), pages.orientation()));
    if (!painter.begin(&device)) return platform::PrintResult::failure("Tiskárnu se nepodařilo otevřít.");
    const double pixelsPerMm = device.logicalDpiX() / kMmPerInch;
    bool first = true;
    for (int pass = 0; pass < passes; ++pass) {
      for (int number = 1; number <= pages.pageCount(); ++number) {
        const platform::ReportPage& page = pages.page(number);
        if (!first) {
          device.setPageLayout(layoutOf(page, pages.orientation()));
          if (!device.newPage()) {
            painter.end();
            return platform::PrintResult::failure("Další stránku se nepodařilo začít.");
          }
        }
        first = false;
        paint(painter, page, pixelsPerMm);
        if (betweenPages) betweenPages();
      }
    }
  } catch (const std::exception& e) {
    if (painter.isActive()) painter.end();
    return platform::PrintResult::failure(e.what());
  }
  if (!painter.end()) return platform::PrintResult::failure("Tisk se nepodařilo dokončit.");
  return platform::PrintResult::success();
}

// The n-th name a job's PDF may take in `folder` (ending in "/"): name.pdf,
// name (2).pdf, ...
std::string pdfPath(const std::string& folder, const std::string& fileName, int n) {
  if (n == 1) return folder + fileName;
  const std::string base = fileName.substr(0, fileName.size() - 4);  // without ".pdf"
  return folder + base + " (" + std::to_string(n) + ").pdf";
}

}  // namespace

QByteArray PrintService::printFolder() { return qgetenv("KVELBOR_PRINT_DIR"); }

platform::PrintResult PrintService::print(const platform::ReportDocument& pages, const platform::PrintJob& job) {
  return print(pages, job, [](QPainter& painter, const platform::ReportPage& page, double pixelsPerMm) {
    paintReportPage(painter, page, QPointF(0, 0), pixelsPerMm);
  });
}

platform::PrintResult PrintService::print(const platform::charting::ChartModel& chart,
                                          const platform::ChartPrintJob& job) {
  constexpr double kMarginMm = 10;
  auto sheet = std::make_shared<platform::ReportPages>();
  sheet->title = job.title;
  sheet->orientation = job.orientation;
  const bool landscape = job.orientation == platform::Orientation::Landscape;
  sheet->pages.push_back({1, landscape ? 297.0 : 210.0, landscape ? 210.0 : 297.0, {}});
  const platform::ReportDocument pages(std::move(sheet));
  const double width = std::max(1, job.width);
  const double height = std::max(1, job.height);
  return print(pages, {job.title, 1},
               [&chart, width, height](QPainter& painter, const platform::ReportPage& page, double pixelsPerMm) {
                 // The chart keeps its on-screen proportions, scaled to the page inside the margins.
                 const double room = (page.width - 2 * kMarginMm) * pixelsPerMm;
                 const double roomHeight = (page.height - 2 * kMarginMm) * pixelsPerMm;
                 const double scale = std::min(room / width, roomHeight / height);
                 painter.save();
                 painter.translate(kMarginMm * pixelsPerMm + (room - width * scale) / 2,
                                   kMarginMm * pixelsPerMm + (roomHeight - height * scale) / 2);
                 painter.scale(scale, scale);
                 paintChart(painter, chart, QRectF(0, 0, width, height));
                 painter.restore();
               });
}

platform::PrintResult PrintService::print(const platform::ReportDocument& pages, const platform::PrintJob& job,
                                          const PagePainter& paint) {
  const QByteArray folder = printFolder();
  return folder.isEmpty() ? printToPrinter(pages, job, paint) : writePdf(pages, job, folder.toStdString(), paint);
}

platform::PrintResult PrintService::printToPrinter(const platform::ReportDocument& pages, const platform::PrintJob& job,
                                                   const PagePainter& paint) {
  if (!printer_.isValid()) return platform::PrintResult::failure("Není vybrána žádná tiskárna.");
  // The job borrows the current printer: its own settings come back afterwards.
  const QPageLayout layout = printer_.pageLayout();
  const bool fullPage = printer_.fullPage();
  const QString docName = printer_.docName();
  const platform::CopyPlan plan = platform::planCopies(job.copies, printer_.supportsMultipleCopies());
  printer_.setFullPage(true);
  printer_.setDocName(QString::fromStdString(job.title));
  printer_.setCopyCount(plan.printerCopies);
  platform::PrintResult result = paintPasses(printer_, pages, plan.passes, paint, betweenPages_);
  if (result.ok && printer_.printerState() == QPrinter::Error)
    result = platform::PrintResult::failure("Tiskárna ohlásila chybu.");
  if (result.ok && printer_.printerState() == QPrinter::Aborted)
    result = platform::PrintResult::failure("Tisk byl zrušen.");
  printer_.setCopyCount(1);
  printer_.setDocName(docName);
  printer_.setFullPage(fullPage);
  printer_.setPageLayout(layout);
  return result;
}

platform::PrintResult PrintService::writePdf(const platform::ReportDocument& pages, const platform::PrintJob& job,
                                             const std::string& folder, const PagePainter& paint) {
  // The folder's name goes to the system as the bytes it is, whatever text
  // they make.
  const std::string folderName = platform::folderForMessage(std::filesystem::path(folder).lexically_normal().string());
  const std::string inFolder = folderName + (folderName.back() == '/' ? "" : "/");
  const std::string fileName = platform::pdfFileName(job.title);
  const std::string firstPath = pdfPath(inFolder, fileName, 1);
  // Every failure names its cause (file_errors.h): that of the errno of the
  // step that failed, the disk's where nothing tells.
  const auto failure = [&](int error, platform::WriteStep step) {
    if (error == ENAMETOOLONG) return platform::PrintResult::failure(platform::fileNameTooLongText(firstPath));
    return platform::PrintResult::failure("Soubor pro tisk nelze zapsat. " +
                                          platform::writeFailureText(error, step, firstPath, folderName));
  };
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) {
    // A folder that is not there is what the user has to mend, whatever
    // kept it from being made (a read-only folder it was to go in, say).
    struct stat st {};
    const bool absent = ::stat(folder.c_str(), &st) != 0 ? errno == ENOENT || errno == ENOTDIR : !S_ISDIR(st.st_mode);
    return failure(absent ? ENOENT : made.value(), platform::WriteStep::MakeFile);
  }
  // The PDF goes into a temporary file beside its target as it is painted
  // and takes its name only once it is whole: the first name of the title
  // that is free then, so that a job of the same title finishing meanwhile,
  // in this program or another, is never written over.
  std::optional<platform::TempFile> output;
  try {
    output.emplace(inFolder, fileName, 0666, firstPath);
  } catch (const platform::FileNameTooLongError& error) {
    return platform::PrintResult::failure(error.what());
  } catch (const platform::FileCreateError& error) {
    return platform::PrintResult::failure("Soubor pro tisk nelze zapsat. " + error.cause());
  }
  // A file that cannot be written whole fails for a cause of the disk: it
  // was made in its folder.
  const platform::PrintResult diskFailure = failure(0, platform::WriteStep::WriteFile);
  QFile file;
  if (!file.open(output->fd(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
    return platform::PrintResult::failure("Soubor pro tisk nelze vytvořit: " + firstPath);
  {
    QPdfWriter pdf(&file);
    pdf.setTitle(QString::fromStdString(job.title));
    pdf.setCreator(QStringLiteral("Kvelbor 1.4"));
    const platform::CopyPlan plan = platform::planCopies(job.copies, false);
    platform::PrintResult painted = paintPasses(pdf, pages, plan.passes, paint, betweenPages_);
    // The writer's failure (a page it could not begin or end) follows from
    // the file it could not write.
    if (!painted.ok) return file.error() == QFileDevice::NoError ? painted : diskFailure;
  }
  const bool written = file.flush() && file.error() == QFileDevice::NoError;
  file.close();
  if (!written) return diskFailure;
  if (!output->flush()) return failure(errno, platform::WriteStep::WriteFile);
  if (!output->renameToFreeName([&](int n) { return pdfPath(inFolder, fileName, n); }))
    return failure(output->failure(), platform::WriteStep::PutInPlace);
  return platform::PrintResult::success();
}

}  // namespace kvelbor::desktop
