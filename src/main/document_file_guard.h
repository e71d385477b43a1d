#pragma once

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

  // The window read `path` (`identity`: the file as it was before the read)
  // or has just written it itself; it has that file open from now on.
  void took(const std::string& path, std::optional<platform::FileIdentity> identity);
  // The document lives in no file any more.
  void forget();

  // Whether writing the document to `path` would write over what another
  // window or program wrote there since this window read or last wrote that
  // file. False for another file, and for a file that is gone.
  bool changedByOthers(const std::string& path) const;
  // Whether another program window has the file `path` names open.
  bool openElsewhere(const std::string& path) { return mark_.otherHolders(markFolder_, path); }

 private:
  std::string markFolder_;
  // The resolved path of the file, "" while there is none.
  std::string file_;
  std::optional<platform::FileIdentity> identity_;
  platform::OpenFileMark mark_;
};

}  // namespace kvelbor
