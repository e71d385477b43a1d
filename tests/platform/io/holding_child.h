#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kvelbor::platform::testing {

// A child process that holds a lock (or mark) until it is killed: `take`
// makes the holding object in the child, which reports whether it holds and
// then waits.
class HoldingChild {
 public:
  template <typename Take>
  explicit HoldingChild(Take take) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      const auto holding = take();
      const char byte = holding.held() ? 1 : 0;
      if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
      ::pause();
      ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    held_ = child_ > 0 && ::read(ready[0], &byte, 1) == 1 && byte == 1;
    ::close(ready[0]);
  }
  HoldingChild(const HoldingChild&) = delete;
  HoldingChild& operator=(const HoldingChild&) = delete;
  ~HoldingChild() { kill(); }

  bool held() const { return held_; }
  // Kills the child and waits for its end.
  void kill() {
    if (child_ <= 0) return;
    ::kill(child_, SIGKILL);
    int status = 0;
    EXPECT_EQ(::waitpid(child_, &status, 0), child_);
    child_ = -1;
  }

 private:
  pid_t child_ = -1;
  bool held_ = false;
};

}  // namespace kvelbor::platform::testing
