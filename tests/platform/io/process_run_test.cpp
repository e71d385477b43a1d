#include "platform/io/process_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/inherited_state.h"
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
    ChildProcess child(c.argv);
    EXPECT_EQ(child.started(), c.end != ProcessEnd::NotStarted);
    EXPECT_EQ(child.wait(60s), c.end);
    EXPECT_FALSE(child.endPending());
    EXPECT_EQ(child.end(), c.end);  // the answer stays
  }
  // Every argument arrives as it was, none read by a shell.
  EXPECT_EQ(TempFolder::read(folder / "args"), "a b|; rm -rf x|$HOME|");
}

// Opens a FIFO for writing once a reader has opened it, giving up after
// `limit`; -1 when no reader came.
int openForWriting(const std::string& fifo, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // Without a reader a non-blocking open fails at once instead of waiting.
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 || errno != ENXIO || std::chrono::steady_clock::now() >= deadline) return fd;
    std::this_thread::sleep_for(10ms);
  }
}

// A program that is still busy is left running and its end is learnt
// later, without waiting: here it waits for a line on a FIFO, which the test
// then sends it; the descriptor an event loop watches tells when it ended.
TEST(ProcessRun, AProgramStillRunningIsLeftToRunAndItsEndLearntLater) {
  TempFolder folder;
  PathGuard path(folder.path());
  const std::string fifo = folder / "go";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  script(folder, "busy", "read line < \"" + fifo + "\"; exit 4");
  ChildProcess child({"busy"});
  ASSERT_TRUE(child.started());
  EXPECT_EQ(child.end(), ProcessEnd::StillRunning);
  EXPECT_EQ(child.wait(100ms), ProcessEnd::StillRunning);
  EXPECT_TRUE(child.endPending());

  const int fd = openForWriting(fifo, 30s);
  ASSERT_GE(fd, 0) << "the program never opened the FIFO";
  EXPECT_EQ(::write(fd, "\n", 1), 1);
  ::close(fd);
  if (child.endDescriptor() >= 0) {
    pollfd watched{child.endDescriptor(), POLLIN, 0};
    EXPECT_EQ(::poll(&watched, 1, 30'000), 1);
    EXPECT_EQ(child.end(), ProcessEnd::Failed);
  }
  EXPECT_EQ(child.wait(30s), ProcessEnd::Failed);
  EXPECT_FALSE(child.endPending());
}

// The descriptor that tells the end stays open as long as the process object
// lives, so whatever watches it can stop watching before it closes.
TEST(ProcessRun, TheEndDescriptorClosesOnlyWithTheProcessObject) {
  int fd = -1;
  {
    ChildProcess child({"/bin/true"});
    ASSERT_TRUE(child.started());
    fd = child.endDescriptor();
    if (fd < 0) GTEST_SKIP() << "this system gives no descriptor for a process's end";
    EXPECT_EQ(child.wait(60s), ProcessEnd::Succeeded);
    EXPECT_EQ(child.endDescriptor(), fd);
    EXPECT_NE(::fcntl(fd, F_GETFD), -1) << "closed once the end was known";
  }
  EXPECT_EQ(::fcntl(fd, F_GETFD), -1);
  EXPECT_EQ(errno, EBADF);
}

// A started program begins with every signal at its default action and none
// blocked, whatever this program ignores or blocks while it starts one. One
// started in a session of its own leads that session.
TEST(ProcessRun, AStartedProgramHasDefaultSignalsNoneBlockedAndOnlyTheStandardDescriptors) {
  TempFolder folder;
  const testing::StateNotToInherit inherited;
  // The signal lines of its status, then its number and its session's; its
  // descriptors apart.
  const std::string report = std::string(testing::kListDescriptorsPassedOn) +
                             " > \"$0.fds\"\n"
                             "/bin/grep -E '^Sig(Blk|Ign):' /proc/self/status > \"$0\"\n"
                             "read -r pid comm state ppid pgrp session rest < /proc/$$/stat\n"
                             "echo \"$$ $session\" >> \"$0\"";
  for (const bool ownSession : {false, true}) {
    SCOPED_TRACE(ownSession ? "own session" : "this session");
    const std::string status = folder / (ownSession ? "own" : "this");
    ChildProcess child({"/bin/sh", "-c", report, status}, {.environment = {}, .ownSession = ownSession});
    EXPECT_EQ(child.wait(60s), ProcessEnd::Succeeded);
    const std::string text = TempFolder::read(status);
    const std::size_t signalLines = text.find('\n', text.find("SigIgn")) + 1;
    EXPECT_EQ(text.substr(0, signalLines), testing::kDefaultSignalLines);
    EXPECT_EQ(TempFolder::read(status + ".fds"), testing::kStandardDescriptorsOnly);
    std::istringstream ids(text.substr(signalLines));
    pid_t pid = 0, session = 0;
    ids >> pid >> session;
    EXPECT_EQ(session == pid, ownSession) << pid << " in session " << session;
    EXPECT_EQ(session == ::getsid(0), !ownSession) << pid << " in session " << session;
  }
}

// A program gets this program's environment with the entries given added,
// an entry of a name already there replacing it.
TEST(ProcessRun, TheGivenEnvironmentEntriesJoinThisProgramsOwn) {
  TempFolder folder;
  ::setenv("KVELBOR_TEST_KEPT", "kept", 1);
  ::setenv("KVELBOR_TEST_REPLACED", "old", 1);
  ChildProcess child({"/bin/sh", "-c", "printf '%s|%s|%s' \"$KVELBOR_TEST_KEPT\" \"$KVELBOR_TEST_REPLACED\" "
                                      "\"$KVELBOR_TEST_ADDED\" > \"$0\"",
                      folder / "environment"},
                     {.environment = {"KVELBOR_TEST_REPLACED=new=value", "KVELBOR_TEST_ADDED=a b"}, .ownSession = false});
  EXPECT_EQ(child.wait(60s), ProcessEnd::Succeeded);
  EXPECT_EQ(TempFolder::read(folder / "environment"), "kept|new=value|a b");
  ::unsetenv("KVELBOR_TEST_KEPT");
  ::unsetenv("KVELBOR_TEST_REPLACED");
}

}  // namespace
}  // namespace kvelbor::platform
