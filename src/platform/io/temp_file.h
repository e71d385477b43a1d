#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/safe_file.h"

struct stat;

namespace kvelbor::platform {

// A new file written under a temporary name beside where it is to end up
// ("." + stem + "." + eight hex digits + ".tmp" in its folder), so that what
// lies under the final name is never a half-written file. Unless it was
// given its final name, it is removed again with the object.
class TempFile {
 public:
  // Creates the file in folder (ending in "/", or empty for the working
  // folder) with mode (under the umask). Throws FileCreateError naming
  // reportedPath when it cannot be made.
  TempFile(const std::string& folder, const std::string& stem, mode_t mode, const std::string& reportedPath);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int fd() const { return fd_; }
  bool write(std::string_view bytes);
  // Gives the file the owner and permission bits of the file it replaces.
  bool copyAttributes(const struct stat& original);
  bool setMode(mode_t mode);
  // Flushes the file to the disk and closes it; false when that fails.
  bool flushAndClose();

  // Gives the file its final name, replacing a file of that name.
  bool renameTo(const std::string& target);
  // Swaps the closed file with the target in one step of the file system:
  // the target's name then names this file, and this object's name the file
  // that was the target, which goes with the object unless swapped back by a
  // second call. False when nothing was swapped; errno then tells why
  // (EINVAL, ENOSYS or EOPNOTSUPP where the file system cannot swap, ENOENT
  // where there is no target).
  bool swapWith(const std::string& target);
  // The file this object's name names now (after swapWith(), the one that
  // was the target); none when it cannot be examined.
  std::optional<FileIdentity> identity() const;

  // Gives the closed file the first of the names nameFor(1), nameFor(2), ...
  // that no file has at that moment; it never takes a name from a file that
  // has it, even one another writer takes between the look and the move.
  // The path it now has, or none when no name was had within `attempts`.
  std::optional<std::string> renameToFreeName(const std::function<std::string(int)>& nameFor, int attempts = 10000);

 private:
  std::string path_;
  int fd_ = -1;
  bool renamed_ = false;
};

}  // namespace kvelbor::platform
