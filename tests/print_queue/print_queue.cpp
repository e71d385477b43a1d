#include "print_queue/print_queue.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>

namespace kvelbor::desktop::testing {

namespace {

// Every queue of these tests is named with this prefix.
const QString kQueuePrefix = QStringLiteral("kvelbor-test-");
// The PDF printer reads the settings of queue "x" (device cups-pdf:/x) from here.
const QString kPdfSettingsFolder = QStringLiteral("/etc/cups");
const QString kPdfDriver = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString kScheduler = QStringLiteral("/usr/sbin/cupsd");
const QString kLockFile = QStringLiteral("/tmp/kvelbor-print-queue.lock");

constexpr int kCommandMs = 30'000;
constexpr int kLockWaitMs = 300'000;
constexpr int kSchedulerStartMs = 30'000;
constexpr int kJobsMs = 120'000;

struct Outcome {
  bool ok = false;
  QString output;  // standard output and error together
};

// Runs a command to its end, at most `ms` milliseconds.
Outcome run(const QString& program, const QStringList& args, int ms = kCommandMs) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, args);
  if (!process.waitForStarted(ms)) return {false, program + ": " + process.errorString()};
  if (!process.waitForFinished(ms)) {
    process.kill();
    process.waitForFinished(1000);
    return {false, program + " " + args.join(' ') + ": no answer within " + QString::number(ms / 1000) + " s"};
  }
  const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
  return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output};
}

bool schedulerRuns() {
  const Outcome status = run(QStringLiteral("lpstat"), {QStringLiteral("-r")});
  return status.ok && status.output.contains(QStringLiteral("scheduler is running"));
}

QString tail(const QString& text, int lines) {
  QStringList all = text.split('\n');
  if (all.size() > lines) all = all.mid(all.size() - lines);
  return all.join('\n');
}

}  // namespace

PrintQueue::PrintQueue() {
  if (!setUp() && error_.isEmpty()) error_ = QStringLiteral("the print queue could not be set up");
  if (!error_.isEmpty()) error_ = QStringLiteral("No print queue to print on: ") + error_;
}

bool PrintQueue::setUp() {
  if (!folder_.isValid()) {
    error_ = "no private folder: " + folder_.errorString();
    return false;
  }
  output_ = folder_.filePath(QStringLiteral("pdf"));
  if (!QFileInfo::exists(kScheduler) || !QFileInfo::exists(kPdfDriver)) {
    error_ = "the print service or its PDF printer is not installed (" + kScheduler + ", " + kPdfDriver +
             "); tools/setup installs cups, cups-client and printer-driver-cups-pdf";
    return false;
  }
  if (::geteuid() != 0) {
    error_ = QStringLiteral("adding a print queue and starting the print scheduler need root; run the tests as root");
    return false;
  }
  return lock() && startSchedulerIfNeeded() && addQueue();
}

PrintQueue::~PrintQueue() {
  if (queueAdded_) run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name_});
  if (!pdfSettings_.isEmpty()) QFile::remove(pdfSettings_);
  stopScheduler();
  if (lockFile_ >= 0) ::close(lockFile_);  // also lets go of the lock
}

