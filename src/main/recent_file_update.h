#pragma once

#include <optional>
#include <string>
#include <vector>

#include "main/recent_file_lists.h"
#include "platform/ui/string_list.h"

namespace kvelbor {

// The recent-file list after a save of the file `path`: two parallel lists,
// the short names (file name with extension) and the full paths. Paths are
// compared whole, without regard to letter case.
//  - While the list holds fewer than kRecentFileItems files, a file not in it
//    is appended at the end, and a listed file moves to the front with the
//    others keeping their order; its entry then takes the path as just saved.
//  - A full list stays as it is, and so does a list whose files cannot hold
//    the path as it is (recentFileListHolds()).
// Short names that do not match the paths line for line are rebuilt from them.
void rememberSavedFile(platform::StringList& shortNames, platform::StringList& fullPaths, const std::string& path);

// The saves of one window as the recent-file list takes them: one save of a
// document is one update of the list, however many writes it makes (Save
// writes the file twice, Save as writes it and then saves it, the automatic
// save of the unnamed document too), so that a file new to the list stays
// at its end. It keeps the saves the list files have not yet taken, in the
// order they were made, to be taken there in turn over what other windows
// wrote, and the files saved since the window started or last saw the
// lists deleted.
class RecentFileSaves {
 public:
  // One save: its writes, and any save it makes in turn, are one for the
  // list.
  class Span {
   public:
    explicit Span(RecentFileSaves& saves) : saves_(saves) { ++saves_.spans_; }
    ~Span() {
      if (--saves_.spans_ == 0) saves_.listed_ = false;
    }
    Span(const Span&) = delete;
    Span& operator=(const Span&) = delete;

   private:
    RecentFileSaves& saves_;
  };

  // A write has just gone in: whether the list takes it (the first of its
  // save, or any write outside a save). From here to the end of its save,
  // no other write is taken.
  bool takesWrite();
  // The list took a save of `path`.
  void add(const std::string& path);
  // The list files took every save so far: clears the saves unwritten.
  void clearUnwritten() { unwritten_.clear(); }
  // The lists were deleted: no save made before counts any more.
  void forget();

  // The saves the list files have not yet taken, the first made first. A
  // file saved more than twice is here at its first save and its last:
  // those in between change nothing the two leave.
  const std::vector<std::string>& unwritten() const { return unwritten_; }
  // The files saved since the window started or last saw the lists deleted,
  // the latest first, each once and at most kRecentFileItems.
  const std::vector<std::string>& saved() const { return saved_; }

 private:
  int spans_ = 0;
  bool listed_ = false;
  std::vector<std::string> unwritten_;
  std::vector<std::string> saved_;
};

// The full paths to write back when other programs share the list files:
// `mine` is this program's list, `onDisk` what the files hold now
// (`intact`: both files there, line for line), `unwritten` and `saved` the
// saves as RecentFileSaves keeps them.
//  - The files stay as they are (nullopt) while they are intact, every save
//    is in them, and each file this program saved that its list holds is
//    on disk.
//  - Otherwise the list on disk takes the saves not yet in it, in the order
//    they were made, as this program's list took them (rememberSavedFile()):
//    so the list files hold what one program saving all these files in turn
//    would list, what other programs wrote kept. A file this program saved
//    and lists that the files lost since (something damaged them) goes back
//    at the end, while there is room. An entry this program only read stays
//    out where another program took it out.
std::optional<std::vector<std::string>> recentFilesToWrite(const std::vector<std::string>& mine,
                                                           const std::vector<std::string>& onDisk, bool intact,
                                                           const std::vector<std::string>& unwritten,
                                                           const std::vector<std::string>& saved);

}  // namespace kvelbor
