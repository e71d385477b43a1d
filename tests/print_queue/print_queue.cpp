/*
 * Sets up a CUPS print queue that turns every job into a PDF file in a temporary folder, and later
 * collects those files for the tests. The constructor checks for the scheduler, the temporary
 * folder and the PDF driver, then branches on the effective user. Root locks the machine-wide lock
 * file, uses the system scheduler (starting one when none answers) and adds a cups-pdf queue. Any
 * other user writes a complete private scheduler tree with a Ghostscript backend, points
 * CUPS_SERVER at its socket and starts it. The first failure is stored as the error text. The
 * destructor undoes whatever the setup recorded: the queue, the settings file, the scheduler and
 * the lock.
 */
#include "print_queue/print_queue.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <exception>

namespace kvelbor::desktop::testing {

namespace {

// Every queue of these tests is named with this prefix.
const QString kQueuePrefix = QStringLiteral("kvelbor-test-");
// The system's PDF printer reads the settings of queue "x" (device cups-pdf:/x) from here.
const QString kPdfSettingsFolder = QStringLiteral("/etc/cups");
const QString kPdfDriver = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString kScheduler = QStringLiteral("/usr/sbin/cupsd");
// Not on an ordinary user's PATH.
const QString kQueueAdmin = QStringLiteral("/usr/sbin/lpadmin");
// The scheduler's filters and backends, which a private scheduler shares but for the backends.
const QString kSchedulerPrograms = QStringLiteral("/usr/lib/cups");
// This path is the same for every run on the machine, so concurrent root runs on the system
// scheduler wait on it.
const QString kLockFile = QStringLiteral("/tmp/kvelbor-print-queue.lock");
// The private scheduler's backend, the device of its queues.
const QString kPdfBackend = QStringLiteral("kvelbor-pdf");

// Timeouts in milliseconds; messages divide them by 1000, so 30'000 appears as "30 s".
constexpr int kCommandMs = 30'000;
constexpr int kLockWaitMs = 300'000;
constexpr int kSchedulerStartMs = 30'000;
constexpr int kJobsMs = 120'000;

// ok is true only for a normal exit with code 0; output is trimmed, so a command that prints
// nothing yields an empty string.
struct Outcome {
  bool ok = false;
  QString output;  // standard output and error together
};

// Runs a command to its end, at most `ms` milliseconds.
Outcome run(const QString& program, const QStringList& args, int ms = kCommandMs) {
  QProcess process;
  // Merging the channels puts a failing command's error text into the output, which is copied into
  // error messages.
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, args);
  if (!process.waitForStarted(ms)) return {false, program + ": " + process.errorString()};
  if (!process.waitForFinished(ms)) {
    // After a timeout the child is killed and given one more second to end before the failure is
    // returned.
    process.kill();
    process.waitForFinished(1000);
    return {false, program + " " + args.join(' ') + ": no answer within " + QString::number(ms / 1000) + " s"};
  }
  const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
  return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output};
}

bool writeFile(const QString& path, const QString& text, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toLocal8Bit()) < 0) {
    error = "cannot write " + path + ": " + file.errorString();
    return false;
  }
  return true;
}

// A text in single quotes for the shell.
QString shellQuoted(QString text) { return "'" + text.replace('\'', QStringLiteral("'\\''")) + "'"; }

// lpstat follows CUPS_SERVER, so once that is set this asks the private scheduler; if lpstat
// cannot run, ok is false and this reports no scheduler.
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

// setUp can fail without setting a message, so a generic one is filled in; every error, including
// the skip reason, gets the same prefix and makes ready() false.
PrintQueue::PrintQueue() {
  if (!setUp() && error_.isEmpty()) error_ = QStringLiteral("the print queue could not be set up");
  if (!error_.isEmpty()) error_ = QStringLiteral("No print queue to print on: ") + error_;
}

