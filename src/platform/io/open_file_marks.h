#pragma once

#include <chrono>
#include <functional>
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
// ($XDG_RUNTIME_DIR, when it names an absolute path to a folder this user
// may write), else ".otevřené" in the program folder. Ends in "/".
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
  // Looks whether a mark other than this one marks the file `path` names as
  // open (this one may mark the same file, or another, or nothing). A look
  // at this mark's own file takes its lock alone for a moment (a shared lock
  // tells nothing of its other holders otherwise), and so may lose it: the
  // lock is then taken again, and the mark made anew where the file went
  // meanwhile.
  bool lookForOtherHolders(const std::string& folder, const std::string& path);

 private:
  void release();
  // The lock file of this mark, "" when it marks nothing.
  std::string lockFile_;
  std::unique_ptr<Descriptor> file_;
};

// A writer's turn to check and write the file `path` names, among the
// program windows that share the mark folder, held from construction to
// destruction: an exclusive lock on a second small file beside the file's
// mark (the mark is a shared lock that every window with the file open
// holds, so no writer could take that alone). While another writer has the
// turn, `keepWaiting` is called every few milliseconds with the time waited
// so far, and the wait ends once it says false. The holder removes the file
// when it ends its turn, and the folder with it when nothing else is left
// there; one a killed holder left is used again, and removed by the last
// mark of that file to let go. The system lets go of the lock when its
// holder ends, however that happens.
class FileWriteTurn {
 public:
  FileWriteTurn(const std::string& folder, const std::string& path,
                const std::function<bool(std::chrono::milliseconds waited)>& keepWaiting);
  ~FileWriteTurn();
  FileWriteTurn(const FileWriteTurn&) = delete;
  FileWriteTurn& operator=(const FileWriteTurn&) = delete;

  // Whether the writer has the turn.
  bool held() const;
  // Whether the writer may go on: it has the turn, or there is none to take
  // (the mark folder cannot be made or written, and no mark of this program
  // is seen there either). False only when the wait for another writer
  // ended.
  bool mayWrite() const { return !gaveWay_; }

 private:
  std::string lockFile_;
  std::unique_ptr<Descriptor> file_;
  bool gaveWay_ = false;
};

}  // namespace kvelbor::platform
