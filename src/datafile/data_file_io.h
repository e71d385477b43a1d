#pragma once

#include <string>

#include "datafile/data_file.h"

namespace kvelbor {

// Writes the document's data file by safe replacement: the previous file stays
// as it was unless the whole new one was written. Throws
// platform::FileCreateError when the file cannot be created (the caller shows
// kDataFileSaveErrorText), platform::FileWriteError when a later step fails.
void writeDataFile(const std::string& path, const DocumentView& document);

// Reads and checks a data file. Throws DataFileOpenError when the file is
// missing, cannot be read or is damaged.
DecodedDocument readDataFile(const std::string& path);

}  // namespace kvelbor
