#include "platform/workbook/package_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kvelbor::platform {

namespace {

constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kDirectoryEntry = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kDirectoryEntrySize = 46;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kMaxCommentSize = 0xFFFF;
constexpr std::size_t kKept = 1024;  // bytes kept of a part's start and of its end
constexpr std::size_t kChunk = 65536;
// The newest zip features a part may need: those of version 2.0 (stored or
// deflated parts, folders), which every reader opens.
constexpr std::uint32_t kMaxVersionNeeded = 20;
// The flags a reader of such parts understands: the deflate options, the
// sizes given after the data, names in UTF-8. Every other (encryption above
// all) stops a reader.
constexpr std::uint32_t kReadableFlags = 0x0002 | 0x0004 | 0x0008 | 0x0800;
constexpr std::uint32_t kSizesAfterData = 0x0008;

std::uint32_t le16(const unsigned char* p) { return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8; }
std::uint32_t le32(const unsigned char* p) { return le16(p) | le16(p + 2) << 16; }

class OpenFile {
 public:
  explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  std::uint64_t size() const {
    struct stat st {};
    return ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
  }
  // Exactly `count` bytes at `offset`; false when the file has fewer.
  bool readAt(std::uint64_t offset, unsigned char* into, std::size_t count) const {
    while (count > 0) {
      const ssize_t n = ::pread(fd_, into, count, static_cast<off_t>(offset));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      into += n;
      offset += static_cast<std::uint64_t>(n);
      count -= static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  int fd_;
};

// One part as its directory entry describes it.
struct Part {
  std::string name;
  std::uint32_t versionNeeded = 0;
  std::uint32_t flags = 0;
  std::uint32_t method = 0;
  std::uint32_t crc = 0;
  std::uint64_t packedSize = 0;
  std::uint64_t size = 0;
  std::uint64_t headerOffset = 0;
};

// What is kept of an unpacked part while it streams past: its length, its
// checksum, its first and its last bytes.
struct Unpacked {
  std::uint64_t size = 0;
  uLong crc = crc32(0, nullptr, 0);
  std::string head;
  std::string tail;

  void add(const unsigned char* bytes, std::size_t count) {
    size += count;
    crc = crc32(crc, bytes, static_cast<uInt>(count));
    const auto* text = reinterpret_cast<const char*>(bytes);
    if (head.size() < kKept) head.append(text, std::min(count, kKept - head.size()));
    if (count >= kKept) {
      tail.assign(text + count - kKept, kKept);
    } else {
      tail.append(text, count);
      if (tail.size() > kKept) tail.erase(0, tail.size() - kKept);
    }
  }
};

std::optional<std::vector<Part>> readDirectory(const OpenFile& file) {
  const std::uint64_t fileSize = file.size();
  if (fileSize < kEndRecordSize) return std::nullopt;
  const std::size_t searched =
      static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, kEndRecordSize + kMaxCommentSize));
  std::vector<unsigned char> end(searched);
  if (!file.readAt(fileSize - searched, end.data(), searched)) return std::nullopt;
  std::size_t at = searched - kEndRecordSize;
  while (le32(&end[at]) != kEndOfDirectory || at + kEndRecordSize + le16(&end[at + 20]) != searched) {
    if (at == 0) return std::nullopt;
    --at;
  }
  const std::uint32_t count = le16(&end[at + 10]);
  const std::uint32_t directorySize = le32(&end[at + 12]);
  const std::uint32_t directoryOffset = le32(&end[at + 16]);
  if (count == 0 || std::uint64_t{directoryOffset} + directorySize > fileSize - searched + at) return std::nullopt;
  std::vector<unsigned char> directory(directorySize);
  if (!file.readAt(directoryOffset, directory.data(), directorySize)) return std::nullopt;

  std::vector<Part> parts;
  std::size_t next = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (next + kDirectoryEntrySize > directory.size()) return std::nullopt;
    const unsigned char* entry = &directory[next];
    if (le32(entry) != kDirectoryEntry) return std::nullopt;
    const std::size_t nameSize = le16(entry + 28);
    const std::size_t entrySize = kDirectoryEntrySize + nameSize + le16(entry + 30) + le16(entry + 32);
    if (next + entrySize > directory.size()) return std::nullopt;
    Part part;
    part.versionNeeded = le16(entry + 6);
    part.flags = le16(entry + 8);
    if (part.versionNeeded > kMaxVersionNeeded || (part.flags & ~kReadableFlags) != 0) return std::nullopt;
    part.method = le16(entry + 10);
    part.crc = le32(entry + 16);
    part.packedSize = le32(entry + 20);
    part.size = le32(entry + 24);
    part.headerOffset = le32(entry + 42);
    part.name.assign(reinterpret_cast<const char*>(entry + kDirectoryEntrySize), nameSize);
    parts.push_back(std::move(part));
    next += entrySize;
  }
  return next == directory.size() ? std::optional(std::move(parts)) : std::nullopt;
}

