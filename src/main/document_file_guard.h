#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/io/open_file_marks.h"
#include "platform/io/file_identity.h"

namespace kvelbor {

// What a window knows of the file its document lives in: which file it read
// or last wrote, how that file was then (its identity), and the mark that
// tells the other program windows that this one has it open.
class DocumentFileGuard {
 public:
  explicit DocumentFileGuard(std::string markFolder) : markFolder_(std::move(markFolder)) {}

  // The folder of the marks, where the writers of a file also take turns.
  const std::string& markFolder() const { return markFolder_; }

  // The window read `path` or has just written it itself; it has that file
  // open from now on. `identity` is that of the file read or written (taken
  // from the file itself, never from the path afterwards).
  void took(const std::string& path, std::optional<platform::FileIdentity> identity);
  // A copy of the document was written to `path` (`identity`, as for
  // took()): where that is the window's own file, the window knows it as the
  // file it wrote last. The document's file stays what it was.
  void wroteCopy(const std::string& path, std::optional<platform::FileIdentity> identity);
  // The document lives in no file any more.
  void forget();

  // The file at `path` as another window or program left it, where one wrote
  // there since this window read or last wrote that file; none otherwise,
  // also for another file and for a file that is gone.
  std::optional<platform::FileIdentity> writtenByOthers(const std::string& path) const;
  // Looks whether another program window has the file `path` names open; a
  // look at the window's own file takes its mark again (see
  // OpenFileMark::lookForOtherHolders).
  bool lookForOtherWindows(const std::string& path) { return mark_.lookForOtherHolders(markFolder_, path); }

 private:
  std::string markFolder_;
  // The resolved path of the file, "" while there is none.
  std::string file_;
  std::optional<platform::FileIdentity> identity_;
  platform::OpenFileMark mark_;
};

// Where a save may stall: right before its new file goes in, right after
// that, before the window notes the file as its own, and between the data
// file and its companion INI. Tests stop a save there; otherwise nothing is
// called.
struct DocumentWritePauses {
  std::function<void()> beforeInPlace;
  std::function<void()> afterInPlace;
  std::function<void()> beforeCompanion = {};
};

}  // namespace kvelbor
