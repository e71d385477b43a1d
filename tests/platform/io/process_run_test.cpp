#include "platform/io/process_run.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using namespace std::chrono_literals;
using testing::TempFolder;

// PATH that finds the programs of a folder first, for one test.
class PathGuard {
 public:
  explicit PathGuard(const std::string& folder) {
    const char* previous = std::getenv("PATH");
    if (previous) previous_ = previous;
    ::setenv("PATH", (folder + ":/usr/bin:/bin").c_str(), 1);
  }
  ~PathGuard() { ::setenv("PATH", previous_.c_str(), 1); }

 private:
  std::string previous_ = "/usr/bin:/bin";
};

void script(const TempFolder& folder, const std::string& name, const std::string& body, mode_t mode = 0755) {
  TempFolder::write(folder / name, "#!/bin/sh\n" + body + "\n");
  ::chmod((folder / name).c_str(), mode);
}

TEST(ProcessRun, TellsHowTheProgramEnded) {
  TempFolder folder;
  PathGuard path(folder.path());
  script(folder, "ok", "printf '%s|' \"$@\" > \"" + folder / "args" + "\"");
  script(folder, "three", "exit 3");
  script(folder, "killed", "kill -9 $$");
  script(folder, "not-executable", "exit 0", 0644);
  struct Case {
    std::vector<std::string> argv;
    ProcessEnd end;
  };
  const Case cases[] = {
      {{"ok", "a b", "; rm -rf x", "$HOME"}, ProcessEnd::Succeeded},
      {{"three"}, ProcessEnd::Failed},
      {{"killed"}, ProcessEnd::Failed},
      {{"kvelbor-no-such-program"}, ProcessEnd::NotStarted},
      {{"not-executable"}, ProcessEnd::NotStarted},
      {{}, ProcessEnd::NotStarted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argv.empty() ? "" : c.argv.front());
    EXPECT_EQ(runProcess(c.argv, 60s), c.end);
  }
  // Every argument arrives as it was, none read by a shell.
  EXPECT_EQ(TempFolder::read(folder / "args"), "a b|; rm -rf x|$HOME|");
}

// A program that is still busy when the wait is over is left running; here
// it waits for a line on a pipe, which the test then sends it.
TEST(ProcessRun, AProgramStillRunningIsLeftToRun) {
  TempFolder folder;
  PathGuard path(folder.path());
  const std::string pipe = folder / "go";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  script(folder, "busy", "read line < \"" + pipe + "\"");
  EXPECT_EQ(runProcess({"busy"}, 100ms), ProcessEnd::StillRunning);
  std::ofstream(pipe) << "\n";
}

}  // namespace
}  // namespace kvelbor::platform
