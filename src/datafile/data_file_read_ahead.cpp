#include "datafile/data_file_read_ahead.h"

#include <system_error>
#include <utility>

#include "datafile/data_file_io.h"

namespace kvelbor {

DataFileReadAhead::DataFileReadAhead(const std::string& path) {
  const auto read = [path]() -> std::optional<Read> {
    try {
      platform::ReadableFile file(path);
      if (!file.isOpen()) return std::nullopt;
      const std::optional<platform::FileIdentity> before = file.identity();
      DecodedDocument document = readDataFile(file);
      // A file written to while it was read is read again by the open.
      if (!before || file.identity() != before) return std::nullopt;
      return Read{*before, std::move(document)};
    } catch (...) {
      return std::nullopt;
    }
  };
  try {
    pending_ = std::async(std::launch::async, read);
  } catch (const std::system_error&) {
    // Without a thread of its own there is no reading ahead: the open reads.
  }
}

std::optional<DecodedDocument> DataFileReadAhead::take(const std::string& path) {
  std::optional<platform::FileIdentity> identity;
  return take(path, identity);
}

std::optional<DecodedDocument> DataFileReadAhead::take(const std::string& path,
                                                      std::optional<platform::FileIdentity>& identity) {
  if (!pending_.valid()) return std::nullopt;
  std::optional<Read> read = pending_.get();
  if (!read || platform::fileIdentity(path) != read->identity) return std::nullopt;
  identity = read->identity;
  return std::move(read->document);
}

}  // namespace kvelbor
