#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace kvelbor::platform {

// How a started program stands.
enum class ProcessEnd {
  NotStarted,    // no such program, or it could not be started
  Succeeded,     // it ended with exit status 0
  Failed,        // it ended with another status or by a signal
  StillRunning,  // it has not ended yet (or its end could not be learnt)
};

// How a program is started besides its arguments.
struct ChildOptions {
  // "NAME=value" entries it has besides this program's environment; one of
  // a name already there takes that one's place.
  std::vector<std::string> environment;
  // It leads a session of its own, apart from this program's terminal.
  bool ownSession = false;
};

// A program started with an argument vector (never through a shell), looked
// up on PATH, with its standard input from /dev/null, no other descriptor of
// this program's than standard output and error, every signal at its
// default action and none blocked (whatever this program ignores, such as the
// file-size signal, or blocks). Nothing here waits for
// it unless asked to: an event loop watches endDescriptor() and asks end()
// once it is readable.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& argv, const ChildOptions& options = {});
  // A program still running is left to run.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return end_ != ProcessEnd::NotStarted; }
  // Whether the program's end is still to be learnt; once it is not, end()
  // gives what is known for good (StillRunning: it ended unseen).
  bool endPending() const { return pid_ > 0; }
  // Becomes readable once the program has ended; -1 when the system offers
  // no such descriptor (then end() is to be asked now and then). It stays
  // open as long as this object lives, so that whatever watches it can stop
  // watching before it closes.
  int endDescriptor() const { return pidfd_; }
  // How the program ended, StillRunning while it runs; never waits. The
  // first answer other than StillRunning stays the answer.
  ProcessEnd end();
  // Waits at most `wait` for the program to end.
  ProcessEnd wait(std::chrono::milliseconds wait);

 private:
  pid_t pid_ = 0;  // 0: not started or already reaped
  int pidfd_ = -1;
  ProcessEnd end_ = ProcessEnd::NotStarted;
};

}  // namespace kvelbor::platform
