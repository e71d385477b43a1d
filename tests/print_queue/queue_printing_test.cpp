// Printing along the user's way onto a real print queue: the program's own
// print dialogs, the system print dialog answered with the queue, and the
// pages the queue's PDF printer wrote, compared as pictures with the same job
// printed into $KVELBOR_PRINT_DIR, whose text holds the journal's rows and totals.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "charts/chart_chooser.h"
#include "charts/chart_window.h"
#include "core/datafile/test_document.h"
#include "datafile/data_file_io.h"
#include "desktop/desktop_fixture.h"
#include "desktop/form_window.h"
#include "journal/column_sets.h"
#include "main/main_window.h"
#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/string_grid.h"
#include "print_queue/print_queue.h"
#include "printing/print_preview_window.h"
#include "printing/print_sheet_dialog.h"
#include "reports/cash_voucher_form.h"
#include "reports/period_overview_form.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;
using testing::printQueue;

// ------------------------------------------------------------ the journal

struct Record {
  const char* date;
  const char* number;
  const char* text;
  std::array<const char*, 5> amounts;   // Příjmy, Výdaje, Materiál, S. + Z. pojištění, Provozní režie
  std::array<const char*, 4> cashBank;  // cash income, cash expense, bank income, bank expense
};

const Record kRecords[] = {
    {"03.03.2026", "P-1", "Oprava střechy", {"1500,5", "0", "0", "0", "0"}, {"1500,5", "0", "0", "0"}},
    {"09.03.2026", "V-1", "Nákup řeziva", {"0", "320", "320", "0", "0"}, {"0", "320", "0", "0"}},
    {"16.03.2026", "P-2", "Dodávka oken", {"2000", "0", "0", "0", "0"}, {"0", "0", "2000", "0"}},
    {"27.03.2026", "V-2", "Nájem dílny", {"0", "4500", "0", "0", "4500"}, {"0", "0", "0", "4500"}},
};
constexpr int kRecordCount = static_cast<int>(std::size(kRecords));

// A data file of the non-payer tax-base journal with the records above.
void writeJournalFile(const std::string& path) {
  kvelbor::testing::TestDocument document(3);
  document.prehled.setRowCount(kRecordCount + 1);
  document.prehled2.setRowCount(kRecordCount + 1);
  for (int row = 0; row <= kRecordCount; ++row) {
    document.prehled.setCell(0, row, std::to_string(row + 1));
    if (row == kRecordCount) break;
    const Record& r = kRecords[row];
    document.prehled.setCell(1, row, r.date);
    document.prehled.setCell(2, row, r.number);
    document.prehled.setCell(3, row, r.text);
    for (int c = 0; c < 5; ++c) document.prehled.setCell(4 + c, row, r.amounts[static_cast<std::size_t>(c)]);
    const int cashBankColumns[] = {kCashIncomeColumn, kCashExpenseColumn, kBankIncomeColumn, kBankExpenseColumn};
    for (int c = 0; c < 4; ++c)
      document.prehled2.setCell(cashBankColumns[c], row, r.cashBank[static_cast<std::size_t>(c)]);
  }
  writeDataFile(path, document.view());
}

// ------------------------------------------------------------ tools

struct ToolOutput {
  bool ok = false;
  QString text;
};

ToolOutput runTool(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(60'000)) {
    process.kill();
    process.waitForFinished(1000);
    return {false, program + " did not finish"};
  }
  const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  return {ok, QString::fromUtf8(ok ? process.readAllStandardOutput() : process.readAllStandardError())};
}

// The text of a PDF file, its layout kept.
QString pdfText(const QString& pdf) {
  return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).text;
}

// A page as paper: its size in millimetres as it lies (rotation applied).
struct Paper {
  double width = 0;
  double height = 0;
};

// A printed page: its paper as the program lays it out, and whether the
// printer takes it turned.
struct Page {
  Paper paper;
  bool turned = false;
};

