#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "print_queue/scheduler_socket.h"

namespace kvelbor::desktop::testing {

// A PDF print queue on a print scheduler (CUPS) for the tests of one
// program run, whose files go to a private folder.
// - Run by an ordinary user, the queue is on a private scheduler of its own,
//   started as that user with its own configuration, spool, log and socket
//   (CUPS_SERVER points this program and the commands it runs there). The
//   socket lies in a short folder of its own in /tmp, whatever the temporary
//   folder is, since a socket's path takes little more than 100 bytes. The
//   queue prints with the PDF printer's driver onto a small backend of ours
//   that turns each job into a PDF file with Ghostscript. Nothing of the
//   system's print service is touched.
// - Run by root, the queue is on the system's scheduler, started when none
//   runs, and prints with the PDF printer (cups-pdf); the queue and its PDF
//   printer settings are removed at the end, and queues a killed run left
//   behind are removed first. One program at a time holds this machinery (a
//   lock file, which the holder removes at its end), so parallel runs
//   neither share a queue nor stop a scheduler that another still uses.
// A scheduler started here is stopped at the end, and dies with the test
// program should that be killed. Without a scheduler on the machine the
// tests are skipped (skipped() with error() as the reason); when something
// else cannot be set up, ready() is false and error() says why.
class PrintQueue {
 public:
  PrintQueue();
  ~PrintQueue();
  PrintQueue(const PrintQueue&) = delete;
  PrintQueue& operator=(const PrintQueue&) = delete;

  bool ready() const { return error_.isEmpty(); }
  bool skipped() const { return skipped_; }
  const QString& error() const { return error_; }
  const QString& name() const { return name_; }

  // Waits until the queue has finished every job, then hands over the PDF
  // files written since the last call (oldest first) and removes them from
  // the queue's folder; fills `problem` when the jobs do not finish in time.
  QStringList takePrinted(const QString& keepIn, QString& problem);
  // The queue's state and the end of the log of its PDF printer.
  QString diagnostics() const;

 private:
  bool setUp();
  bool setUpOnTheSystemScheduler();
  bool setUpOnAPrivateScheduler();
  bool writePrivateScheduler(const QString& socket);
  bool lock();
  bool startScheduler(const QStringList& arguments);
  bool addQueue(const QString& device);
  void removeLeftovers();
  void stopScheduler();

  QString error_;
  bool skipped_ = false;
  QString name_;
  QString pdfSettings_;  // the system PDF printer's settings file of this queue
  QString log_;          // the PDF printer's log
  QTemporaryDir folder_;
  std::optional<SchedulerSocket> socket_;  // the private scheduler's
  QString output_;
  int lockFile_ = -1;
  std::unique_ptr<QProcess> scheduler_;
  bool queueAdded_ = false;
};

// The one queue of the test program, made before the first test that asks.
PrintQueue& printQueue();

}  // namespace kvelbor::desktop::testing
