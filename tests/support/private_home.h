#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kvelbor::testing {

// A new folder "<prefix>XXXXXX" of `parent` that one run of a test program
// keeps to itself: the run holds a lock on it until it ends, however it
// ends, and marks it as its own once it holds the lock, so a marked folder
// whose lock is free was left by a run that died (removeDeadRuns). At its
// end the folder goes with everything in it.
class RunFolder {
 public:
  // Throws std::runtime_error when the folder cannot be made.
  RunFolder(const std::string& parent, const std::string& prefix);
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int lock_ = -1;
};

// The prefix of the folders of PrivateHome.
inline constexpr const char* kPrivateHomePrefix = "kvelbor-tests-";

// The folders one run of a test program keeps to: a home, the
// configuration, data, cache, state and runtime folders, and a temporary
// folder, all in one new RunFolder "kvelbor-tests-XXXXXX" of `parent`.
// While it lives the environment points there (and at none of the program's
// own folders outside); at its end the folder goes with everything in it
// and the environment is as it was.
class PrivateHome {
 public:
  // Throws std::runtime_error when the folders cannot be made.
  explicit PrivateHome(const std::string& parent);
  ~PrivateHome();
  PrivateHome(const PrivateHome&) = delete;
  PrivateHome& operator=(const PrivateHome&) = delete;

  // The folder holding all the others.
  const std::string& root() const { return root_.path(); }

 private:
  void point(const std::string& variable, const std::optional<std::string>& value);

  RunFolder root_;
  // Each variable changed, with the value it had.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Removes the RunFolders named `prefix`... below `parent` of runs that
// died, and only those: a running program's folder and one still being set
// up stay.
void removeDeadRuns(const std::string& parent, const std::string& prefix = kPrivateHomePrefix);

// The folders of this run of `program`, in the temporary folder it was
// given, once what dead runs left there is gone; nullptr, with the reason
// on standard error, when they cannot be made.
std::unique_ptr<PrivateHome> privateHomeOfThisRun(const char* program);

// Removes a folder with everything in it, also below folders left without
// permissions.
void removeFolder(const std::string& folder);

}  // namespace kvelbor::testing