std::vector<Paper> papersOf(const QString& pdf) {
  const ToolOutput info = runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                              QStringLiteral("-l"), QStringLiteral("1000"), pdf});
  std::vector<Paper> papers;
  for (const QString& line : info.text.split('\n')) {
    const QStringList words = line.simplified().split(' ');
    // "Page 1 size: 595.28 x 841.89 pts (A4)" and "Page 1 rot: 90"
    if (words.size() >= 6 && words[0] == "Page" && words[2] == "size:") {
      constexpr double kMmPerPoint = 25.4 / 72;
      papers.push_back({words[3].toDouble() * kMmPerPoint, words[5].toDouble() * kMmPerPoint});
    } else if (words.size() >= 4 && words[0] == "Page" && words[2] == "rot:" && !papers.empty() &&
               words[3].toInt() % 180 != 0) {
      std::swap(papers.back().width, papers.back().height);
    }
  }
  return papers;
}

// Every page of a PDF as a grey picture at `dpi`.
std::vector<QImage> picturesOf(const QString& pdf, const QString& folder, int dpi) {
  const QString prefix = QDir(folder).filePath(QFileInfo(pdf).completeBaseName() + "-page");
  runTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), pdf, prefix});
  std::vector<QImage> pictures;
  QStringList pages = QDir(folder).entryList({QFileInfo(prefix).fileName() + "-*.pgm"}, QDir::Files, QDir::Name);
  for (const QString& page : pages)
    pictures.push_back(QImage(QDir(folder).filePath(page)).convertToFormat(QImage::Format_Grayscale8));
  return pictures;
}

// The dark pixels of a picture, and those grown by one pixel all round.
struct Ink {
  int width = 0;
  int height = 0;
  std::vector<char> dark, grown;

  explicit Ink(const QImage& image) : width(image.width()), height(image.height()) {
    dark.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    grown = dark;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) dark[index(x, y)] = image.constScanLine(y)[x] < 160;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (at(dark, x + dx, y + dy)) grown[index(x, y)] = 1;
  }
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
  bool at(const std::vector<char>& mask, int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && mask[index(x, y)];
  }
};

// How far two pictures of a page differ: the share of the ink of either that
// has no ink of the other within a pixel around it (0 the same, 1 nothing
// alike), with the pictures laid over each other at the best of a few
// pixels' shift, as printers place a page a little off.
double inkDifference(const QImage& first, const QImage& second) {
  if (std::abs(first.width() - second.width()) > 3 || std::abs(first.height() - second.height()) > 3) return 1;
  const Ink a(first), b(second);
  double best = 1;
  for (int shiftY = -2; shiftY <= 2; ++shiftY)
    for (int shiftX = -2; shiftX <= 2; ++shiftX) {
      long total = 0, unmatched = 0;
      for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
          if (a.dark[a.index(x, y)]) {
            ++total;
            unmatched += !b.at(b.grown, x + shiftX, y + shiftY);
          }
      for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
          if (b.dark[b.index(x, y)]) {
            ++total;
            unmatched += !a.at(a.grown, x - shiftX, y - shiftY);
          }
      if (total > 0) best = std::min(best, static_cast<double>(unmatched) / static_cast<double>(total));
    }
  return best;
}

// ------------------------------------------------------------ modal windows

// Answers the modal windows that open one after another: each step waits
// for a modal window it knows and then acts on it, as a user would. A step
// that never comes fails the test and closes what is open, so nothing hangs.
class ModalSteps {
 public:
  struct Step {
    std::function<bool(QWidget&)> knows;  // whether this is the window the step waits for
    std::function<void(QWidget&)> act;
  };

  void then(Step step) { steps_.push_back(std::move(step)); }
  // A message box starting with `text` may come at any time; it is closed.
  void allowMessage(const QString& text) { allowed_.push_back(text); }

