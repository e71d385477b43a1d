/*
 * Reads and writes a document's data file. DataFileEncoding::bytes keeps the last encoded bytes
 * with the six grid pointers, their version() values and the field texts they came from, and
 * returns the kept bytes while all of these still match. writeDataFile always encodes afresh and
 * hands the bytes to a replacing write. The path overloads of readDataFile open the file and
 * record its identity, then pass the open file to the last overload, which decodes through a
 * windowed value reader.
 */
#include "datafile/data_file_io.h"

#include "platform/io/safe_file.h"
#include "platform/io/value_stream.h"

namespace kvelbor {

namespace {

// 2^20 bytes, the window size handed to the value reader when an open file is read.
constexpr std::size_t kReadWindow = std::size_t{1} << 20;

std::array<const platform::StringGrid*, 6> gridsOf(const DocumentView& document) {
  return {&document.prehled,  &document.prehled2, &document.prehlednd,
          &document.prehledpl, &document.prehled3, &document.prehledpln};
}

std::vector<std::string> fieldsOf(const DocumentView& document) {
  std::vector<std::string> fields;
  for (std::string_view name : cashBankTotalFields()) fields.push_back(document.fields(name));
  fields.push_back(document.fields(kFileVerifierField));
  return fields;
}

}  // namespace

std::string_view DataFileEncoding::bytes(const DocumentView& document) {
  const auto grids = gridsOf(document);
  std::array<std::uint64_t, 6> versions{};
  for (std::size_t i = 0; i < grids.size(); ++i) versions[i] = grids[i]->version();
  std::vector<std::string> fields = fieldsOf(document);
  // Pointers are compared as well as versions, so another document whose grids carry equal
  // versions is still encoded anew. made_ stops the initial empty state from matching on the first
  // call.
  if (made_ && grids == grids_ && versions == versions_ && fields == fields_) return bytes_;
  bytes_ = encodeDataFile(document);
  grids_ = grids;
  versions_ = versions;
  fields_ = std::move(fields);
  made_ = true;
  return bytes_;
}

void writeDataFile(const std::string& path, const DocumentView& document) {
  platform::writeFileReplacing(path, encodeDataFile(document));
}

DecodedDocument readDataFile(const std::string& path) {
  std::optional<platform::FileIdentity> identity;
  return readDataFile(path, identity);
}

DecodedDocument readDataFile(const std::string& path, std::optional<platform::FileIdentity>& identity) {
  platform::ReadableFile file(path);
  if (!file.isOpen()) throw DataFileOpenError();
  identity = file.identity();
  return readDataFile(file);
}

// The header row is read through a window of the file's bytes; the data rows,
// which are read in parts on several threads, come whole.
DecodedDocument readDataFile(platform::ReadableFile& file) {
  platform::ValueReader in(file.size(), [&file](char* into, std::size_t room) { return file.read(into, room); },
                           kReadWindow);
  return decodeDataFile(in);
}

}  // namespace kvelbor
