#include "support/private_home.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/io/temp_folder.h"

namespace kvelbor::testing {
namespace {

namespace fs = std::filesystem;
using platform::testing::TempFolder;

// A run's folders take the environment over and go at its end, with what
// was written there, also below a folder left without permissions; the
// environment is then as it was.
TEST(PrivateHome, PointsTheEnvironmentAtEmptyFoldersOfItsOwnAndRemovesThemAtTheEnd) {
  TempFolder parent;
  const std::string home = std::getenv("HOME");
  ::setenv("KVELBOR_REGISTRY", "/elsewhere/registry.ini", 1);
  std::string root;
  {
    PrivateHome run(parent.path());
    root = run.root();
    EXPECT_EQ(parent.entries(), (std::set<std::string>{fs::path(root).filename()}));
    for (const char* variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
      SCOPED_TRACE(variable);
      const char* value = std::getenv(variable);
      ASSERT_NE(value, nullptr);
      EXPECT_EQ(fs::path(value).parent_path(), fs::path(root));
      EXPECT_TRUE(fs::is_directory(value));
      EXPECT_TRUE(fs::is_empty(value));
    }
    EXPECT_EQ(fs::temp_directory_path(), fs::path(std::getenv("TMPDIR")));
    EXPECT_EQ(std::getenv("KVELBOR_REGISTRY"), nullptr);

    const fs::path closed = fs::path(std::getenv("XDG_CONFIG_HOME")) / "closed";
    fs::create_directories(closed / "inside");
    TempFolder::write(closed / "inside" / "settings.conf", "x");
    ::chmod(closed.c_str(), 0);
  }
  EXPECT_FALSE(fs::exists(root));
  EXPECT_TRUE(parent.entries().empty());
  EXPECT_EQ(std::getenv("HOME"), home);
  EXPECT_STREQ(std::getenv("KVELBOR_REGISTRY"), "/elsewhere/registry.ini");
  ::unsetenv("KVELBOR_REGISTRY");
}

// A run in a child process of this test: it makes its folders below
// `parent`, leaves a file in its temporary folder, as a print scheduler
// does, and says where its folders are. One that dies is then killed; one
// that lives waits until release() and then ends as a run does.
class ChildRun {
 public:
  ChildRun(const std::string& parent, bool dies) {
    int told[2];
    int release[2];
    if (::pipe(told) != 0 || ::pipe(release) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(told[0]);
      ::close(release[1]);
      {
        PrivateHome run(parent);
        TempFolder::write(fs::path(std::getenv("TMPDIR")) / "scheduler.log", "started");
        if (::write(told[1], run.root().data(), run.root().size()) < 0) ::_exit(1);
        ::close(told[1]);
        if (dies) ::raise(SIGKILL);
        char byte = 0;
        while (::read(release[0], &byte, 1) > 0) {
        }
      }
      ::_exit(0);
    }
    ::close(told[1]);
    ::close(release[0]);
    release_ = release[1];
    char buffer[4096];
    for (ssize_t got = 0; (got = ::read(told[0], buffer, sizeof buffer)) > 0;) root_.append(buffer, got);
    ::close(told[0]);
    if (dies) end();
  }
  ~ChildRun() {
    release();
    end();
  }
  ChildRun(const ChildRun&) = delete;
  ChildRun& operator=(const ChildRun&) = delete;

  const std::string& root() const { return root_; }
  void release() {
    if (release_ >= 0) ::close(release_);
    release_ = -1;
  }
  // Waits for the child's end; whether it ended well.
  bool end() {
    int status = 0;
    if (pid_ <= 0 || ::waitpid(pid_, &status, 0) != pid_) return false;
    pid_ = 0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  std::string root_;
};

// The next run removes the folders of runs that died, with what they left
// there; those of a run still going, of a run still setting up (no owner
// yet) and anything else in the temporary folder stay.
TEST(PrivateHome, TheNextRunRemovesWhatRunsThatDiedLeftAndNothingElse) {
  TempFolder parent;
  ChildRun died(parent.path(), true);
  ChildRun alsoDied(parent.path(), true);
  ChildRun running(parent.path(), false);
  ASSERT_FALSE(died.root().empty());
  ASSERT_FALSE(alsoDied.root().empty());
  ASSERT_FALSE(running.root().empty());
  ASSERT_TRUE(fs::exists(fs::path(died.root()) / "tmp" / "scheduler.log"));
  fs::create_directory(parent / "kvelbor-tests-settingup");
  fs::create_directory(parent / "kvelbor-io-other");

  removeDeadRuns(parent.path());
  EXPECT_EQ(parent.entries(), (std::set<std::string>{fs::path(running.root()).filename(), "kvelbor-tests-settingup",
                                                     "kvelbor-io-other"}));
  EXPECT_TRUE(fs::exists(fs::path(running.root()) / "tmp" / "scheduler.log"));

  // The running one removes its own at its end.
  running.release();
  EXPECT_TRUE(running.end());
  EXPECT_EQ(parent.entries(), (std::set<std::string>{"kvelbor-tests-settingup", "kvelbor-io-other"}));
}

}  // namespace
}  // namespace kvelbor::testing