  // Runs `start` (which opens the first window) and waits until every step has run.
  void run(const std::function<void()>& start) {
    deadline_ = QDeadlineTimer(60'000);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [this] { next(); });
    poll.start();
    start();
    while ((!steps_.empty() || busy_) && !deadline_.hasExpired()) QTest::qWait(10);
    poll.stop();
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " modal window(s) never came";
  }

 private:
  void next() {
    QWidget* modal = QApplication::activeModalWidget();
    if (deadline_.hasExpired()) {
      // Nothing more comes: what is open closes, and the waits end.
      if (modal) {
        ADD_FAILURE() << "left open: " << modal->metaObject()->className() << " \""
                      << modal->windowTitle().toStdString() << "\"";
        modal->close();
      }
      return;
    }
    if (busy_ || !modal || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && (steps_.empty() || !steps_.front().knows(*modal))) {
      const bool allowed = std::any_of(allowed_.begin(), allowed_.end(),
                                       [box](const QString& text) { return box->text().startsWith(text); });
      // Else a message nobody waits for: the program reported a failure.
      if (!allowed)
        ADD_FAILURE() << "message \"" << box->windowTitle().toStdString() << "\": " << box->text().toStdString();
      box->close();
      return;
    }
    if (steps_.empty() || !steps_.front().knows(*modal)) return;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    QPointer<QWidget> window(modal);
    busy_ = true;
    // The step runs from the event loop, so a window it opens runs its own
    // loop while this poll goes on.
    QTimer::singleShot(0, &context_, [this, step, window] {
      busy_ = false;
      if (window) step.act(*window);
    });
  }

  std::deque<Step> steps_;
  QStringList allowed_;
  QDeadlineTimer deadline_;
  bool busy_ = false;
  QObject context_;
};

// The system print dialog's answer.
struct PrintAnswer {
  bool print = true;
  int copies = 1;
};

// ------------------------------------------------------------ the test

class QueuePrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (printQueue().skipped()) GTEST_SKIP() << printQueue().error().toStdString();
    ASSERT_TRUE(printQueue().ready()) << printQueue().error().toStdString();
    ASSERT_TRUE(work.isValid());
    ::setenv("KVELBOR_REGISTRY", (program / "registry.ini").c_str(), 1);
    ::unsetenv("KVELBOR_PRINT_DIR");
    // No splash: it would run its own loop before the window shows; no hint
    // before the first print preview either.
    writeFileReplacing(program / "Nastavení.ini", std::string("[Zobrazen\xED]\r\nUv\xEDtac\xED obrazovka=Zru\x9A"
                                                              "eno\r\n[Okno - N\xE1hled]\r\nPrvn\xED spu\x9At\xECn\xED=Ne\r\n"));
    const std::string file = program / "Dílna.ucet";
    writeJournalFile(file);
    app = std::make_unique<Application>(desktop, program / "kvelbor", std::vector<std::string>{file});
    window = &app->createForm<TForm1>(*app, program.path());
    window->show();
    // The file named on the command line opens once the window shows.
    QTRY_COMPARE_WITH_TIMEOUT(window->prehled->rowCount(), kRecordCount + 1, 10'000);
    QTRY_COMPARE_WITH_TIMEOUT(window->prehled->cell(3, 0), std::string(kRecords[0].text), 10'000);
  }

  void TearDown() override {
    ::unsetenv("KVELBOR_PRINT_DIR");
    ::unsetenv("PRINTER");
    app.reset();
  }

  // Amount column c of the journal (0 = Příjmy): its title and its total as the window shows them.
  static const AmountColumn& column(int c) {
    return columnSetInfo(ColumnSet::NonPayerTaxBase3).amountColumns[static_cast<std::size_t>(c)];
  }
  static std::string title(int c) { return std::string(column(c).defaultTitle); }
  std::string total(int c) const {
    return dynamic_cast<Edit&>(*window->findComponent(std::string(column(c).totalField))).text();
  }

  // The widget of a control of a shown form.
  template <typename W>
  W* widgetOf(Control& control) {
    FormWindow* shown = control.form() ? desktop.windowOf(*control.form()) : nullptr;
    ControlMirror* mirror = shown ? shown->mirrorOf(control) : nullptr;
    return mirror ? qobject_cast<W*>(mirror->widget()) : nullptr;
  }
  // A click on a control's widget, as the mouse gives it.
  void click(Control& control) {
    auto* button = widgetOf<QAbstractButton>(control);
    if (!button) {
      ADD_FAILURE() << "no button shows " << control.name();
      return;
    }
    button->click();
  }
  // A step on the modal form of kind F.
  template <typename F>
  static ModalSteps::Step on(QtDesktop& desktop, std::function<void(F&)> act) {
    const auto formOf = [&desktop](QWidget& modal) {
      FormWindow* shown = desktop.windowOf(&modal);
      return shown ? dynamic_cast<F*>(&shown->form()) : nullptr;
    };
    return {[formOf](QWidget& modal) { return formOf(modal) != nullptr; },
            [formOf, act](QWidget& modal) {
              if (F* form = formOf(modal)) act(*form);
            }};
  }
  // The system print dialog, answered with the queue (or cancelled).
  static ModalSteps::Step printDialog(PrintAnswer answer) {
    return {[](QWidget& modal) { return qobject_cast<QPrintDialog*>(&modal) != nullptr; },
            [answer](QWidget& modal) {
              auto* dialog = qobject_cast<QPrintDialog*>(&modal);
              auto* buttons = dialog->findChild<QDialogButtonBox*>();
              auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
              auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
              EXPECT_TRUE(buttons && printers && copies)
                  << "the print dialog lacks its printer list, copies or buttons";
              if (!buttons || !printers || !copies) {
                dialog->reject();
                return;
              }
              if (!answer.print) {
                buttons->button(QDialogButtonBox::Cancel)->click();
                return;
              }
              const int queue = printers->findText(printQueue().name());
              EXPECT_GE(queue, 0) << "the print dialog does not list " << printQueue().name().toStdString();
              printers->setCurrentIndex(queue);
              copies->setValue(answer.copies);
              buttons->button(QDialogButtonBox::Ok)->click();
            }};
  }
  // The printer setup dialog, confirmed.
  static ModalSteps::Step printerSetup() {
    return {[](QWidget& modal) { return qobject_cast<QPageSetupDialog*>(&modal) != nullptr; },
            [](QWidget& modal) {
              auto* dialog = qobject_cast<QPageSetupDialog*>(&modal);
              auto* buttons = dialog->findChild<QDialogButtonBox*>();
              if (buttons && buttons->button(QDialogButtonBox::Ok))
                buttons->button(QDialogButtonBox::Ok)->click();
              else
                dialog->accept();
            }};
  }

  // ---- the ways to print; with `answer` empty the job goes to $KVELBOR_PRINT_DIR without a dialog

  // "Tisk" of the main window, then the button of the sheet (or the statement) and "Ok".
  void printFromPrintDialog(const std::string& button, const PrintAnswer* answer) {
    ModalSteps steps;
    steps.then(on<PrintSheetDialog>(desktop, [this, button](PrintSheetDialog& d) { click(d.button(button)); }));
    if (answer) steps.then(printDialog(*answer));
    steps.then(on<PrintSheetDialog>(desktop, [this](PrintSheetDialog& d) { click(*d.Button7); }));
    steps.run([this] { click(*window->commands.tisk1); });
  }
  // "Náhled" of the main window with the first sheet picked, then the
  // preview's print button; the job runs once the click has been handled,
  // and the preview closes.
  void printFromPreview(const PrintAnswer* answer) {
    desktop.userAction([this] { window->commands.Nahledbutton1->click(); });
    Tsekce* preview = nullptr;  // the newest: a closed one may not be freed yet
    for (const auto& component : window->components())
      if (auto* made = dynamic_cast<Tsekce*>(component.get())) preview = made;
    ASSERT_NE(preview, nullptr);
    desktop.userAction([preview] {
      preview->ComboBox1->setItemIndex(0);
      preview->ComboBox1Change();
    });
    ModalSteps steps;
    if (answer) steps.then(printDialog(*answer));
    steps.run([this, preview] { click(*preview->ToolButton11); });
    QTest::qWait(100);
    desktop.userAction([preview] { preview->close(); });
  }
  // The voucher of the first record: a click on it, the voucher command, "Tisk", then Esc.
  void printVoucher(const PrintAnswer* answer) {
    desktop.userAction([this] { window->prehled->userClickCell(3, 0); });
    ModalSteps steps;
    steps.then(on<Tdokladform>(desktop, [this](Tdokladform& f) { click(*f.Button3); }));
    if (answer) steps.then(printDialog(*answer));
    steps.then(on<Tdokladform>(
        desktop, [](Tdokladform&) { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); }));
    steps.run([this] { click(*window->commands.doklad2); });
  }
  // "Přehled Kč za určité období": March picked, "Tisk", then "Ok".
  void printPeriodOverview(const PrintAnswer* answer) {
    ModalSteps steps;
    steps.then(on<PeriodOverviewForm>(desktop, [this](PeriodOverviewForm& f) {
      auto* months = widgetOf<QComboBox>(*f.ComboBox1);
      ASSERT_NE(months, nullptr);
      months->setCurrentIndex(2);
      months->activated(2);
      click(*f.Button2);
    }));
    if (answer) steps.then(printDialog(*answer));
    steps.then(on<PeriodOverviewForm>(desktop, [this](PeriodOverviewForm& f) { click(*f.Button3); }));
    steps.run([this] { desktop.userAction([this] { window->commands.prehledkc1->click(); }); });
  }
  // The pie chart: "Tisk" with "Tisk na šířku", the printer setup confirmed,
  // on the current printer.
  void printChart(bool toPrinter) {
    ModalSteps steps;
    steps.then(on<ChartChooser>(desktop,
                                [this](ChartChooser& c) { desktop.userAction([&c] { c.captions[0]->userClick(); }); }));
    steps.then(on<ChartWindow>(desktop, [this](ChartWindow& w) {
      click(*w.sirka);
      click(*w.tisk);
    }));
    if (toPrinter) steps.then(printerSetup());
    steps.then(on<ChartWindow>(
        desktop, [](ChartWindow&) { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); }));
    steps.then(on<ChartChooser>(
        desktop, [](ChartChooser&) { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); }));
    // The first chart of a program folder has no settings file yet.
    steps.allowMessage(QStringLiteral("Výsečový graf.ini neexistuje."));
    steps.run([this] { desktop.userAction([this] { window->commands.Graf1->click(); }); });
  }

  // The job printed into $KVELBOR_PRINT_DIR by `print`.
  QString printToFolder(const std::function<void()>& print) {
    const QString folder = work.filePath("reference");
    QDir(folder).removeRecursively();
    ::setenv("KVELBOR_PRINT_DIR", folder.toLocal8Bit().constData(), 1);
    print();
    ::unsetenv("KVELBOR_PRINT_DIR");
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    EXPECT_EQ(files.size(), 1) << "the print folder holds " << files.join(", ").toStdString();
    if (files.isEmpty()) return {};
    const QString kept = work.filePath("reference.pdf");
    QFile::remove(kept);
    QFile::rename(QDir(folder).filePath(files.front()), kept);
    return kept;
  }
  // What the queue printed since the last call.
  QStringList printedByQueue() {
    const QString folder = work.filePath("queue");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QString problem;
    const QStringList files = printQueue().takePrinted(folder, problem);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    return files;
  }

  // The queue's PDF shows the pages of the reference `copies` times, on the
  // paper of `page` (the program's own PDF must be on it too), and the
  // pictures of its pages match. A4 paper goes through the printer upright:
  // a landscape page comes out on an upright sheet, turned a quarter to the left.
  void expectSamePages(const QString& printed, const QString& reference, int copies, Page page) {
    const std::vector<Paper> printedPapers = papersOf(printed);
    const std::vector<Paper> referencePapers = papersOf(reference);
    ASSERT_FALSE(referencePapers.empty());
    ASSERT_EQ(printedPapers.size(), referencePapers.size() * static_cast<std::size_t>(copies))
        << printQueue().diagnostics().toStdString();
    const Paper sheet = page.turned ? Paper{page.paper.height, page.paper.width} : page.paper;
    for (std::size_t i = 0; i < printedPapers.size(); ++i) {
      SCOPED_TRACE("page " + std::to_string(i + 1));
      const Paper& own = referencePapers[i % referencePapers.size()];
      EXPECT_NEAR(own.width, page.paper.width, 1);
      EXPECT_NEAR(own.height, page.paper.height, 1);
      EXPECT_NEAR(printedPapers[i].width, sheet.width, 1);
      EXPECT_NEAR(printedPapers[i].height, sheet.height, 1);
    }
    const QString pictures = work.filePath("pictures");
    QDir(pictures).removeRecursively();
    QDir().mkpath(pictures);
    const std::vector<QImage> printedPages = picturesOf(printed, pictures, kDpi);
    const std::vector<QImage> referencePages = picturesOf(reference, pictures, kDpi);
    ASSERT_EQ(printedPages.size(), printedPapers.size());
    ASSERT_EQ(referencePages.size(), referencePapers.size());
    for (std::size_t i = 0; i < printedPages.size(); ++i) {
      QImage expected = referencePages[i % referencePages.size()];
      if (page.turned) expected = expected.transformed(QTransform().rotate(-90));
      const double difference = inkDifference(printedPages[i], expected);
      // The same page differs by a few pixels of redrawn letters (below 0.001);
      // a sheet of another column by about 0.02.
      EXPECT_LT(difference, 0.005) << "page " << i + 1 << " differs from the program's own print";
    }
  }

  // Prints a job both ways and compares them; returns the reference's text.
  QString printBothWays(const std::function<void(const PrintAnswer*)>& print, Page page, int copies = 1) {
    const QString reference = printToFolder([&] { print(nullptr); });
    if (reference.isEmpty()) return {};
    const PrintAnswer answer{true, copies};
    print(&answer);
    const QStringList printed = printedByQueue();
    EXPECT_EQ(printed.size(), 1) << printQueue().diagnostics().toStdString();
    if (printed.size() != 1) return {};
    expectSamePages(printed.front(), reference, copies, page);
    return pdfText(reference);
  }

  // Every record's date, number and text in the printed text, and `values`.
  static void expectRecordsAnd(const QString& text, const std::vector<std::string>& values) {
    for (const Record& r : kRecords)
      for (const char* field : {r.date, r.number, r.text})
        EXPECT_TRUE(text.contains(QString::fromUtf8(field))) << field << " missing from\n" << text.toStdString();
    for (const std::string& value : values)
      EXPECT_TRUE(text.contains(QString::fromStdString(value))) << value << " missing from\n" << text.toStdString();
  }

  static constexpr int kDpi = 100;
  static constexpr Page kA4Portrait{{210, 297}, false};
  static constexpr Page kA4Landscape{{297, 210}, true};

  QTemporaryDir work;
  platform::testing::TempFolder program;
  QtDesktop desktop;
  std::unique_ptr<Application> app;
  TForm1* window = nullptr;
};

