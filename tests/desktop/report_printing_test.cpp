#include "desktop/print_service.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "desktop/qt_text_metrics.h"
#include "desktop/report_painter.h"
#include "desktop_fixture.h"
#include "platform/io/child_result.h"
#include "platform/io/failing_calls.h"
#include "platform/io/permissions_hold.h"
#include "platform/io/small_disk.h"
#include "print_folder.h"
#include "platform/bands/report.h"
#include "platform/bands/report_label.h"
#include "platform/bands/report_shape.h"
#include "platform/errors.h"
#include "platform/ui/form.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;
using testing::pdfPages;
using testing::PrintFolder;
using testing::readAll;

// The title as a PDF text string stores it: UTF-16, big-endian, after a byte order mark.
QByteArray pdfText(const QString& text) {
  QByteArray out("\xFE\xFF", 2);
  for (QChar c : text) {
    out += static_cast<char>(c.unicode() >> 8);
    out += static_cast<char>(c.unicode() & 0xFF);
  }
  return out;
}

using ReportPrintingTest = testing::DesktopTest;

Form& voucherForm(Application& app) { return app.createForm<Form>("Tdokladnahled"); }

TEST_F(ReportPrintingTest, PagesPaintOnScreenAndPaperScalesWithoutTrouble) {
  Form& form = voucherForm(app);
  Report& report = form.make<Report>("QuickRep1");
  report.page().frame.setAll(true);
  auto& band = report.make<ReportBand>("QRBand1", BandType::PageHeader);
  band.setHeight(20);
  band.frame().setAll(true);
  auto& label = band.make<ReportLabel>("QRLabel1");
  label.setBounds(5, 5, 40, 10);
  label.setCaption("Výběr odbobí: Březen, velmi dlouhý text, který se zalomí");
  label.setColor(clScrollBar);
  label.frame().bottom = true;
  Font font;
  font.setName("MS Sans Serif");
  font.setSize(0);
  font.setStyle(fsBold | fsItalic | fsStrikeOut);
  font.setColor(clNavy);
  label.setFont(font);
  auto& centred = band.make<ReportLabel>("QRLabel2");
  centred.setCaption("Kvelbor 1.4");
  centred.setAutoSize(true);
  centred.setAlignToBand(true);
  centred.setAlignment(Alignment::Center);
  band.make<ReportShape>("QRShape1").setBounds(50, 0, 0.3, 20);
  report.setTextMetrics(std::make_shared<QtTextMetrics>());
  const auto pages = report.generate({2024, 3, 5});
  ASSERT_EQ(pages->pageCount(), 1);
  for (double pixelsPerMm : {96 / 25.4 * 0.3, 96 / 25.4, 96 / 25.4 * 2, 1200 / 25.4}) {
    QImage image(static_cast<int>(210 * pixelsPerMm) + 1, static_cast<int>(297 * pixelsPerMm) + 1,
                 QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    paintReportPage(painter, pages->pages[0], QPointF(0, 0), pixelsPerMm);
    EXPECT_TRUE(painter.end());
  }
  // Real metrics measure the words on screen as the desktop draws them.
  const QtTextMetrics metrics;
  Font arial;
  arial.setName("Arial");
  arial.setSize(10);
  EXPECT_GT(metrics.textWidth(arial, "Kvelbor 1.4"), 10);
  EXPECT_LT(metrics.textWidth(arial, "Kvelbor 1.4"), 40);
  EXPECT_GT(metrics.lineHeight(arial), 3);
}

// Rules of one width come out equally thick wherever they fall between the
// screen's pixels, at every zoom (the page width fit gives odd ones): across
// and down the page.
TEST_F(ReportPrintingTest, RulesOfOneWidthAreEquallyThick) {
  ReportPage page;
  page.width = 210;
  page.height = 297;
  for (int k = 0; k < 40; ++k) {
    const double at = 10 + k * 4.37;
    page.items.emplace_back(std::in_place_type<LineSegment>, 5.0, at, 200.0, at);
    page.items.emplace_back(std::in_place_type<LineSegment>, at, 200.0, at, 290.0);
  }
  for (double zoom : {0.3, 0.5, 0.75, 1.0, 1.37, 1.5, 2.0}) {
    SCOPED_TRACE(zoom);
    const double pixelsPerMm = 96 / 25.4 * zoom;
    QImage image(static_cast<int>(210 * pixelsPerMm) + 2, static_cast<int>(297 * pixelsPerMm) + 2,
                 QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    paintReportPage(painter, page, QPointF(0.5, 0.25), pixelsPerMm);
    painter.end();
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 64; };
    // The thickness of every rule: the run of dark pixels across one column
    // (for the rules across) and along one row (for the rules down).
    std::set<int> across, down;
    const int column = static_cast<int>(100 * pixelsPerMm);
    for (int y = 0, run = 0; y < image.height(); ++y) {
      if (dark(column, y)) ++run;
      if (!dark(column, y) && run > 0) across.insert(std::exchange(run, 0));
    }
    const int row = static_cast<int>(250 * pixelsPerMm);
    for (int x = 0, run = 0; x < image.width(); ++x) {
      if (dark(x, row)) ++run;
      if (!dark(x, row) && run > 0) down.insert(std::exchange(run, 0));
    }
    // One report pixel: as many screen pixels as the zoom makes whole.
    const std::set<int> thickness{std::max(1, static_cast<int>(std::lround(zoom)))};
    EXPECT_EQ(across, thickness);
    EXPECT_EQ(down, thickness);
  }
}

TEST_F(ReportPrintingTest, WithAPrintFolderEveryJobIsAPdfNamedAfterItsTitleWithTheCopiesOnce) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString target = folder.filePath("výstup");  // created by the first job
  PrintFolder env(target);

  // The print dialogs confirm without showing, with the copies proposed.
  PrintDialogRequest ask{2};
  EXPECT_TRUE(desktop.printDialog(ask));
  EXPECT_EQ(ask.copies, 2);
  EXPECT_TRUE(desktop.printerSetupDialog());

  Form& form = voucherForm(app);
  Report& report = form.make<Report>("QuickRep1");
  report.setTitle("Prijmovy doklad - Kvelbor 1.4");
  auto& band = report.make<ReportBand>("QRBand1", BandType::Detail);
  band.setHeight(100);
  int rows = 0;
  report.onNeedData = [&](Component*, bool& more) { more = rows++ < 4; };  // two rows of 100 mm a page
  report.onBeforePrint = [&](Component*) { rows = 0; };
  report.setCopies(3);
  report.print();

  const QString first = QDir(target).filePath("Prijmovy doklad - Kvelbor 1.4.pdf");
  const QByteArray pdf = readAll(first);
  ASSERT_FALSE(pdf.isEmpty()) << first.toStdString();
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_TRUE(pdf.contains(pdfText("Prijmovy doklad - Kvelbor 1.4")));
  EXPECT_EQ(pdfPages(pdf), 2 * 3);

  // The same title again: a new file beside the first, one copy.
  report.setCopies(1);
  report.print();
  const QByteArray second = readAll(QDir(target).filePath("Prijmovy doklad - Kvelbor 1.4 (2).pdf"));
  EXPECT_TRUE(second.startsWith("%PDF"));
  EXPECT_EQ(pdfPages(second), 2);
  EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 2);
}

