#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/io/open_file_mark_folder.h"

namespace kvelbor::platform {

class Descriptor;

// A program window's mark that it has a file open, held from construction to
// destruction (or to the move that replaces it). The mark is a read lock of
// one byte of the file's folder, chosen by the file's name: every window
// that can read that folder sees it, whatever user, login or runtime folder
// runs it, and it stays with the name when a save puts a new file there.
// Where the folder cannot be locked (one this user may not read, a file
// system without such locks), the mark is a shared lock on a small file in
// `fallbackFolder` named after the file's resolved path, seen only by the
// windows that use that folder. The system lets go of either when its
// holder ends, however that happens, so a window that died leaves no mark
// that counts. Nothing is ever put beside the marked file itself; the last
// holder of a mark in the fallback folder removes its lock file, and the
// folder with its last one; one a killed holder left is removed by the next
// one who looks.
class OpenFileMark {
 public:
  // Marks nothing.
  OpenFileMark();
  // Marks the file `path` names as open. Where no mark can be made the
  // object holds nothing (whyNotHeld() says why): the window works on, it is
  // only not seen by others.
  OpenFileMark(const std::string& fallbackFolder, const std::string& path);
  ~OpenFileMark();
  OpenFileMark(OpenFileMark&&) noexcept;
  OpenFileMark& operator=(OpenFileMark&&) noexcept;

  bool held() const;
  // Whether this mark marks the file whose resolved path is `resolved` where
  // other windows look for it: in the folder that holds that name now (a
  // folder renamed away keeps a mark its new one at the old name lacks), or
  // in the fallback folder under that path.
  bool marksFile(const std::string& resolved) const;
  // Why no mark could be made, for the user, naming the cause each place met
  // first (Czech: "složku „…“ nelze číst a do složky „…“ nelze zapisovat");
  // "" when the mark is held or marks nothing.
  const std::string& whyNotHeld() const { return failure_; }
  // Looks whether a mark other than this one marks the file `path` names as
  // open (this one may mark the same file, or another, or nothing), in the
  // file's folder and in `fallbackFolder`. A look at this mark's own lock
  // file in the fallback folder takes its lock alone for a moment (a shared
  // lock tells nothing of its other holders otherwise), and so may lose it:
  // the lock is then taken again, and the mark made anew where the file went
  // meanwhile.
  bool lookForOtherHolders(const std::string& fallbackFolder, const std::string& path);

 private:
  // Marks the file in the fallback folder; why not, "" where it did.
  std::string markInFallback(const std::string& fallbackFolder, const std::string& file);
  void release();
  // The folder lock: the folder, and the byte locked.
  std::unique_ptr<Descriptor> folder_;
  std::int64_t byte_ = 0;
  std::string failure_;
  // The lock file of a mark in the fallback folder, "" when there is none.
  std::string lockFile_;
  std::unique_ptr<Descriptor> file_;
};

}  // namespace kvelbor::platform
