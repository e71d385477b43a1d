#pragma once

#include <pthread.h>
#include <signal.h>

namespace kvelbor::platform::testing {

// While it lives, this program ignores the file-size signal (as the program
// does from its start) and this thread blocks SIGUSR1: signal states that a
// program started meanwhile must not inherit.
class SignalsNotToInherit {
 public:
  SignalsNotToInherit() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previousAction_);
    sigset_t blocked;
    ::sigemptyset(&blocked);
    ::sigaddset(&blocked, SIGUSR1);
    ::pthread_sigmask(SIG_BLOCK, &blocked, &previousMask_);
  }
  ~SignalsNotToInherit() {
    ::pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
    ::sigaction(SIGXFSZ, &previousAction_, nullptr);
  }
  SignalsNotToInherit(const SignalsNotToInherit&) = delete;
  SignalsNotToInherit& operator=(const SignalsNotToInherit&) = delete;

 private:
  struct sigaction previousAction_ {};
  sigset_t previousMask_{};
};

// The signal lines of /proc/<pid>/status of a program that starts with every
// signal at its default action and none blocked.
inline constexpr const char* kDefaultSignalLines = "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n";

}  // namespace kvelbor::platform::testing