// Only the missing-scheduler case sets skipped_; every later failure counts as an error instead.
bool PrintQueue::setUp() {
  if (!QFileInfo::exists(kScheduler)) {
    skipped_ = true;
    error_ = "no print scheduler on this machine (" + kScheduler +
             "); tools/setup installs cups, cups-client and printer-driver-cups-pdf";
    return false;
  }
  if (!folder_.isValid()) {
    error_ = "no private folder: " + folder_.errorString();
    return false;
  }
  // output_ is set here, before the branch, because both setups write their PDFs into it.
  output_ = folder_.filePath(QStringLiteral("pdf"));
  if (!QFileInfo::exists(kPdfDriver)) {
    error_ = "the PDF printer's driver " + kPdfDriver + " is not installed; tools/setup installs printer-driver-cups-pdf";
    return false;
  }
  return ::geteuid() == 0 ? setUpOnTheSystemScheduler() : setUpOnAPrivateScheduler();
}

// The lock is taken before anything on the system is touched. When a scheduler already runs,
// scheduler_ stays empty and stopScheduler later leaves that scheduler alone.
bool PrintQueue::setUpOnTheSystemScheduler() {
  if (!lock()) return false;
  if (!schedulerRuns() && !startScheduler({QStringLiteral("-f")})) return false;
  removeLeftovers();
  // The random suffix sets apart two runs with the same process id, e.g. "kvelbor-test-4242-17".
  name_ =
      kQueuePrefix + QString::number(::getpid()) + "-" + QString::number(QRandomGenerator::global()->bounded(100000));
  // The PDF printer writes this queue's files into our folder; its log goes
  // there too, for the reason of a job that brings no file.
  log_ = QDir(folder_.path()).filePath("cups-pdf-" + name_ + "_log");
  pdfSettings_ = QDir(kPdfSettingsFolder).filePath("cups-pdf-" + name_ + ".conf");
  if (!writeFile(pdfSettings_,
                 QStringLiteral("Out %1\nLog %2\nLogType 3\nGrp lpadmin\nLabel 1\nTitlePref 0\n")
                     .arg(output_, folder_.path()),
                 error_)) {
    // Cleared so the destructor does not delete this path.
    pdfSettings_.clear();
    return false;
  }
  return addQueue("cups-pdf:/" + name_);
}

bool PrintQueue::setUpOnAPrivateScheduler() {
  if (QStandardPaths::findExecutable(QStringLiteral("gs")).isEmpty()) {
    error_ = QStringLiteral("Ghostscript (gs), which makes the PDF files, is not installed; tools/setup installs it");
    return false;
  }
  try {
    // Building the socket may throw; its message becomes the error and setup stops.
    socket_.emplace();
  } catch (const std::exception& failure) {
    error_ = QString::fromLocal8Bit(failure.what());
    return false;
  }
  const QString socket = QString::fromLocal8Bit(socket_->path());
  if (!writePrivateScheduler(socket)) return false;
  // This program and every command it runs ask the private scheduler.
  ::setenv("CUPS_SERVER", socket.toLocal8Bit().constData(), 1);
  const QString scheduler = folder_.filePath(QStringLiteral("scheduler"));
  if (!startScheduler({QStringLiteral("-f"), QStringLiteral("-c"), scheduler + "/cupsd.conf", QStringLiteral("-s"),
                       scheduler + "/cups-files.conf"}))
    return false;
  // A private scheduler holds no other run's queues, so the process id is enough for the name.
  name_ = kQueuePrefix + QString::number(::getpid());
  log_ = scheduler + "/log/error_log";
  return addQueue(kPdfBackend + ":/" + name_);
}

