#pragma once

#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/io/temp_folder.h"

namespace kvelbor::desktop::testing {

// The desktop's opener, played by a shell script of the test: while this
// lives, PATH holds only its folder, so no opener of the machine is found.
// The script gets the file as $1 and its own path as $0; it uses shell
// built-ins and programs by their full path.
//
// Each run of the script is a process group of its own, and the end of this
// object ends every such group with all that its script started, so that no
// opener of a test outlives the test.
class FakeOpener {
 public:
  FakeOpener() {
    const char* previous = std::getenv("PATH");
    if (previous) previousPath_ = previous;
    ::setenv("PATH", folder_.path().c_str(), 1);
  }
  ~FakeOpener() {
    std::istringstream groups(platform::testing::TempFolder::read(path() + ".groups"));
    for (pid_t group = 0; groups >> group;)
      if (group > 1) ::kill(-group, SIGKILL);
    ::setenv("PATH", previousPath_.c_str(), 1);
  }
  FakeOpener(const FakeOpener&) = delete;
  FakeOpener& operator=(const FakeOpener&) = delete;

  // The opener starts a new session, and so a process group, that writes
  // its number into ".groups" beside it and runs the body there. Its
  // standard output goes nowhere, so that a script still running holds no
  // pipe of the test runner.
  void script(const std::string& body) {
    platform::testing::TempFolder::write(
        path(),
        "#!/bin/sh\nexec >/dev/null 2>&1\n"
        "exec /usr/bin/setsid -w /bin/sh -c 'echo $$ >> \"$0.groups\"; . \"$0.body\"' \"$0\" \"$@\"\n");
    platform::testing::TempFolder::write(path() + ".body", body + "\n");
    ::chmod(path().c_str(), 0700);
  }
  void remove() { std::filesystem::remove(path()); }
  std::string path() const { return folder_ / "xdg-open"; }
  // A file beside the script, for what it leaves behind.
  std::string beside(const std::string& name) const { return folder_ / name; }

 private:
  platform::testing::TempFolder folder_;
  std::string previousPath_ = "/usr/bin:/bin";
};

}  // namespace kvelbor::desktop::testing
