#pragma once

#include <memory>
#include <string>

#include "platform/io/paths.h"

namespace kvelbor::platform {

class Descriptor;

// The path with every symbolic link resolved, so that two names of one file
// give one text: the file's real path when it exists, else its folder's real
// path and its name, else the long form of the path.
std::string resolvedPath(const std::string& path);

// The folder of the open-file marks: "kvelbor" in the user's runtime folder
// ($XDG_RUNTIME_DIR, when it names an absolute path), else ".otevřené" in the
// program folder. Ends in "/".
std::string openFileMarkFolder(const std::string& programFolder, const EnvironmentLookup& env = processEnvironment());

// A program window's mark that it has a file open, held from construction to
// destruction (or to the move that replaces it). The mark is a shared lock on
// a small file in the mark folder named after the file's resolved path: the
// system lets go of it when its holder ends, however that happens, so a
// window that died leaves no mark that counts. The last holder to let go
// removes the lock file, and the folder with its last one; one a killed
// holder left is removed by the next one who looks. Nothing is ever put
// beside the marked file itself.
class OpenFileMark {
 public:
  // Marks nothing.
  OpenFileMark();
  // Marks the file `path` names as open. A mark folder that cannot be made
  // or written gives a mark that holds nothing: the window works on, it is
  // only not seen by others.
  OpenFileMark(const std::string& folder, const std::string& path);
  ~OpenFileMark();
  OpenFileMark(OpenFileMark&&) noexcept;
  OpenFileMark& operator=(OpenFileMark&&) noexcept;

  bool held() const;
  // Whether a mark other than this one marks the file `path` names as open
  // (this one may mark the same file, or another, or nothing).
  bool otherHolders(const std::string& folder, const std::string& path);

 private:
  void release();
  // The lock file of this mark, "" when it marks nothing.
  std::string lockFile_;
  std::unique_ptr<Descriptor> file_;
};

}  // namespace kvelbor::platform