TEST_F(QueuePrintingTest, ASheetPrintsOnTheQueueChosenInThePrintDialogOnA4Portrait) {
  const QString text = printBothWays([this](const PrintAnswer* a) { printFromPrintDialog("Button1", a); }, kA4Portrait);
  std::vector<std::string> income;
  for (const Record& r : kRecords) income.push_back(r.amounts[0]);
  income.push_back("Celkem " + title(0) + ": " + total(0));
  expectRecordsAnd(text, income);
}

TEST_F(QueuePrintingTest, TheAccountStatementPrintsOnA4Landscape) {
  const QString text =
      printBothWays([this](const PrintAnswer* a) { printFromPrintDialog("Button6", a); }, kA4Landscape);
  std::vector<std::string> totals;
  for (int c = 0; c < 5; ++c) totals.push_back("Celkem " + title(c) + ": " + total(c));
  expectRecordsAnd(text, totals);
}

TEST_F(QueuePrintingTest, TwoCopiesPrintThePagesTwice) {
  printBothWays([this](const PrintAnswer* a) { printFromPrintDialog("Button2", a); }, kA4Portrait, 2);
}

TEST_F(QueuePrintingTest, APreviewPrintsItsSheetWithTheCopiesChosen) {
  const QString text =
      printBothWays([this](const PrintAnswer* a) { printFromPreview(a); }, kA4Portrait, 3);
  expectRecordsAnd(text, {"Celkem " + title(0) + ": " + total(0)});
}

