#pragma once

#include <string>
#include <utility>

#include "platform/errors.h"

namespace kvelbor::platform {

// The file could not be created at all: its folder is missing or not
// writable, or the target exists but is not a writable regular file.
// Callers show their own "cannot create" message for it; a later failure
// (writing, flushing, renaming) is a plain FileWriteError, unless its cause
// is one of the place (FilePlaceError).
class FileCreateError : public FileWriteError {
 public:
  using FileWriteError::FileWriteError;
};

// Its message: Soubor „<path>“ nelze vytvořit.
inline std::string fileCreateErrorText(const std::string& path) { return "Soubor „" + path + "“ nelze vytvořit."; }

// The file system refuses the file's name (or its whole path) as too long.
class FileNameTooLongError : public FileCreateError {
 public:
  using FileCreateError::FileCreateError;
};

// Its message: Soubor „<path>“ nelze vytvořit, jeho název je příliš dlouhý.
inline std::string fileNameTooLongText(const std::string& path) {
  return "Soubor „" + path + "“ nelze vytvořit, jeho název je příliš dlouhý.";
}

// The file cannot be written where it is to go for a cause the user can
// mend there, which cause() names: its folder does not exist (or a file
// stands where a folder of its path should), the folder may not be written,
// the file system is read-only, or the file already there may not be
// written over. Raised at whichever step of the write met the cause.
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

// Disk se složkou „<folder>“ je jen pro čtení.
inline std::string readOnlyDiskText(const std::string& folder) {
  return "Disk se složkou „" + folder + "“ je jen pro čtení.";
}

// Do souboru „<path>“ nelze zapisovat.
inline std::string fileNotWritableText(const std::string& path) { return "Do souboru „" + path + "“ nelze zapisovat."; }

// Zkontrolujte, zda je na disku se složkou „<folder>“ volné místo.
inline std::string diskSpaceText(const std::string& folder) {
  return "Zkontrolujte, zda je na disku se složkou „" + folder + "“ volné místo.";
}

// Složku „<folder>“ nelze číst.
inline std::string folderNotReadableText(const std::string& folder) {
  return "Složku „" + folder + "“ nelze číst.";
}

// Soubor „<path>“ nelze číst.
inline std::string fileNotReadableText(const std::string& path) { return "Soubor „" + path + "“ nelze číst."; }

// Systém souborů se složkou „<folder>“ neumožňuje zámky.
inline std::string folderWithoutLocksText(const std::string& folder) {
  return "Systém souborů se složkou „" + folder + "“ neumožňuje zámky.";
}

// Systém souborů se souborem „<path>“ neumožňuje zámky.
inline std::string fileWithoutLocksText(const std::string& path) {
  return "Systém souborů se souborem „" + path + "“ neumožňuje zámky.";
}

// Na místě složky „<folder>“ je soubor.
inline std::string fileInPlaceOfFolderText(const std::string& folder) {
  return "Na místě složky „" + folder + "“ je soubor.";
}

// A cause sentence above as a clause of a longer sentence: its first letter
// small and without its full stop ("Do složky „/a“ nelze zapisovat." →
// "do složky „/a“ nelze zapisovat").
std::string causeClause(std::string sentence);

// The step of a write that failed.
enum class WriteStep {
  MakeFile,    // making a new file in the folder (the temporary file)
  OpenFile,    // opening for writing the file that is there
  WriteFile,   // writing or flushing the file's content
  PutInPlace,  // giving the written file its name: a rename, link or swap
};

// Why a write of `path` into `folder` failed with `error` (an errno value)
// at `step`, the one sentence every writer shows, naming both on a clean
// path (folderForMessage):
// - a name the file system refuses: fileNameTooLongText;
// - a folder that does not exist or a path through a file: folderMissingText;
// - a read-only file system: readOnlyDiskText;
// - the file that is there may not be written over (refused on opening it,
//   not a regular file or a symbolic link not to be followed, or another
//   user's file in a folder where only owners may replace files):
//   fileNotWritableText;
// - a folder that may not be written: folderNotWritableText;
// - every other cause (a full disk, a quota, the file size limit, an
//   input/output error, ...) is the disk's: diskSpaceText.
std::string writeFailureText(int error, WriteStep step, const std::string& path, const std::string& folder);

// Raises the error of that failure: FileNameTooLongError for a name refused,
// FilePlaceError for a cause of the place, else FileCreateError when making
// the file failed and FileWriteError after it. cause() is
// writeFailureText(); what() is Soubor „<path>“ nelze zapsat. and the cause
// on a line of its own, or only the cause where it names the file itself.
[[noreturn]] void throwWriteFailure(int error, WriteStep step, const std::string& path, const std::string& folder);

// A folder as a message names it: on its clean path (cleanPath(),
// paths.h), the one a write through it used.
std::string folderForMessage(const std::string& folder);

// The folder of the file `path` as a message names it: folderOfFile()
// (paths.h). "/a/b.ini" → "/a", "/b.ini" → "/", "b.ini" → ".".
std::string folderOfFileForMessage(const std::string& path);

// A new file went in by a swap that displaced another file than the one
// its writer meant to replace (another writer put it at the name meanwhile),
// and that file could not go back: it stays in the same folder, at
// keptAt(). what() is Soubor „<path>“ nelze zapsat. and the cause on a line
// of its own; cause() is Soubor, který na místo „<path>“ mezitím uložilo
// jiné okno programu nebo jiný program, nelze vrátit zpět. Je uložen jako
// „<keptAt>“.
class DisplacedFileKeptError : public FileWriteError {
 public:
  DisplacedFileKeptError(const std::string& message, const std::string& cause, std::string keptAt)
      : FileWriteError(message, cause), keptAt_(std::move(keptAt)) {}
  const std::string& keptAt() const { return keptAt_; }

 private:
  std::string keptAt_;
};

// Raises that error for the file `path` and the displaced file kept at
// `keptAt`, both named on clean paths.
[[noreturn]] void throwDisplacedFileKept(const std::string& path, const std::string& keptAt);

}  // namespace kvelbor::platform
