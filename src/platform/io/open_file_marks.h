#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/paths.h"

namespace kvelbor::platform {

class Descriptor;
class StagedFile;

// The path with every symbolic link resolved, so that two names of one file
// give one text: the file's real path when it exists, else its folder's real
// path and its name, else the long form of the path.
std::string resolvedPath(const std::string& path);

// The folder where a window keeps its marks and turns of files whose own
// folder cannot hold them (see OpenFileMark): "kvelbor" in the user's
// runtime folder ($XDG_RUNTIME_DIR, when it names an absolute path to a
// folder that belongs to this user and that this user may write, and
// "kvelbor" there is missing or a folder of this user), else ".otevřené" in
// the program folder. Ends in "/".
std::string openFileMarkFolder(const std::string& programFolder, const EnvironmentLookup& env = processEnvironment());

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
  // object holds nothing (why() says why): the window works on, it is only
  // not seen by others.
  OpenFileMark(const std::string& fallbackFolder, const std::string& path);
  ~OpenFileMark();
  OpenFileMark(OpenFileMark&&) noexcept;
  OpenFileMark& operator=(OpenFileMark&&) noexcept;

  bool held() const;
  // Why no mark could be made, for the user (Czech: "složku „…“ nelze číst
  // a do složky „…“ nelze zapisovat"); "" when the mark is held or marks
  // nothing.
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
  void release();
  // The folder lock: the folder, and the byte locked.
  std::unique_ptr<Descriptor> folder_;
  std::int64_t byte_ = 0;
  std::string failure_;
  // The lock file of a mark in the fallback folder, "" when there is none.
  std::string lockFile_;
  std::unique_ptr<Descriptor> file_;
};

// A writer's turn to check and write the file `path` names, held from
// construction to destruction: an exclusive lock on the file itself, taken
// again where another file took the name while it waited, or, where no
// file has the name yet, on its folder. Every program window that writes
// the file takes it, whatever user, login or runtime folder runs it. While
// another writer has the turn, `keepWaiting` is called every few
// milliseconds with the time waited so far, and the wait ends once it says
// false. The new file a writer puts in place is locked before it takes the
// name (putInPlace), so the turn goes on with it until the turn ends. Where
// the file (or its folder) cannot be locked, the turn is an exclusive lock
// on a small file in `fallbackFolder` beside the file's mark there, among
// the windows that use that folder; the holder removes that file when it
// ends its turn, and the folder with it when nothing else is left there.
// The system lets go of every lock when its holder ends, however that
// happens.
class FileWriteTurn {
 public:
  FileWriteTurn(const std::string& fallbackFolder, const std::string& path,
                const std::function<bool(std::chrono::milliseconds waited)>& keepWaiting);
  ~FileWriteTurn();
  FileWriteTurn(const FileWriteTurn&) = delete;
  FileWriteTurn& operator=(const FileWriteTurn&) = delete;

  // Whether the writer has the turn.
  bool held() const;
  // Whether the writer may go on: it has the turn, or there is none to take
  // (neither the file nor the fallback folder can be locked). False only
  // when the wait for another writer ended.
  bool mayWrite() const { return !gaveWay_; }
  // Whether the turn is still that of the file `path` names now (or of its
  // folder while no file has the name): false where a writer that takes no
  // turn put another file there meanwhile.
  bool covers(const std::string& path) const;
  // Puts the new file `staged` holds in place (StagedFile::commit): where
  // the turn is held on the file or its folder, the new file is locked
  // before it takes the name, so that the turn goes on with it, and the
  // lock of the file it replaced goes once it is in place, so that the
  // system frees that file's space and a writer waiting for it goes on to
  // wait for the new one.
  void putInPlace(StagedFile& staged);

 private:
  bool takeOnFile(const std::string& file, std::chrono::steady_clock::time_point start,
                  const std::function<bool(std::chrono::milliseconds waited)>& keepWaiting);
  void takeInFallback(const std::string& fallbackFolder, const std::string& file,
                      std::chrono::steady_clock::time_point start,
                      const std::function<bool(std::chrono::milliseconds waited)>& keepWaiting);

  // The locks of the turn on the file, on the files it put in place, or on
  // the folder.
  std::vector<std::unique_ptr<Descriptor>> held_;
  // The lock file of a turn in the fallback folder, "" when there is none.
  std::string lockFile_;
  bool gaveWay_ = false;
};

// Why neither a turn on the file `path` names (or its folder) nor one in
// `fallbackFolder` can be taken, for the user as OpenFileMark::whyNotHeld()
// says it; "" where one can.
std::string writeTurnUnavailable(const std::string& fallbackFolder, const std::string& path);

}  // namespace kvelbor::platform