TEST_F(ReportPrintingTest, APrinterThatCannotMakeCopiesGetsThePagesAgainAndKeepsItsSetup) {
  PrintFolder env({});
  QTemporaryDir folder;
  QPrinter& printer = desktop.printer();
  printer.setOutputFileName(folder.filePath("tiskárna.pdf"));  // a printer without copies of its own
  printer.setPageOrientation(QPageLayout::Portrait);
  const QPageLayout before = printer.pageLayout();

  Form& form = voucherForm(app);
  Report& report = form.make<Report>("QuickRep1");
  report.setTitle("Výpis všech záznamů - Kvelbor 1.4");
  report.page().orientation = Orientation::Landscape;
  report.make<ReportBand>("QRBand1", BandType::PageHeader).setHeight(20);
  report.setCopies(2);
  report.print();

  const QByteArray pdf = readAll(folder.filePath("tiskárna.pdf"));
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_EQ(pdfPages(pdf), 2);
  EXPECT_EQ(printer.copyCount(), 1);
  EXPECT_TRUE(printer.pageLayout().isEquivalentTo(before));
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
}

TEST_F(ReportPrintingTest, AFailedJobReportsAnErrorAndNeverSuccess) {
  PrintFolder env({});
  desktop.printer().setOutputFileName("/nonexistent-kvelbor-folder/tisk.pdf");
  Form& form = voucherForm(app);
  Report& report = form.make<Report>("QuickRep1");
  report.make<ReportBand>("QRBand1", BandType::PageHeader).setHeight(20);
  report.generate({2024, 3, 5});
  const auto pages = report.pages();
  const PrintResult result = desktop.printPages(*pages, PrintJob{"Tisk", 1});
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  EXPECT_THROW(report.print(), PlatformError);

  // A print folder that cannot be made fails the same way.
  PrintFolder blocked("/proc/kvelbor-print");
  const PrintResult pdf = desktop.printPages(*pages, PrintJob{"Tisk", 1});
  EXPECT_FALSE(pdf.ok);
  EXPECT_FALSE(pdf.error.empty());
}

}  // namespace
}  // namespace kvelbor::desktop

