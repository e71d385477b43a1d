#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <optional>

#include "datafile/data_file.h"
#include "platform/io/file_identity.h"
#include "platform/io/safe_file.h"

namespace kvelbor {

// The bytes of a document's data file, made once and used again while the
// document stays as it was: a change of any of its grids (their version())
// or of a field text makes them anew. A save that writes the file twice
// encodes it once.
class DataFileEncoding {
 public:
  std::string_view bytes(const DocumentView& document);

 private:
  std::array<const platform::StringGrid*, 6> grids_{};
  std::array<std::uint64_t, 6> versions_{};
  std::vector<std::string> fields_;
  platform::ByteBuffer bytes_;
  bool made_ = false;
};

// Writes the document's data file by safe replacement: the previous file stays
// as it was unless the whole new one was written. Throws
// platform::FileNameTooLongError when the file system refuses its name (the
// caller shows kDataFileNameTooLongText), platform::FilePlaceError when, at
// whichever step, its folder does not exist, may not be written or is on a
// read-only disk, or the file there may not be written over (the caller
// shows dataFilePlaceErrorText of its cause()), platform::FileWriteError
// for a cause of the disk (kDataFileSaveErrorText).
void writeDataFile(const std::string& path, const DocumentView& document);

// Reads and checks a data file. Throws DataFileOpenError when the file is
// missing, cannot be read or is damaged.
DecodedDocument readDataFile(const std::string& path);
// The same, with the identity of the file read, taken from the file itself
// as it was opened (none when it cannot be examined).
DecodedDocument readDataFile(const std::string& path, std::optional<platform::FileIdentity>& identity);
// The same for a file already open, read from where it stands.
DecodedDocument readDataFile(platform::ReadableFile& file);

}  // namespace kvelbor