bool PrintQueue::lock() {
  lockFile_ = ::open(kLockFile.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (lockFile_ < 0) {
    error_ = "cannot open the lock file " + kLockFile;
    return false;
  }
  QElapsedTimer waited;
  waited.start();
  while (::flock(lockFile_, LOCK_EX | LOCK_NB) != 0) {
    if (waited.elapsed() > kLockWaitMs) {
      error_ = "another test run held " + kLockFile + " for " + QString::number(kLockWaitMs / 1000) + " s";
      return false;
    }
    QThread::msleep(100);
  }
  return true;
}

bool PrintQueue::startSchedulerIfNeeded() {
  if (schedulerRuns()) return true;
  // In the foreground as a child of ours, ended by the kernel should we die.
  scheduler_ = std::make_unique<QProcess>();
  scheduler_->setProcessChannelMode(QProcess::MergedChannels);
  scheduler_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  scheduler_->start(kScheduler, {QStringLiteral("-f")});
  if (!scheduler_->waitForStarted(kCommandMs)) {
    error_ = "the print scheduler did not start: " + scheduler_->errorString();
    scheduler_.reset();
    return false;
  }
  const QDeadlineTimer deadline(kSchedulerStartMs);
  while (!schedulerRuns()) {
    if (scheduler_->waitForFinished(100)) {
      error_ = "the print scheduler stopped at once: " + QString::fromLocal8Bit(scheduler_->readAll()).trimmed();
      scheduler_.reset();
      return false;
    }
    if (deadline.hasExpired()) {
      error_ = "the print scheduler did not answer within " + QString::number(kSchedulerStartMs / 1000) + " s";
      return false;
    }
  }
  return true;
}

void PrintQueue::stopScheduler() {
  if (!scheduler_) return;
  if (scheduler_->state() != QProcess::NotRunning) {
    scheduler_->terminate();
    if (!scheduler_->waitForFinished(15'000)) {
      scheduler_->kill();
      scheduler_->waitForFinished(5'000);
    }
  }
  scheduler_.reset();
}

void PrintQueue::removeLeftovers() {
  // Nobody else holds the lock, so every test queue is one a killed run left.
  const Outcome queues = run(QStringLiteral("lpstat"), {QStringLiteral("-e")});
  for (const QString& queue : queues.output.split('\n', Qt::SkipEmptyParts))
    if (queue.trimmed().startsWith(kQueuePrefix))
      run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue.trimmed()});
  const QDir settings(kPdfSettingsFolder);
  for (const QString& file : settings.entryList({"cups-pdf-" + kQueuePrefix + "*.conf"}, QDir::Files))
    QFile::remove(settings.filePath(file));
}

bool PrintQueue::addQueue() {
  removeLeftovers();
  name_ =
      kQueuePrefix + QString::number(::getpid()) + "-" + QString::number(QRandomGenerator::global()->bounded(100000));
  // The PDF printer writes this queue's files into our folder; its log goes
  // there too, for the reason of a job that brings no file.
  pdfSettings_ = QDir(kPdfSettingsFolder).filePath("cups-pdf-" + name_ + ".conf");
  QFile settings(pdfSettings_);
  if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    error_ = "cannot write " + pdfSettings_ + ": " + settings.errorString();
    pdfSettings_.clear();
    return false;
  }
  settings.write(QStringLiteral("Out %1\nLog %2\nLogType 3\nGrp lpadmin\nLabel 1\nTitlePref 0\n")
                     .arg(output_, folder_.path())
                     .toLocal8Bit());
  settings.close();
  const Outcome added =
      run(QStringLiteral("lpadmin"),
          {QStringLiteral("-p"), name_, QStringLiteral("-v"), "cups-pdf:/" + name_, QStringLiteral("-P"), kPdfDriver,
           QStringLiteral("-o"), QStringLiteral("printer-error-policy=abort-job"), QStringLiteral("-E")});
  if (!added.ok) {
    error_ = "lpadmin could not add the queue " + name_ + ": " + added.output;
    return false;
  }
  queueAdded_ = true;
  return true;
}

QString PrintQueue::diagnostics() const {
  const Outcome jobs = run(QStringLiteral("lpstat"), {QStringLiteral("-l"), QStringLiteral("-p"), name_});
  QFile log(QDir(folder_.path()).filePath("cups-pdf-" + name_ + "_log"));
  const QString logText = log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
  return "queue: " + jobs.output + "\nPDF printer log:\n" + tail(logText, 15);
}

QStringList PrintQueue::takePrinted(const QString& keepIn, QString& problem) {
  const QDeadlineTimer deadline(kJobsMs);
  for (;;) {
    const Outcome pending = run(QStringLiteral("lpstat"),
                                {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o"), name_});
    if (pending.ok && pending.output.isEmpty()) break;
    if (deadline.hasExpired()) {
      problem = "the queue did not finish its jobs within " + QString::number(kJobsMs / 1000) + " s\n" + diagnostics();
      return {};
    }
    QThread::msleep(100);
  }
  // The PDF printer starts each file's name with "job_<number>-".
  QFileInfoList files = QDir(output_).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
  const auto jobNumber = [](const QFileInfo& file) { return file.fileName().section('-', 0, 0).mid(4).toInt(); };
  std::sort(files.begin(), files.end(),
            [&](const QFileInfo& a, const QFileInfo& b) { return jobNumber(a) < jobNumber(b); });
  QStringList taken;
  for (const QFileInfo& file : files) {
    const QString target = QDir(keepIn).filePath(QString::number(taken.size() + 1) + ".pdf");
    QFile::remove(target);
    if (!QFile::rename(file.filePath(), target)) {
      problem = "cannot move " + file.filePath() + " to " + target;
      return {};
    }
    taken.push_back(target);
  }
  return taken;
}

}  // namespace kvelbor::desktop::testing
