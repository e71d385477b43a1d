#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "platform/io/file_identity.h"

struct stat;

namespace kvelbor::platform {

// A new file written beside where it is to end up and given its final name
// only when it is whole, so that what lies under the final name is never a
// half-written file, and a writer that is killed midway leaves nothing that
// lasts:
// - Where the file system allows, the file has no name at all while it is
//   written; it goes with the process unless it got its final name.
// - Elsewhere it has a temporary name, "." + stem + "." + eight hex digits +
//   ".tmp" (the stem cut so that the name fits the file system), and is
//   locked for as long as its writer holds it. The next writer into the same
//   folder removes such files of this user that nobody holds any more (no
//   other process by its lock, not this process by an open descriptor), and
//   nothing else.
// A file that goes in by a swap (swapWith) first takes a swap name, "." +
// stem + "." + eight hex digits + ".swap", which then names the file the
// swap displaced, whoever's it is, for as long as it waits to go back or to
// be removed. No cleaning of leftovers takes a swap name: a writer killed
// in that instant leaves the file under it (its own new file, or the one it
// displaced), and nothing removes it.
// Unless it was given its final name, the file is removed with the object;
// the object never removes any other file, save the one a swap displaced
// that its writer said may go (displacedMayGo).
class TempFile {
 public:
  enum class Form {
    Unnamed,  // without a name where the file system allows it, else Named
    Named,    // under a temporary name always
  };
  // Whom a lock on the folder's file system belongs to: to the open file,
  // or to the process, as on network file systems, where a process never
  // conflicts with itself. The system serves the first; tests choose the
  // second to stand in for such a file system.
  enum class Locks { PerFile, PerProcess };

  // Creates the file in folder (ending in "/", or empty for the working
  // folder) with mode (under the umask), after removing what writers that
  // were killed left in that folder. Throws what throwWriteFailure() raises
  // for reportedPath when it cannot be made (file_errors.h).
  TempFile(const std::string& folder, const std::string& stem, mode_t mode, const std::string& reportedPath,
           Form form = Form::Unnamed, Locks locks = Locks::PerFile);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int fd() const { return fd_; }
  bool write(std::string_view bytes);
  // Gives the file the owner and permission bits of the file it replaces.
  bool copyAttributes(const struct stat& original);
  bool setMode(mode_t mode);
  // Flushes the file to the disk; false when that fails. The file stays
  // open until it has its final name.
  bool flush();

  // Gives the flushed file its final name, replacing a file of that name
  // (a nameless file takes a temporary name for that moment).
  bool renameTo(const std::string& target);
  // Swaps the flushed file with the target in one step of the file system,
  // from its swap name: the target's name then names this file, and this
  // object's name the file that was the target, which stays there until a
  // second call swaps it back (or displacedMayGo() lets it go with the
  // object). False when nothing was swapped; errno then tells why (EINVAL,
  // ENOSYS or EOPNOTSUPP where the file system cannot swap, or cannot give
  // the file its swap name without a link, ENOENT where there is no target).
  bool swapWith(const std::string& target);
  // The file this object's name names now, whatever kind it is (after
  // swapWith(), the one that was the target); none when it cannot be
  // examined or has no name (yet, or any longer).
  std::optional<FileIdentity> identity() const;
  // The path of that name; "" while the file has none.
  const std::string& name() const { return path_; }
  // The file `displaced` describes, which a swap put under this object's
  // name, may go with the object (as the file the writer meant to replace);
  // whatever else its name holds then stays.
  void displacedMayGo(const FileIdentity& displaced) { displacedMayGo_ = displaced; }
  const std::optional<FileIdentity>& displacedThatMayGo() const { return displacedMayGo_; }

  // Gives the flushed file the first of the names nameFor(1), nameFor(2), ...
  // that no file has at that moment; it never takes a name from a file that
  // has it, even one another writer takes between the look and the move.
  // beforeTake runs after each name is chosen and before the file tries to
  // take it (tests make writers meet there). The path it now has, or none
  // when no name was had within `attempts`.
  std::optional<std::string> renameToFreeName(const std::function<std::string(int)>& nameFor, int attempts = 10000,
                                              const std::function<void()>& beforeTake = {});

  // Why the last renameTo, swapWith or renameToFreeName failed (an errno
  // value).
  int failure() const { return failure_; }

 private:
  void createNamed(mode_t mode);
  // A temporary name (`suffix` ".tmp") or a swap name (".swap").
  std::string temporaryName(std::random_device& random, std::string_view suffix) const;
  // Links the nameless file in under `path`; 0 or the errno of the failure.
  int linkAs(const std::string& path) const;
  // Gives the file the first free name of its folder with `suffix`: a
  // nameless file by a link, a named one by a rename that replaces nothing;
  // true when it has one (failure() tells why not).
  bool takeName(std::string_view suffix);
  // Links a nameless file in under a temporary name of its folder; true when
  // it has one, also where it had one already.
  bool takeTemporaryName();
  // Gives the file a swap name (takeName); true when it has one.
  bool takeSwapName();
  void close();

  std::string folder_;
  std::string stem_;  // as cut for the temporary names
  std::string path_;  // the temporary or swap name, empty for a nameless file
  // The file a swap displaced that may go with the object.
  std::optional<FileIdentity> displacedMayGo_;
  Locks locks_ = Locks::PerFile;
  int fd_ = -1;
  bool renamed_ = false;
  int failure_ = 0;
};

}  // namespace kvelbor::platform