namespace kvelbor::desktop {
namespace {

// A report that seeks its records prints each page as it draws it: the
// copies draw the pages again, a page whose drawing fails ends the job as
// failed, and while the job runs the mouse shows a wait cursor and a call
// posted before it waits for its end.
TEST_F(ReportPrintingTest, APagedReportDrawsEachPageAsItGoesOutUnderAWaitCursor) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  PrintFolder env(folder.path());
  Form& form = voucherForm(app);
  Report& report = form.make<Report>("QuickRep1");
  report.setTitle("Listy");
  auto& band = report.make<ReportBand>("QRBand1", BandType::Detail);
  band.setHeight(100);
  int row = 0;
  int drawnRows = 0;
  bool waitCursor = true;
  bool postedRan = false;
  bool ranDuringJob = false;
  report.onBeforePrint = [&](Component*) { row = 0; };
  report.onNeedData = [&](Component*, bool& more) {
    more = row < 6;  // two rows a page: three pages
    ++row;
    if (report.generating()) return;
    ++drawnRows;
    const QCursor* cursor = QGuiApplication::overrideCursor();
    waitCursor = waitCursor && cursor && cursor->shape() == Qt::WaitCursor;
    ranDuringJob = ranDuringJob || postedRan;
  };
  report.recordSeek = {[&] { return static_cast<std::int64_t>(row); },
                       [&](std::int64_t at) { row = static_cast<int>(at); }};
  report.setCopies(2);
  app.post([&] { postedRan = true; });
  report.print();
  EXPECT_EQ(pdfPages(readAll(QDir(folder.path()).filePath("Listy.pdf"))), 3 * 2);
  EXPECT_GE(drawnRows, 6 * 2);
  EXPECT_TRUE(waitCursor);
  EXPECT_FALSE(ranDuringJob);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_TRUE(postedRan);

