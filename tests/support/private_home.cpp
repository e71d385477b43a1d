#include "support/private_home.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <system_error>

namespace kvelbor::testing {

namespace fs = std::filesystem;

namespace {

// Written once the run holds its folder's lock: the run's process number.
constexpr const char* kOwner = "owner";

// Each variable pointed at a folder of its own, by that folder's name.
constexpr std::pair<const char*, const char*> kFolders[] = {
    {"HOME", "home"},
    {"XDG_CONFIG_HOME", "config"},
    {"XDG_DATA_HOME", "data"},
    {"XDG_CACHE_HOME", "cache"},
    {"XDG_STATE_HOME", "state"},
    {"XDG_RUNTIME_DIR", "runtime"},
    {"TMPDIR", "tmp"},
};
// Folders outside that the program or the toolkit write into when these are
// set; a run does without them.
constexpr const char* kCleared[] = {"XDG_DESKTOP_DIR", "KVELBOR_HOME", "KVELBOR_REGISTRY", "KVELBOR_PRINT_DIR",
                                    "KVELBOR_DISKETTE"};

std::runtime_error failure(const std::string& what) {
  return std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

RunFolder::RunFolder(const std::string& parent, const std::string& prefix) {
  std::string pattern = (fs::path(parent) / (prefix + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) throw failure("cannot make a folder " + pattern);
  path_ = pattern;
  lock_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A run removing dead runs' folders may hold the lock for a moment: it
  // leaves an unmarked folder alone.
  if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0) {
    const std::runtime_error error = failure("cannot lock " + path_);
    if (lock_ >= 0) ::close(lock_);
    removeFolder(path_);
    throw error;
  }
  std::ofstream(fs::path(path_) / kOwner) << ::getpid() << "\n";
}

RunFolder::~RunFolder() {
  removeFolder(path_);
  ::close(lock_);
}

PrivateHome::PrivateHome(const std::string& parent) : root_(parent, kPrivateHomePrefix) {
  for (const auto& [variable, name] : kFolders) {
    const fs::path folder = fs::path(root()) / name;
    if (::mkdir(folder.c_str(), 0700) != 0) throw failure("cannot make a folder " + folder.string());
  }
  for (const auto& [variable, name] : kFolders) point(variable, (fs::path(root()) / name).string());
  for (const char* variable : kCleared) point(variable, std::nullopt);
}

PrivateHome::~PrivateHome() {
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
    if (it->second)
      ::setenv(it->first.c_str(), it->second->c_str(), 1);
    else
      ::unsetenv(it->first.c_str());
}

void PrivateHome::point(const std::string& variable, const std::optional<std::string>& value) {
  const char* previous = std::getenv(variable.c_str());
  saved_.emplace_back(variable, previous ? std::optional<std::string>(previous) : std::nullopt);
  if (value)
    ::setenv(variable.c_str(), value->c_str(), 1);
  else
    ::unsetenv(variable.c_str());
}

void removeDeadRuns(const std::string& parent, const std::string& prefix) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(parent, ec)) {
    if (!entry.path().filename().string().starts_with(prefix)) continue;
    const int fd = ::open(entry.path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat folder {};
    // Free: no run holds it; marked: a run had it, so that run has ended.
    if (::fstat(fd, &folder) == 0 && folder.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::faccessat(fd, kOwner, F_OK, AT_SYMLINK_NOFOLLOW) == 0)
      removeFolder(entry.path());
    ::close(fd);
  }
}

std::unique_ptr<PrivateHome> privateHomeOfThisRun(const char* program) {
  try {
    const std::string parent = fs::temp_directory_path().string();
    removeDeadRuns(parent);
    return std::make_unique<PrivateHome>(parent);
  } catch (const std::exception& error) {
    std::cerr << program << ": " << error.what() << "\n";
    return nullptr;
  }
}

void removeFolder(const std::string& folder) {
  std::error_code ec;
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
    if (entry.is_directory(ec) && !entry.is_symlink(ec)) removeFolder(entry.path());
  fs::remove_all(folder, ec);
}

}  // namespace kvelbor::testing
