#pragma once

#include <future>
#include <optional>
#include <string>

#include "datafile/data_file.h"
#include "platform/io/safe_file.h"

namespace kvelbor {

// A data file read and decoded on a thread of its own, started as soon as the
// program knows which file it will open, so that the reading overlaps the
// start of the window system. The open that follows takes the document when
// it opens the same file, unchanged since it was read; otherwise it reads the
// file itself, as it does without a read-ahead.
class DataFileReadAhead {
 public:
  DataFileReadAhead() = default;
  // Starts reading the file at `path`.
  explicit DataFileReadAhead(const std::string& path);
  DataFileReadAhead(DataFileReadAhead&&) = default;
  DataFileReadAhead& operator=(DataFileReadAhead&&) = default;
  // Waits for the reading thread.
  ~DataFileReadAhead() = default;

  // The decoded document when `path` names the file read ahead and nothing
  // has written to it since; none otherwise, also when that file was missing,
  // unreadable or damaged (the caller's own read then reports it). The
  // document is handed out once; later calls return none.
  std::optional<DecodedDocument> take(const std::string& path);
  // The same, with the identity of the file read when there is a document.
  std::optional<DecodedDocument> take(const std::string& path, std::optional<platform::FileIdentity>& identity);

 private:
  struct Read {
    platform::FileIdentity identity;
    DecodedDocument document;
  };
  std::future<std::optional<Read>> pending_;
};

}  // namespace kvelbor
