#pragma once

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace kvelbor::platform::testing {

// While it lives, this program ignores the file-size signal (as the program
// does from its start), this thread blocks SIGUSR1, and a descriptor is open
// without close-on-exec (as one this program's own starter may hand down):
// states that a program started meanwhile must not inherit.
class StateNotToInherit {
 public:
  StateNotToInherit() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previousAction_);
    sigset_t blocked;
    ::sigemptyset(&blocked);
    ::sigaddset(&blocked, SIGUSR1);
    ::pthread_sigmask(SIG_BLOCK, &blocked, &previousMask_);
    inheritable_ = ::open("/dev/null", O_RDONLY);
  }
  ~StateNotToInherit() {
    if (inheritable_ >= 0) ::close(inheritable_);
    ::pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
    ::sigaction(SIGXFSZ, &previousAction_, nullptr);
  }
  StateNotToInherit(const StateNotToInherit&) = delete;
  StateNotToInherit& operator=(const StateNotToInherit&) = delete;

 private:
  struct sigaction previousAction_ {};
  sigset_t previousMask_{};
  int inheritable_ = -1;
};

// The signal lines of /proc/<pid>/status of a program that starts with every
// signal at its default action and none blocked.
inline constexpr const char* kDefaultSignalLines = "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n";

// A shell command that prints the descriptors that a program it starts
// gets from it (below 1024, looked at without opening one; the shell's own
// script files are closed on exec), and what it prints for a shell started
// with only the three standard ones.
inline constexpr const char* kListDescriptorsPassedOn =
    "/bin/sh -c 'open=; fd=0; while [ $fd -lt 1024 ]; do [ -e /proc/$$/fd/$fd ] && open=\"$open $fd\"; "
    "fd=$((fd + 1)); done; printf \"%s\\n\" \"$open\"'";
inline constexpr const char* kStandardDescriptorsOnly = " 0 1 2\n";

}  // namespace kvelbor::platform::testing