  // Row 4 cannot be read: the pagination passes it, the drawing of page 3 fails.
  report.onNeedData = [&](Component*, bool& more) {
    more = row < 6;
    if (row == 4 && !report.generating()) throw PlatformError("Řádek nelze přečíst.");
    ++row;
  };
  EXPECT_THROW(report.print(), PlatformError);
  EXPECT_FALSE(QFileInfo::exists(QDir(folder.path()).filePath("Listy (2).pdf")));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace kvelbor::desktop

namespace kvelbor::desktop {
namespace {

// A print that cannot write its PDF says why, as a save does, at whichever
// step: a file stands in the folder's path, the folder may not be written,
// a folder that is not there cannot be made (in a folder that may not be
// written, or on a read-only disk: the missing folder is what to mend), the
// disk is read-only or full, or the final name cannot be given (the folder
// removed meanwhile, its permission taken). The disk is named only where it
// is the cause. Nothing is written. The cases of a disk of its own or of a
// failing rename run in a child process each.
TEST_F(ReportPrintingTest, APrintThatCannotWriteItsFileSaysWhy) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const std::string base = root.path().toStdString();
  QFile plain(root.filePath("soubor"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  ASSERT_TRUE(QDir(root.path()).mkdir("zamčená"));
  QFile::setPermissions(root.filePath("zamčená"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  ASSERT_TRUE(QDir(root.path()).mkdir("disk"));
  const std::string disk = base + "/disk";
  const platform::testing::PermissionsHold permissions;
  const std::string noPermissions = permissions.whyNot();
  const std::string noDisk = platform::testing::smallDiskUnavailable(disk);
  const auto fillDisk = [&] { return platform::testing::fillDisk(disk); };
  const std::string cannot = "Soubor pro tisk nelze zapsat. ";
  const struct {
    std::string folder;
    std::string reason;
    bool needsPermissions;
    bool smallDisk = false;
    std::function<std::string()> before = {};  // in the child, right before the print
  } cases[] = {
      {base + "/soubor/tisk", cannot + "Složka „" + base + "/soubor/tisk“ neexistuje.", false},
      {base + "/zamčená", cannot + "Do složky „" + base + "/zamčená“ nelze zapisovat.", true},
      {base + "/zamčená/chybí", cannot + "Složka „" + base + "/zamčená/chybí“ neexistuje.", true},
      {disk + "/chybí", cannot + "Složka „" + disk + "/chybí“ neexistuje.", false, true,
       [&] { return platform::testing::remountReadOnly(disk); }},
      {disk, cannot + "Disk se složkou „" + disk + "“ je jen pro čtení.", false, true,
       [&] { return platform::testing::remountReadOnly(disk); }},
      {disk, cannot + "Zkontrolujte, zda je na disku se složkou „" + disk + "“ volné místo.", false, true, fillDisk},
      {base + "/tisk", cannot + "Složka „" + base + "/tisk“ neexistuje.", false, false,
       [] { return platform::testing::failPuttingInPlace(ENOENT); }},
      {base + "/tisk", cannot + "Do složky „" + base + "/tisk“ nelze zapisovat.", false, false,
       [] { return platform::testing::failPuttingInPlace(EACCES); }},
  };
  Form& form = voucherForm(app);
  Report& report = form.make<Report>("QuickRep1");
  report.make<ReportBand>("QRBand1", BandType::PageHeader).setHeight(20);
  report.generate({2024, 3, 5});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    if (c.needsPermissions && !noPermissions.empty()) {
      std::cout << "skipped: " << noPermissions << "\n";
      continue;
    }
    if (c.smallDisk && !noDisk.empty()) {
      std::cout << "skipped: no file system of its own for a process here: " << noDisk << "\n";
      continue;
    }
    const auto print = [&] {
      PrintFolder env(QString::fromStdString(c.folder));
      const PrintResult result = PrintService(desktop.printer()).print(*report.pages(), PrintJob{"Doklad", 1});
      return result.ok ? std::string("printed") : result.error;
    };
    if (!c.before) {
      EXPECT_EQ(print(), c.reason);
      continue;
    }
    EXPECT_EQ(platform::testing::inChildProcess([&]() -> std::string {
                if (c.smallDisk) {
                  if (std::string why = platform::testing::mountSmallDisk(disk, 1 << 20); !why.empty()) return why;
                }
                if (std::string why = c.before(); !why.empty()) return why;
                std::string result = print();
                // Nothing is left in the folder of the print.
                std::error_code ignored;
                for (const auto& entry : std::filesystem::directory_iterator(c.folder, ignored))
                  if (entry.path().filename() != "filler") result += " <left " + entry.path().string() + ">";
                return result;
              }),
              c.reason);
  }
  // The print folder the failing renames made is empty.
  EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{"disk", "soubor", "tisk", "zamčená"}));
  for (const char* folder : {"zamčená", "tisk"})
    EXPECT_TRUE(QDir(root.filePath(folder)).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) << folder;
  QFile::setPermissions(root.filePath("zamčená"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Two jobs of one title finishing at the same time both keep their PDF: a
// job takes its name when its file is whole, and one taken meanwhile, here
// by a job run to its end while the first paints its page, is passed over.
TEST_F(ReportPrintingTest, TwoJobsOfOneTitleFinishingAtOnceKeepBothPdfs) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  PrintFolder env(folder.path());
  Form& form = voucherForm(app);
  Report& report = form.make<Report>("QuickRep1");
  report.make<ReportBand>("QRBand1", BandType::PageHeader).setHeight(20);
  report.generate({2024, 3, 5});
  const auto pages = report.pages();

  PrintService second(desktop.printer());
  bool secondDone = false;
  PrintService first(desktop.printer(), [&] {
    if (!std::exchange(secondDone, true)) {
      EXPECT_TRUE(second.print(*pages, PrintJob{"Souběh", 2}).ok);
    }
  });
  EXPECT_TRUE(first.print(*pages, PrintJob{"Souběh", 1}).ok);
  EXPECT_TRUE(secondDone);

  const QDir dir(folder.path());
  EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden), (QStringList{"Souběh (2).pdf", "Souběh.pdf"}));
  EXPECT_EQ(pdfPages(readAll(dir.filePath("Souběh.pdf"))), 2);  // the second job, finished first
  EXPECT_EQ(pdfPages(readAll(dir.filePath("Souběh (2).pdf"))), 1);
}

// A print folder whose name is no UTF-8 text (written in another code page)
// is the folder the system knows by those bytes: the PDF goes there, and no
// other folder is made.
TEST_F(ReportPrintingTest, APrintFolderWhoseNameIsNoUtf8TextIsPrintedInto) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const std::string parent = root.path().toStdString();
  const std::string folder = parent + "/tisk \xE8\xED\xF8";  // "tisk číř" in Windows-1250
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  PrintFolder env({});
  qputenv("KVELBOR_PRINT_DIR", QByteArray::fromStdString(folder));
  Form& form = voucherForm(app);
  Report& report = form.make<Report>("QuickRep1");
  report.make<ReportBand>("QRBand1", BandType::PageHeader).setHeight(20);
  report.generate({2024, 3, 5});

