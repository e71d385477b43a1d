#pragma once

#include <optional>
#include <string>

#include "platform/errors.h"

namespace kvelbor::platform {

// The file could not be created at all: its folder is missing or not
// writable, or the target exists but is not a writable regular file.
// Callers show their own "cannot create" message for it; a later failure
// (writing, flushing, renaming) is a plain FileWriteError.
class FileCreateError : public FileWriteError {
 public:
  using FileWriteError::FileWriteError;
};

// Its message: Soubor "<path>" nelze vytvořit.
inline std::string fileCreateErrorText(const std::string& path) { return "Soubor \"" + path + "\" nelze vytvořit."; }

// The file system refuses the file's name (or its whole path) as too long.
class FileNameTooLongError : public FileCreateError {
 public:
  using FileCreateError::FileCreateError;
};

// Its message: Soubor "<path>" nelze vytvořit, jeho název je příliš dlouhý.
inline std::string fileNameTooLongText(const std::string& path) {
  return "Soubor \"" + path + "\" nelze vytvořit, jeho název je příliš dlouhý.";
}

// The file cannot be made where it is to go for a cause the user can mend
// there, which what() names: its folder does not exist (or a file stands
// where a folder of its path should), the folder may not be written, or the
// file already there may not be written over.
class FilePlaceError : public FileCreateError {
 public:
  using FileCreateError::FileCreateError;
};

// Složka „<folder>“ neexistuje.
inline std::string folderMissingText(const std::string& folder) { return "Složka „" + folder + "“ neexistuje."; }

// Do složky „<folder>“ nelze zapisovat.
inline std::string folderNotWritableText(const std::string& folder) {
  return "Do složky „" + folder + "“ nelze zapisovat.";
}

// Do souboru „<path>“ nelze zapisovat.
inline std::string fileNotWritableText(const std::string& path) { return "Do souboru „" + path + "“ nelze zapisovat."; }

// Zkontrolujte, zda je na disku se složkou „<folder>“ volné místo.
inline std::string diskSpaceText(const std::string& folder) {
  return "Zkontrolujte, zda je na disku se složkou „" + folder + "“ volné místo.";
}

// The cause a file that could not be made in `folder` failed for (an errno
// value), when it is the folder's: folderMissingText for a folder that does
// not exist or a path through a file, folderNotWritableText for a folder that
// may not be written or a read-only file system. None for every other cause:
// a full disk, a quota, the file size limit, an input/output error and what
// is not named here are the disk's.
std::optional<std::string> folderFailureText(int error, const std::string& folder);

// The cause of a file that could not be written into `folder`: the folder's
// (folderFailureText) or else the disk's (diskSpaceText).
std::string writeFailureText(int error, const std::string& folder);

// A folder as a message names it: without the closing "/" (the root stays
// "/"), the working folder "." when it is empty.
std::string folderForMessage(const std::string& folder);

}  // namespace kvelbor::platform
