#include "platform/io/process_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace kvelbor::platform {

namespace {

constexpr std::chrono::milliseconds kPollInterval{10};

// Waits for the program's end on a thread of its own, so that it leaves no
// zombie behind; nothing waits for that thread.
void reapLater(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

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

}  // namespace

ProcessEnd runProcess(const std::vector<std::string>& argv, std::chrono::milliseconds wait) {
  if (argv.empty() || argv.front().empty()) return ProcessEnd::NotStarted;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  SpawnActions actions;
  if (::posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0) != 0)
    return ProcessEnd::NotStarted;
  pid_t pid = 0;
  if (::posix_spawnp(&pid, args[0], actions.get(), nullptr, args.data(), environ) != 0) return ProcessEnd::NotStarted;

  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == pid)
      return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ProcessEnd::Succeeded : ProcessEnd::Failed;
    if (ended < 0 && errno != EINTR) return ProcessEnd::StillRunning;  // reaped elsewhere: its end is unknown
    if (std::chrono::steady_clock::now() >= deadline) {
      reapLater(pid);
      return ProcessEnd::StillRunning;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

}  // namespace kvelbor::platform