// Whether a part's own header says what its directory entry says: its
// name, the version and flags it needs, its method, and (unless they come
// after the data) its checksum and sizes. A reader goes by either.
bool headerMatches(const OpenFile& file, const Part& part, const unsigned char* header) {
  if (le32(header) != kLocalHeader || le16(header + 4) != part.versionNeeded || le16(header + 6) != part.flags ||
      le16(header + 8) != part.method || le16(header + 26) != part.name.size())
    return false;
  if ((part.flags & kSizesAfterData) == 0 &&
      (le32(header + 14) != part.crc || le32(header + 18) != part.packedSize || le32(header + 22) != part.size))
    return false;
  std::string name(part.name.size(), '\0');
  return file.readAt(part.headerOffset + kLocalHeaderSize, reinterpret_cast<unsigned char*>(name.data()),
                     name.size()) &&
         name == part.name;
}

// Unpacks one part; none when its data is not all there or does not unpack.
std::optional<Unpacked> unpack(const OpenFile& file, const Part& part) {
  unsigned char header[kLocalHeaderSize];
  if (!file.readAt(part.headerOffset, header, sizeof header) || !headerMatches(file, part, header))
    return std::nullopt;
  std::uint64_t offset = part.headerOffset + kLocalHeaderSize + le16(header + 26) + le16(header + 28);
  std::uint64_t left = part.packedSize;
  std::vector<unsigned char> in(kChunk);
  Unpacked out;
  if (part.method == 0) {
    while (left > 0) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, kChunk));
      if (!file.readAt(offset, in.data(), n)) return std::nullopt;
      out.add(in.data(), n);
      offset += n;
      left -= n;
    }
    return out;
  }
  if (part.method != Z_DEFLATED) return std::nullopt;
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
  std::vector<unsigned char> unpacked(kChunk);
  int status = Z_OK;
  while (status == Z_OK) {
    if (stream.avail_in == 0 && left > 0) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, kChunk));
      if (!file.readAt(offset, in.data(), n)) break;
      offset += n;
      left -= n;
      stream.next_in = in.data();
      stream.avail_in = static_cast<uInt>(n);
    }
    stream.next_out = unpacked.data();
    stream.avail_out = static_cast<uInt>(unpacked.size());
    status = inflate(&stream, Z_NO_FLUSH);
    out.add(unpacked.data(), unpacked.size() - stream.avail_out);
  }
  const bool whole = status == Z_STREAM_END && left == 0 && stream.avail_in == 0;
  inflateEnd(&stream);
  return whole ? std::optional(std::move(out)) : std::nullopt;
}

// Whether an XML text ends with the end of its root element: the end tag
// named as the root, or the root's own start tag when it closes itself.
bool xmlEndsItsRoot(const Unpacked& text) {
  const std::string& head = text.head;
  std::size_t at = 0;
  for (;;) {
    at = head.find_first_not_of(" \t\r\n", at);
    if (at == std::string::npos || head[at] != '<') return false;
    const bool declaration = head.compare(at, 2, "<?") == 0;
    if (!declaration && head.compare(at, 4, "<!--") != 0) break;
    const std::string_view end = declaration ? "?>" : "-->";
    at = head.find(end, at);
    if (at == std::string::npos) return false;
    at += end.size();
  }
  const std::size_t nameEnd = head.find_first_of(" \t\r\n/>", at + 1);
  if (nameEnd == std::string::npos || nameEnd == at + 1) return false;
  const std::string root = head.substr(at + 1, nameEnd - at - 1);

  std::string_view tail = text.tail;
  const std::size_t last = tail.find_last_not_of(" \t\r\n");
  if (last == std::string_view::npos) return false;
  const std::uint64_t trimmedSize = text.size - (tail.size() - last - 1);
  tail = tail.substr(0, last + 1);
  if (tail.ends_with("</" + root + ">")) return true;
  const std::size_t tagEnd = head.find('>', nameEnd);
  return tagEnd != std::string::npos && head[tagEnd - 1] == '/' && trimmedSize == tagEnd + 1;
}

bool isXml(std::string_view name) { return name.ends_with(".xml") || name.ends_with(".rels"); }

}  // namespace

bool isWholeWorkbook(const std::string& path) {
  const OpenFile file(path);
  if (!file.isOpen()) return false;
  const std::optional<std::vector<Part>> parts = readDirectory(file);
  if (!parts) return false;
  for (const Part& part : *parts) {
    const std::optional<Unpacked> unpacked = unpack(file, part);
    if (!unpacked || unpacked->size != part.size || unpacked->crc != part.crc) return false;
    if (isXml(part.name) && !xmlEndsItsRoot(*unpacked)) return false;
  }
  return true;
}

}  // namespace kvelbor::platform
