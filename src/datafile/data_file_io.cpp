#include "datafile/data_file_io.h"

#include "platform/io/safe_file.h"

namespace kvelbor {

void writeDataFile(const std::string& path, const DocumentView& document) {
  platform::writeFileReplacing(path, encodeDataFile(document));
}

DecodedDocument readDataFile(const std::string& path) {
  std::string bytes;
  if (!platform::readFileBytes(path, bytes)) throw DataFileOpenError();
  return decodeDataFile(bytes);
}

}  // namespace kvelbor
