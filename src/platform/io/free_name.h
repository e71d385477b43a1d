#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kvelbor::platform {

// A new file that is written under a name of its own and, once whole, takes
// the first of the names nameFor(1), nameFor(2), ... (paths in its folder)
// that no file has at that moment. It never takes a name from a file that
// has it: a name another writer takes meanwhile, even between the look and
// the move, is passed over. Unless it got a name, it is removed again with
// the object.
class FreeNameFile {
 public:
  // Creates the file in folder (ending in "/"), with mode 0666 under the
  // umask; isOpen() tells whether that worked.
  explicit FreeNameFile(const std::string& folder);
  ~FreeNameFile();
  FreeNameFile(const FreeNameFile&) = delete;
  FreeNameFile& operator=(const FreeNameFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // Flushes the file to the disk and closes it; false when that fails.
  bool flushAndClose();
  // Gives the closed file its name; the path it now has, or none when it
  // could not be given one within `attempts` names.
  std::optional<std::string> takeFreeName(const std::function<std::string(int)>& nameFor, int attempts = 10000);

 private:
  std::string path_;
  int fd_ = -1;
  bool named_ = false;
};

}  // namespace kvelbor::platform
