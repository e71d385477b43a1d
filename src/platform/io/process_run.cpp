#include "platform/io/process_run.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>
#include <thread>

extern char** environ;

namespace kvelbor::platform {

namespace {

// How often the end of a program is asked while waiting for it, where the
// system gives no descriptor that tells it.
constexpr std::chrono::milliseconds kPollInterval{10};

// A spawn setting of the C library, destroyed when it goes.
template <typename T, int (*init)(T*), int (*destroy)(T*)>
class SpawnSetting {
 public:
  SpawnSetting() { init(&value_); }
  ~SpawnSetting() { destroy(&value_); }
  SpawnSetting(const SpawnSetting&) = delete;
  SpawnSetting& operator=(const SpawnSetting&) = delete;
  T* get() { return &value_; }

 private:
  T value_{};
};
using SpawnActions =
    SpawnSetting<posix_spawn_file_actions_t, ::posix_spawn_file_actions_init, ::posix_spawn_file_actions_destroy>;
using SpawnAttributes = SpawnSetting<posix_spawnattr_t, ::posix_spawnattr_init, ::posix_spawnattr_destroy>;

// A descriptor of the process that becomes readable when it ends (closed on
// exec), or -1 on a system without one. The child is not reaped yet, so its
// number still names it.
int openEndDescriptor(pid_t pid) {
#ifdef SYS_pidfd_open
  const long fd = ::syscall(SYS_pidfd_open, pid, 0);
  if (fd >= 0) return static_cast<int>(fd);
#endif
  return -1;
}

// This program's environment with the given entries in: an entry replaces
// one of the same name.
std::vector<std::string> environmentWith(const std::vector<std::string>& entries) {
  auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
  std::vector<std::string> out;
  for (char** each = environ; each && *each; ++each) {
    const std::string_view entry(*each);
    const bool replaced = std::any_of(entries.begin(), entries.end(),
                                      [&](const std::string& given) { return nameOf(given) == nameOf(entry); });
    if (!replaced) out.emplace_back(entry);
  }
  out.insert(out.end(), entries.begin(), entries.end());
  return out;
}

std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
  std::vector<char*> out;
  out.reserve(texts.size() + 1);
  for (const std::string& text : texts) out.push_back(const_cast<char*>(text.c_str()));
  out.push_back(nullptr);
  return out;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const ChildOptions& options) {
  if (argv.empty() || argv.front().empty()) return;
  std::vector<char*> args = pointersTo(argv);
  const std::vector<std::string> environment = environmentWith(options.environment);
  std::vector<char*> env = pointersTo(environment);
  SpawnActions actions;
  // Standard input from /dev/null, and nothing beyond the three standard
  // descriptors: not what this program got from its own starter without
  // close-on-exec, nor any descriptor of a library that left it out.
  if (::posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0) != 0 ||
      ::posix_spawn_file_actions_addclosefrom_np(actions.get(), STDERR_FILENO + 1) != 0)
    return;
  // Every signal back to its default action: a set with every bit on, which
  // takes in the C library's own signals that sigfillset leaves out. None
  // blocked.
  sigset_t all;
  std::memset(&all, 0xff, sizeof all);
  sigset_t none;
  ::sigemptyset(&none);
  short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
  if (options.ownSession) flags |= POSIX_SPAWN_SETSID;
  SpawnAttributes attributes;
  if (::posix_spawnattr_setsigdefault(attributes.get(), &all) != 0 ||
      ::posix_spawnattr_setsigmask(attributes.get(), &none) != 0 ||
      ::posix_spawnattr_setflags(attributes.get(), flags) != 0)
    return;
  pid_t pid = 0;
  if (::posix_spawnp(&pid, args[0], actions.get(), attributes.get(), args.data(), env.data()) != 0) return;
  pid_ = pid;
  pidfd_ = openEndDescriptor(pid);
  end_ = ProcessEnd::StillRunning;
}

ChildProcess::~ChildProcess() {
  if (pidfd_ >= 0) ::close(pidfd_);
}

ProcessEnd ChildProcess::end() {
  if (end_ != ProcessEnd::StillRunning || pid_ <= 0) return end_;
  int status = 0;
  pid_t ended = 0;
  do {
    ended = ::waitpid(pid_, &status, WNOHANG);
  } while (ended < 0 && errno == EINTR);
  if (ended == 0) return end_;
  // Reaped here, or elsewhere (then its end is unknown and stays "running").
  if (ended == pid_) end_ = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ProcessEnd::Succeeded : ProcessEnd::Failed;
  pid_ = 0;
  return end_;
}

ProcessEnd ChildProcess::wait(std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const ProcessEnd now = end();
    if (!endPending()) return now;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return now;
    if (pidfd_ >= 0) {
      pollfd watched{pidfd_, POLLIN, 0};
      ::poll(&watched, 1, static_cast<int>(std::min<std::chrono::milliseconds::rep>(left.count(), 60'000)));
    } else {
      std::this_thread::sleep_for(std::min(left, kPollInterval));
    }
  }
}

}  // namespace kvelbor::platform
