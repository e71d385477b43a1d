#pragma once

#include <string>
#include <string_view>

namespace kvelbor::platform {

// The private folder one workbook is written in: "kvelbor-" and six
// characters under the temporary folder, made with mode 0700 under a name
// nobody else has. It stays locked while the object lives, so that another
// run of the program can tell a workbook still being written from one whose
// writer ended before it was done (the lock goes with the process).
class WorkbookFolder {
 public:
  // root: the folder to make it in, ending in "/". Throws FileWriteError
  // (workbookWriteErrorText with the cause) when the folder cannot be made.
  explicit WorkbookFolder(const std::string& root);
  ~WorkbookFolder();
  WorkbookFolder(const WorkbookFolder&) = delete;
  WorkbookFolder& operator=(const WorkbookFolder&) = delete;

  // The folder, without a final "/".
  const std::string& path() const { return path_; }
  // Removes the folder with everything in it.
  void remove();

 private:
  std::string path_;
  int fd_ = -1;  // holds the lock
};

// The message of a workbook that could not be written, its cause on the
// second line: the temporary folder's (missing, not writable) or the disk's.
inline std::string workbookWriteErrorText(const std::string& cause) {
  return "Při ukládání sešitu nastala chyba.\r" + cause;
}

// Removes what earlier runs left in root when they ended while writing a
// workbook: in each workbook folder of this user that no running program
// holds, the file named `unfinishedName`, and then the folder when nothing
// else is in it (also one left empty by a run that ended before it began
// the file). Finished workbooks stay where they are, and nothing of
// other users or other programs is touched.
void removeUnfinishedWorkbooks(const std::string& root, std::string_view unfinishedName);

}  // namespace kvelbor::platform
