#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/file_identity.h"
#include "platform/io/open_file_mark_folder.h"

namespace kvelbor::platform {

class Descriptor;
class StagedFile;

// A writer's turn to check and write the file `file`, held from
// construction to destruction: an exclusive lock on the file itself, taken
// again where another file took the name while it waited, or, where no
// file has the name yet, on its folder. `file` is the file a name leads to,
// its links followed once by the writer as its write began (resolvedPath()):
// the turn, the writer's check and its new file are all on that one file. Every program window that writes
// the file takes it, whatever user, login or runtime folder runs it. While
// another writer has the turn, `keepWaiting` is called every few
// milliseconds with the time waited so far, and the wait ends once it says
// false. The new file a writer puts in place is locked before it takes the
// name (putInPlace), so the turn goes on with it until the turn ends. Where
// the file (or its folder) cannot be locked, the turn is an exclusive lock
// on a small file in `fallbackFolder` beside the file's mark there (see
// OpenFileMark), among the windows that use that folder; the holder removes
// that file when it ends its turn, and the folder with it when nothing else
// is left there. The system lets go of every lock when its holder ends,
// however that happens.
class FileWriteTurn {
 public:
  FileWriteTurn(const std::string& fallbackFolder, const std::string& file,
                const std::function<bool(std::chrono::milliseconds waited)>& keepWaiting);
  ~FileWriteTurn();
  FileWriteTurn(const FileWriteTurn&) = delete;
  FileWriteTurn& operator=(const FileWriteTurn&) = delete;

  // Whether the writer may go on: it has the turn, or there is none to take
  // (neither the file nor the fallback folder can be locked). False only
  // when the wait for another writer ended.
  bool mayWrite() const { return !gaveWay_; }
  // Whether the turn is still that of the file `file` (or of its folder
  // while no file has that name): false where a writer that takes no turn
  // put another file there meanwhile.
  bool covers(const std::string& file) const;
  // Puts the new file `staged` holds in place of the file `expected`
  // describes, and of no other (StagedFile::commitOver; false where another
  // file is there by then, which stays or is put back, and where it cannot
  // go back, DisplacedFileKeptError naming where it is): where the turn is
  // held on the file or its folder, the new file is locked before it takes
  // the name, so that the turn goes on with it, and the lock of the file it
  // replaced goes once it is in place, so that the system frees that file's
  // space and a writer waiting for it goes on to wait for the new one.
  bool putInPlace(StagedFile& staged, const std::optional<FileIdentity>& expected);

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

// Why neither a turn on the file `path` leads to (or its folder) nor one in
// `fallbackFolder` can be taken, for the user as OpenFileMark::whyNotHeld()
// says it; "" where one can.
std::string writeTurnUnavailable(const std::string& fallbackFolder, const std::string& path);

}  // namespace kvelbor::platform
