#pragma once

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace kvelbor::platform::testing {

// One system call that fails with `error`; where `flagArgument` is set,
// only when that argument has one of the bits `flags`.
struct FailingCall {
  long call;
  int error;
  int flagArgument = -1;
  std::uint32_t flags = 0;
};

// From now on the calls named fail as they say, every other call goes on.
// For a child process only: a filter once set stays. Empty when done, else
// the reason.
inline std::string failCalls(const std::vector<FailingCall>& calls) {
#if defined(__x86_64__)
  constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
  constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
  return "no system call filter for this architecture";
#endif
  std::vector<sock_filter> filter = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  for (const FailingCall& c : calls) {
    const bool onFlags = c.flagArgument >= 0;
    // A call that does not match skips this call's checks and its failing
    // return.
    filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(c.call), 0,
                                static_cast<unsigned char>(onFlags ? 3 : 1)));
    if (onFlags) {
      // The argument's low 32 bits.
      filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                                static_cast<unsigned>(offsetof(seccomp_data, args) + 8 * c.flagArgument)));
      filter.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, c.flags, 0, 1));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(c.error) & SECCOMP_RET_DATA)));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return std::string("no_new_privs: ") + std::strerror(errno);
  if (::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
    return std::string("seccomp: ") + std::strerror(errno);
  return {};
}

// From now on every system call of this process that gives a file a name in
// a folder (rename, renameat, renameat2, link, linkat) fails with `error`,
// as the final step of a write fails when its folder was removed or changed
// meanwhile. For a child process only: a filter once set stays. Empty when
// done, else the reason.
inline std::string failPuttingInPlace(int error) {
  std::vector<FailingCall> calls = {{SYS_renameat, error}, {SYS_renameat2, error}, {SYS_linkat, error}};
#ifdef SYS_rename
  calls.push_back({SYS_rename, error});
#endif
#ifdef SYS_link
  calls.push_back({SYS_link, error});
#endif
  return failCalls(calls);
}

// From now on no file in this process can be made without a name
// (O_TMPFILE), as on file systems that have no such files. For a child
// process only. Empty when done, else the reason.
inline std::string noNamelessFiles() {
  // O_TMPFILE without the O_DIRECTORY it includes.
  constexpr std::uint32_t kTmpFile = O_TMPFILE & ~O_DIRECTORY;
  std::vector<FailingCall> calls = {{SYS_openat, EOPNOTSUPP, 2, kTmpFile}};
#ifdef SYS_open
  calls.push_back({SYS_open, EOPNOTSUPP, 1, kTmpFile});
#endif
  return failCalls(calls);
}

// From now on files in this process can only be renamed plainly, as on some
// network file systems: no rename that refuses to replace or swaps
// (renameat2), no second name for a file (link, linkat) and no file without
// a name (O_TMPFILE). For a child process only. Empty when done, else the
// reason.
inline std::string onlyPlainRenames() {
  // O_TMPFILE without the O_DIRECTORY it includes.
  constexpr std::uint32_t kTmpFile = O_TMPFILE & ~O_DIRECTORY;
  std::vector<FailingCall> calls = {
      {SYS_renameat2, EINVAL}, {SYS_linkat, EPERM}, {SYS_openat, EOPNOTSUPP, 2, kTmpFile}};
#ifdef SYS_link
  calls.push_back({SYS_link, EPERM});
#endif
#ifdef SYS_open
  calls.push_back({SYS_open, EOPNOTSUPP, 1, kTmpFile});
#endif
  return failCalls(calls);
}

}  // namespace kvelbor::platform::testing
