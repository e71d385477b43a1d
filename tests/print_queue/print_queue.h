#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace kvelbor::desktop::testing {

// A PDF print queue on the system's print scheduler (CUPS) for the tests of
// one program run.
// - The scheduler is started when none runs, and stopped at the end; it dies
//   with the test program should that be killed.
// - The queue has a name of its own and prints with the PDF printer's driver
//   (cups-pdf) into a private folder; the queue, its PDF printer settings and
//   the folder are removed at the end. Queues that a killed run left behind
//   are removed first.
// - One program at a time holds the queue machinery (a lock file), so
//   parallel test runs neither share a queue nor stop a scheduler that
//   another still uses.
// When something cannot be set up, ready() is false and error() says why.
class PrintQueue {
 public:
  PrintQueue();
  ~PrintQueue();
  PrintQueue(const PrintQueue&) = delete;
  PrintQueue& operator=(const PrintQueue&) = delete;

  bool ready() const { return error_.isEmpty(); }
  const QString& error() const { return error_; }
  const QString& name() const { return name_; }

  // Waits until the queue has finished every job, then hands over the PDF
  // files written since the last call (oldest first) and removes them from
  // the queue's folder; fills `problem` when the jobs do not finish in time.
  QStringList takePrinted(const QString& keepIn, QString& problem);
  // The queue's state and the end of the PDF printer's log.
  QString diagnostics() const;

 private:
  bool setUp();
  bool lock();
  bool startSchedulerIfNeeded();
  bool addQueue();
  void removeLeftovers();
  void stopScheduler();

  QString error_;
  QString name_;
  QString pdfSettings_;  // the PDF printer's settings file of this queue
  QTemporaryDir folder_;
  QString output_;
  int lockFile_ = -1;
  std::unique_ptr<QProcess> scheduler_;
  bool queueAdded_ = false;
};

// The one queue of the test program, made before the first test that asks.
PrintQueue& printQueue();

}  // namespace kvelbor::desktop::testing