  const PrintResult result = PrintService(desktop.printer()).print(*report.pages(), PrintJob{"Doklad", 1});
  EXPECT_TRUE(result.ok) << result.error;
  std::set<std::string> printed;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    printed.insert(entry.path().filename().string());
  EXPECT_EQ(printed, std::set<std::string>{"Doklad.pdf"});
  std::set<std::string> folders;
  for (const auto& entry : std::filesystem::directory_iterator(parent, ignored))
    folders.insert(entry.path().string());
  EXPECT_EQ(folders, std::set<std::string>{folder});
  // The temporary folder cannot name what is inside it as text.
  std::filesystem::remove_all(folder, ignored);
}

// A voucher of `rowCount` rows (forty: one page) printed into the print
// folder `folder` by a program of its own; beforePrint runs just before the
// job starts.
void printVoucher(const QString& folder, const std::string& title, const std::function<void()>& beforePrint = {},
                  int rowCount = 40) {
  QtDesktop desktop;
  Application app(desktop, "/tmp/kvelbor/kvelbor");
  PrintFolder env(folder);
  Report& report = voucherForm(app).make<Report>("QuickRep1");
  if (!title.empty()) report.setTitle(title);
  auto& band = report.make<ReportBand>("QRBand1", BandType::Detail);
  band.setHeight(100);
  band.make<ReportLabel>("QRLabel1").setCaption("Nákup řízků a lívanců");
  int rows = 0;
  report.onNeedData = [&](Component*, bool& more) { more = rows++ < rowCount; };
  report.onBeforePrint = [&](Component*) { rows = 0; };
  if (beforePrint) beforePrint();
  report.print();
}

void limitFileSize(rlim_t bytes) {
  struct rlimit limit {};
  limit.rlim_cur = limit.rlim_max = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A print that meets the file size limit, in a program that has written
// nothing before, reports the failure and the program runs on: the limit's
// signal is ignored from the program's start, for the toolkit's writers as
// well. The message sends the user to the disk, not to a page. The limit is
// set in a child process, whose signal is as the system starts a program.
TEST(ReportPrintingDeathTest, APrintBeyondTheFileSizeLimitIsAnErrorNotTheEnd) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string message = "Chyba při tisku.\rSoubor pro tisk nelze zapsat. Zkontrolujte, zda je na disku se "
                              "složkou „" + folder.path().toStdString() + "“ volné místo.";
  // One page fails as the file is finished, many as a page is begun.
  for (const int rows : {40, 4000}) {
    SCOPED_TRACE(rows);
    EXPECT_EXIT(
        {
          ::signal(SIGXFSZ, SIG_DFL);
          try {
            printVoucher(folder.path(), {}, [] { limitFileSize(4096); }, rows);
          } catch (const PlatformError& error) {
            if (error.what() == message) ::_exit(0);
            std::fprintf(stderr, "%s\n", error.what());
            ::_exit(1);
          }
          ::_exit(2);
        },
        ::testing::ExitedWithCode(0), "");
  }
  EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// A print killed midway (here by the file size limit's signal, put back
// to what the system gives a program) leaves nothing in the print folder, and
// the next print there holds only its own file. A title as long as a file
// name may be (250 bytes) prints under its name cut to whole characters,
// once and again beside it.
TEST(ReportPrintingDeathTest, AKilledPrintLeavesNothingAndALongTitlePrints) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  EXPECT_EXIT(
      {
        printVoucher(folder.path(), "Zabitý tisk", [] {
          ::signal(SIGXFSZ, SIG_DFL);
          limitFileSize(4096);
        });
        ::_exit(0);
      },
      ::testing::KilledBySignal(SIGXFSZ), "");
  const QDir dir(folder.path());
  EXPECT_TRUE(dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

  std::string title = "Doklad a";
  while (title.size() < 250) title += "ř";
  printVoucher(folder.path(), title);
  printVoucher(folder.path(), title);
  const QString cut = QString::fromStdString(title.substr(0, 240));  // the 240th byte ends a character
  ASSERT_EQ(cut.toStdString().size(), 240u);
  EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{cut + " (2).pdf", cut + ".pdf"}));
  EXPECT_TRUE(readAll(dir.filePath(cut + ".pdf")).startsWith("%PDF"));
}

}  // namespace
}  // namespace kvelbor::desktop
