#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/io/open_file_mark.h"
#include "platform/io/file_identity.h"

namespace kvelbor {

// What a window knows of the file its document lives in: which file it read
// or last wrote, how that file was then (its identity), and the mark that
// tells the other program windows that this one has it open.
class DocumentFileGuard {
 public:
  explicit DocumentFileGuard(std::string markFolder) : markFolder_(std::move(markFolder)) {}

  // The folder of the marks and turns of files whose own folder cannot hold
  // them (platform::OpenFileMark, platform::FileWriteTurn).
  const std::string& markFolder() const { return markFolder_; }

  // The window read `path` or has just written it itself; it has that file,
  // `file` (the file `path` led to then, platform::resolvedPath()), open
  // from now on. `identity` is that of the file read or written (taken from
  // the file itself, never from the path afterwards).
  void took(const std::string& path, const std::string& file, std::optional<platform::FileIdentity> identity);
  // A copy of the document was written to `file`, the file `path` led to
  // (`identity`, as for took()): where that is the window's own file, the
  // window knows it as the file it wrote last. The document's file stays
  // what it was.
  void wroteCopy(const std::string& path, const std::string& file, std::optional<platform::FileIdentity> identity);
  // The document lives in no file any more (a mark made for an open under
  // way stays for that open).
  void forget();

  // Whether `found`, what a write finds at `file`, the file `path` leads to
  // as the write began (platform::resolvedPath(), platform::fileIdentity()),
  // is another window's or program's: `path` is the document's name or
  // leads to its file, and the file there is not the one this window read
  // or last wrote: another writer replaced or changed it, or the name now
  // leads to another file (a symbolic link moved: then `file` is not
  // file(); another file renamed onto it). False for another file's name,
  // and where there is no file.
  bool writtenByOthers(const std::string& path, const std::string& file,
                       const std::optional<platform::FileIdentity>& found) const;
  // The file the window read or last wrote (the file its name led to then,
  // platform::resolvedPath()); "" while there is none.
  const std::string& file() const { return file_; }
  // Marks the file `path` names as open in this window before it is read,
  // and looks whether another program window has it open too. The mark is
  // made first, so that of two windows opening one file at one moment the
  // later to look always sees the other. Where the open goes on to take the
  // file, took() keeps this mark; otherwise the OpenSpan of the open lets go
  // of it. A look at the window's own file takes its mark again (see
  // OpenFileMark::lookForOtherHolders).
  bool markForOpen(const std::string& path);
  // Why the file the window has open is not guarded as it should be, for
  // the user: where no mark tells other windows that this one has it open,
  // or where its writers cannot take turns, what stood in the way; "" when
  // it is guarded.
  std::string unguarded() const;
  // Called between the mark of an open and its look (tests stall an open
  // there).
  void setLookPause(std::function<void()> pause) { lookPause_ = std::move(pause); }

  // The span of one open: a mark made for it (markForOpen) that the open did
  // not take goes as the span ends, however it ends.
  class OpenSpan {
   public:
    explicit OpenSpan(DocumentFileGuard& guard) : guard_(guard) {}
    ~OpenSpan() { guard_.opening_ = platform::OpenFileMark(); }
    OpenSpan(const OpenSpan&) = delete;
    OpenSpan& operator=(const OpenSpan&) = delete;

   private:
    DocumentFileGuard& guard_;
  };

 private:
  // Whether `path` is the document's name or leads to its file (`file`, as
  // resolved by the caller).
  bool namesDocument(const std::string& path, const std::string& file) const;

  std::string markFolder_;
  // The name the window read or wrote the file by (absolute, its links not
  // followed), and the resolved path of the file it led to then; both ""
  // while there is none.
  std::string name_;
  std::string file_;
  std::optional<platform::FileIdentity> identity_;
  platform::OpenFileMark mark_;
  // The mark of a file being opened, and its resolved path.
  platform::OpenFileMark opening_;
  std::string openingFile_;
  std::function<void()> lookPause_;
};

// Where a save may stall: right after its check, before its new file is
// made and goes in; right after that, before the window notes the file as
// its own; between the data file and its companion INI; and right after the
// swap that puts the new data file in, while the file it displaced waits to
// be looked at. Tests stop a save there; otherwise nothing is called.
struct DocumentWritePauses {
  std::function<void()> beforeInPlace;
  std::function<void()> afterInPlace;
  std::function<void()> beforeCompanion = {};
  std::function<void()> afterSwap = {};
};

}  // namespace kvelbor
