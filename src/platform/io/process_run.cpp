#include "platform/io/process_run.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

extern char** environ;

namespace kvelbor::platform {

namespace {

// How often the end of a program is asked while waiting for it, where the
// system gives no descriptor that tells it.
constexpr std::chrono::milliseconds kPollInterval{10};

class SpawnActions {
 public:
  SpawnActions() { ::posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
};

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

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
  if (argv.empty() || argv.front().empty()) return;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  SpawnActions actions;
  if (::posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0) != 0) return;
  pid_t pid = 0;
  if (::posix_spawnp(&pid, args[0], actions.get(), nullptr, args.data(), environ) != 0) return;
  pid_ = pid;
  pidfd_ = openEndDescriptor(pid);
  end_ = ProcessEnd::StillRunning;
}

ChildProcess::~ChildProcess() { closeDescriptor(); }

void ChildProcess::closeDescriptor() {
  if (pidfd_ >= 0) ::close(pidfd_);
  pidfd_ = -1;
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
  closeDescriptor();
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