TEST_F(QueuePrintingTest, ACancelledPrintDialogPrintsNothing) {
  const PrintAnswer cancel{false, 1};
  printFromPrintDialog("Button1", &cancel);
  printVoucher(&cancel);
  EXPECT_TRUE(printedByQueue().isEmpty());
}

TEST_F(QueuePrintingTest, ACashVoucherPrintsOnItsOwnPaper) {
  const QString text = printBothWays([this](const PrintAnswer* a) { printVoucher(a); }, {{168.0, 127.3}});
  EXPECT_TRUE(text.contains(QString::fromUtf8(kRecords[0].text))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("1500,5"))) << text.toStdString();
}

TEST_F(QueuePrintingTest, APeriodOverviewPrintsTheMonthsTotals) {
  const QString text = printBothWays([this](const PrintAnswer* a) { printPeriodOverview(a); }, {{108.7, 72.8}});
  for (int c : {0, 1, 2, 4})
    EXPECT_TRUE(text.contains(QString::fromStdString(total(c)))) << total(c) << "\n" << text.toStdString();
}

TEST_F(QueuePrintingTest, AChartPrintsOnTheCurrentPrinterOnA4Landscape) {
  // The queue is the user's default printer; the chart's printer setup keeps it.
  ::setenv("PRINTER", printQueue().name().toLocal8Bit().constData(), 1);
  printBothWays([this](const PrintAnswer* toPrinter) { printChart(toPrinter != nullptr); }, kA4Landscape);
}

}  // namespace
}  // namespace kvelbor::desktop
