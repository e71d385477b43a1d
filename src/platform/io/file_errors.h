#pragma once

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

}  // namespace kvelbor::platform