// The private scheduler's folder: its configuration, its spool and state,
// its log, and its programs: the system's filters, and as the only backend
// one that writes each job as a PDF file into the queue's folder, named
// "job_<number>-..." as the system's PDF printer names it.
bool PrintQueue::writePrivateScheduler(const QString& socket) {
  // Creates every folder that the configuration written below names.
  const QDir root(folder_.filePath(QStringLiteral("scheduler")));
  for (const char* sub : {"spool", "cache", "state", "log", "temp", "programs/backend"})
    if (!root.mkpath(QString::fromLatin1(sub))) {
      error_ = "cannot make " + root.filePath(QString::fromLatin1(sub));
      return false;
    }
  if (!QDir().mkpath(output_)) {
    error_ = "cannot make " + output_;
    return false;
  }
  const QDir programs(root.filePath(QStringLiteral("programs")));
  // Every system program folder except "backend" is linked in, so the generated backend is the
  // only one this scheduler sees.
  for (const QString& entry : QDir(kSchedulerPrograms).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    if (entry != QStringLiteral("backend") &&
        !QFile::link(QDir(kSchedulerPrograms).filePath(entry), programs.filePath(entry))) {
      error_ = "cannot link " + programs.filePath(entry);
      return false;
    }
  // Ghostscript's call is the one the system's PDF printer makes.
  const QString backend = programs.filePath("backend/" + kPdfBackend);
  // $1 is the job id and $$ the backend's process id, giving names like "job_7-12345.pdf";
  // takePrinted relies on the "job_<number>-" prefix. With six arguments the sixth is the file to
  // print; otherwise the job arrives on standard input.
  const QString script =
      QStringLiteral(
          "#!/bin/sh\n"
          "# Called without arguments, a backend lists its devices: this one has none to find.\n"
          "[ $# -eq 0 ] && exit 0\n"
          "if [ $# -ge 6 ]; then input=$6; else input=-; fi\n"
          "exec gs -q -dCompatibilityLevel=1.4 -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite \\\n"
          "  \"-sOutputFile=\"%1\"/job_$1-$$.pdf\" -dAutoRotatePages=/PageByPage -dAutoFilterColorImages=false \\\n"
          "  -dColorImageFilter=/FlateEncode -dPDFSETTINGS=/prepress \"$input\"\n")
          .arg(shellQuoted(output_));
  if (!writeFile(backend, script, error_)) return false;
  QFile::setPermissions(backend, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // Every path the scheduler writes points under the private root; the data and documents stay the
  // system's read-only ones.
  const QString files = QStringLiteral(
                            "ServerRoot %1\nServerBin %1/programs\nDataDir /usr/share/cups\n"
                            "DocumentRoot /usr/share/cups/doc-root\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                            "StateDir %1/state\nTempDir %1/temp\nAccessLog %1/log/access_log\n"
                            "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\nFileDevice No\n")
                            .arg(root.path());
  const QString settings = QStringLiteral(
                               "Listen %1\nLogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                               .arg(socket);
  // && stops early, so cupsd.conf is written only if cups-files.conf was.
  return writeFile(root.filePath(QStringLiteral("cups-files.conf")), files, error_) &&
         writeFile(root.filePath(QStringLiteral("cupsd.conf")), settings, error_);
}

// The queue is removed while its scheduler still runs, because lpadmin needs a scheduler to talk
// to; the scheduler is stopped afterwards.
PrintQueue::~PrintQueue() {
  if (queueAdded_) run(kQueueAdmin, {QStringLiteral("-x"), name_});
  if (!pdfSettings_.isEmpty()) QFile::remove(pdfSettings_);
  stopScheduler();
  if (lockFile_ >= 0) {
    ::unlink(kLockFile.toLocal8Bit().constData());
    ::close(lockFile_);  // also lets go of the lock
  }
}

// The holder removes the lock file at its end, before it lets go of the
// lock: a lock taken on a file that is no longer under that name is no
// lock, and the file is opened again.
bool PrintQueue::lock() {
  // Each pass opens the path again, so a file that the previous holder unlinked is replaced by a
  // freshly created one.
  const QByteArray path = kLockFile.toLocal8Bit();
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    lockFile_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lockFile_ < 0) {
      error_ = "cannot open the lock file " + kLockFile;
      return false;
    }
    struct stat held {};
    struct stat named {};
    // The lock counts only if the locked descriptor is still the file at the path: the same device
    // and inode.
    if (::flock(lockFile_, LOCK_EX | LOCK_NB) == 0 && ::fstat(lockFile_, &held) == 0 &&
        ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
      return true;
    ::close(lockFile_);
    lockFile_ = -1;
    if (waited.elapsed() > kLockWaitMs) {
      error_ = "another test run held " + kLockFile + " for " + QString::number(kLockWaitMs / 1000) + " s";
      return false;
    }
    // Polls every 100 ms and gives up after kLockWaitMs, i.e. 300 s.
    QThread::msleep(100);
  }
}

bool PrintQueue::startScheduler(const QStringList& arguments) {
  // In the foreground as a child of ours, ended by the kernel should we die.
  scheduler_ = std::make_unique<QProcess>();
  scheduler_->setProcessChannelMode(QProcess::MergedChannels);
  // Runs in the child before exec, so the kernel sends the scheduler SIGTERM when this test
  // process dies.
  scheduler_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  scheduler_->start(kScheduler, arguments);
  if (!scheduler_->waitForStarted(kCommandMs)) {
    error_ = "the print scheduler did not start: " + scheduler_->errorString();
    scheduler_.reset();
    return false;
  }
  // A started process may not accept requests yet, so lpstat is polled until it reports the
  // scheduler running.
  const QDeadlineTimer deadline(kSchedulerStartMs);
  while (!schedulerRuns()) {
    // The 100 ms wait is also the pause between polls; if the process has ended meanwhile, its own
    // output becomes the error.
    if (scheduler_->waitForFinished(100)) {
      error_ = "the print scheduler stopped at once: " + QString::fromLocal8Bit(scheduler_->readAll()).trimmed();
      scheduler_.reset();
      return false;
    }
    // On timeout scheduler_ is kept, so the destructor still stops the process.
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
    // SIGTERM first, 15 s to end, then SIGKILL with 5 s more.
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
      run(kQueueAdmin, {QStringLiteral("-x"), queue.trimmed()});
  const QDir settings(kPdfSettingsFolder);
  for (const QString& file : settings.entryList({"cups-pdf-" + kQueuePrefix + "*.conf"}, QDir::Files))
    QFile::remove(settings.filePath(file));
}

bool PrintQueue::addQueue(const QString& device) {
  // -E enables the queue and lets it accept jobs; the abort-job policy drops a failed job instead
  // of stopping the queue.
  const Outcome added = run(kQueueAdmin, {QStringLiteral("-p"), name_, QStringLiteral("-v"), device,
                                                        QStringLiteral("-P"), kPdfDriver, QStringLiteral("-o"),
                                                        QStringLiteral("printer-error-policy=abort-job"),
                                                        QStringLiteral("-E")});
  if (!added.ok) {
    error_ = "lpadmin could not add the queue " + name_ + ": " + added.output;
    return false;
  }
  // Set only on success, so the destructor removes only a queue this object added.
  queueAdded_ = true;
  return true;
}

QString PrintQueue::diagnostics() const {
  const Outcome jobs = run(QStringLiteral("lpstat"), {QStringLiteral("-l"), QStringLiteral("-p"), name_});
  QFile log(log_);
  // An unreadable or missing log simply gives an empty log section.
  const QString logText = log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
  return "queue: " + jobs.output + "\nPDF printer log:\n" + tail(logText, 15);
}

QStringList PrintQueue::takePrinted(const QString& keepIn, QString& problem) {
  const QDeadlineTimer deadline(kJobsMs);
  for (;;) {
    // Lists this queue's jobs that have not completed; a successful run with empty output means
    // none are pending.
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
  // "job_12-345.pdf" gives "job_12" before the first '-', then "12" after four characters, so 12;
  // a numeric sort puts job 10 after job 9, which sorting by name would not.
  const auto jobNumber = [](const QFileInfo& file) { return file.fileName().section('-', 0, 0).mid(4).toInt(); };
  std::sort(files.begin(), files.end(),
            [&](const QFileInfo& a, const QFileInfo& b) { return jobNumber(a) < jobNumber(b); });
  QStringList taken;
  for (const QFileInfo& file : files) {
    // Files are numbered 1.pdf, 2.pdf, … oldest first; an existing target is removed because
    // rename does not overwrite.
    const QString target = QDir(keepIn).filePath(QString::number(taken.size() + 1) + ".pdf");
    QFile::remove(target);
    // On failure, files moved earlier stay in keepIn, but the returned list is empty.
    if (!QFile::rename(file.filePath(), target)) {
      problem = "cannot move " + file.filePath() + " to " + target;
      return {};
    }
    taken.push_back(target);
  }
  return taken;
}

}  // namespace kvelbor::desktop::testing
