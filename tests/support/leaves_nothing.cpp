// Runs a program in a home and a temporary folder of its own, both new and
// empty, and fails when the program leaves anything in either or leaves a
// process running after it ends. What it leaves is named, then removed.
//
//   kvelbor_leaves_nothing PROGRAM [ARGUMENT...]
//
// The program gets HOME and TMPDIR pointing at the new folders and none of
// the XDG base folder variables, so that whatever it writes without asking
// the environment lands in that home. The check is a subreaper: a process
// the program left behind comes to it, whoever started it.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "support/private_home.h"

namespace fs = std::filesystem;

namespace {

// How long a process that is still there when the program has ended may
// take to end: one that was just killed is gone well within it.
constexpr std::chrono::seconds kEndingGrace{3};

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The processes whose parent is this one, each as "pid: command line".
std::vector<std::string> children() {
  std::vector<std::string> found;
  const std::string self = std::to_string(::getpid());
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc", ec)) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    // "pid (command) state ppid ...": the command may hold spaces and parentheses.
    const std::string stat = readAll(entry.path() / "stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos || close + 4 >= stat.size()) continue;
    const std::string rest = stat.substr(close + 2);
    const char state = rest.front();
    const std::string parent = rest.substr(2, rest.find(' ', 2) - 2);
    if (parent != self || state == 'Z') continue;
    std::string command = readAll(entry.path() / "cmdline");
    for (char& c : command)
      if (c == '\0') c = ' ';
    found.push_back(pid + ": " + command);
  }
  return found;
}

// Reaps every child that has ended; whether some still run.
bool childrenRun() {
  for (;;) {
    const pid_t ended = ::waitpid(-1, nullptr, WNOHANG);
    if (ended > 0) continue;
    if (ended < 0 && errno == EINTR) continue;
    return ended == 0;
  }
}

// Processes left running: waits kEndingGrace for them to end, then names
// and kills those that did not.
std::vector<std::string> processesLeft() {
  const auto deadline = std::chrono::steady_clock::now() + kEndingGrace;
  while (childrenRun() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Those killed here leave their own children to this process in turn.
  std::vector<std::string> left;
  std::set<int> killed;
  while (childrenRun()) {
    for (const std::string& child : children()) {
      const int pid = std::stoi(child);
      ::kill(pid, SIGKILL);
      // One killed is named once, though it may show here until it ends.
      if (killed.insert(pid).second) left.push_back(child);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return left;
}

// Everything below a folder, as paths relative to it.
std::vector<std::string> contents(const fs::path& folder) {
  std::vector<std::string> found;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    found.push_back(fs::relative(it->path(), folder).string());
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " PROGRAM [ARGUMENT...]\n";
    return 2;
  }
  std::string pattern = (fs::temp_directory_path() / "kvelbor-check-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::cerr << "cannot make a folder " << pattern << "\n";
    return 2;
  }
  const fs::path base = pattern;
  const fs::path home = base / "home";
  const fs::path temp = base / "tmp";
  fs::create_directory(home);
  fs::create_directory(temp);
  if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
    std::cerr << "cannot become the subreaper of the program's processes\n";
    return 2;
  }

  const pid_t program = ::fork();
  if (program < 0) return 2;
  if (program == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("TMPDIR", temp.c_str(), 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
      ::unsetenv(name);
    ::execv(argv[1], argv + 1);
    std::cerr << "cannot start " << argv[1] << "\n";
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(program, &status, 0) < 0 && errno == EINTR) {
  }

  bool clean = true;
  for (const std::string& process : processesLeft()) {
    std::cerr << "left running: " << process << "\n";
    clean = false;
  }
  for (const auto& [name, folder] : {std::pair{"HOME", home}, std::pair{"TMPDIR", temp}})
    for (const std::string& file : contents(folder)) {
      std::cerr << "left in " << name << ": " << file << "\n";
      clean = false;
    }
  kvelbor::testing::removeFolder(base);

  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::cerr << argv[1] << " failed\n";
    return 1;
  }
  return clean ? 0 : 1;
}
