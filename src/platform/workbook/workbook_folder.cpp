#include "platform/workbook/workbook_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "platform/errors.h"
#include "platform/io/descriptor.h"
#include "platform/io/file_errors.h"
#include "platform/io/file_identity.h"

namespace kvelbor::platform {

namespace {

constexpr std::string_view kFolderPrefix = "kvelbor-";
constexpr std::string_view kFolderPattern = "kvelbor-XXXXXX";
constexpr int kMaxAttempts = 100;

}  // namespace

WorkbookFolder::WorkbookFolder(const std::string& root) {
  // mkdtemp makes the folder with mode 0700 under a name nobody else has.
  // Until it is locked, another run may take it for one left empty by a
  // run that was killed and remove it: then another is made.
  int failure = 0;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    std::string folder = root + std::string(kFolderPattern);
    if (::mkdtemp(folder.data()) == nullptr) {
      failure = errno;
      break;
    }
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0 && namesOpenFile(folder, fd_)) {
      path_ = std::move(folder);
      return;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    ::rmdir(folder.c_str());
  }
  throw FileWriteError(
      workbookWriteErrorText(writeFailureText(failure, WriteStep::MakeFile, root + std::string(kFolderPattern),
                                              folderForMessage(root))));
}

WorkbookFolder::~WorkbookFolder() {
  if (fd_ >= 0) ::close(fd_);
}

void WorkbookFolder::remove() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void removeUnfinishedWorkbooks(const std::string& root, std::string_view unfinishedName) {
  const DirectoryListing dir = openDirectoryListing(root);
  if (!dir) return;
  const int rootFd = ::dirfd(dir.get());
  const std::string unfinished(unfinishedName);
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name.size() != kFolderPattern.size() || !name.starts_with(kFolderPrefix)) continue;
    const Descriptor folder(::openat(rootFd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (folder.get() < 0 || ::fstat(folder.get(), &st) != 0 || st.st_uid != ::geteuid()) continue;
    // A writer holds its folder locked until its file is finished; a lock
    // that can be had is one whose writer has ended, whether before or
    // after its unfinished file was begun.
    if (::flock(folder.get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (::fstatat(folder.get(), unfinished.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
      ::unlinkat(folder.get(), unfinished.c_str(), 0);
    ::unlinkat(rootFd, entry->d_name, AT_REMOVEDIR);  // only when nothing else is in it
  }
}

}  // namespace kvelbor::platform
