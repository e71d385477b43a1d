#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct stat;

namespace kvelbor::platform {

// One state of a file: which file it is (device and inode), its size and the
// times of its last write and last change. While two identities of a path are
// equal, nothing has written to the file between them.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;
  bool operator==(const FileIdentity&) const = default;
};

// Whether two identities are of one file (the same device and inode),
// whatever its content then.
inline bool sameFile(const FileIdentity& a, const FileIdentity& b) {
  return a.device == b.device && a.inode == b.inode;
}

// Whether two identities name one file with one content: the same file, size
// and last write. A change of the file's permissions or owner alone (its
// change time, as a rename changes it too) writes nothing into it.
inline bool sameContent(const std::optional<FileIdentity>& a, const std::optional<FileIdentity>& b) {
  return a && b && sameFile(*a, *b) && a->size == b->size && a->modifiedNs == b->modifiedNs;
}

// The identity of the regular file a path names (following symbolic links),
// or none when there is no such file.
std::optional<FileIdentity> fileIdentity(const std::string& path);

// The identity of what the path itself names, whatever kind of file it is (a
// symbolic link there not followed), or none when nothing has the name.
std::optional<FileIdentity> entryIdentity(const std::string& path);

// The identity a file's status describes.
FileIdentity fileIdentityOf(const struct stat& st);

// Whether two statuses are of one file.
bool sameFile(const struct stat& a, const struct stat& b);

// Whether the path `path` itself (a symbolic link there not followed) still
// names the open file `fd`: false once the file was removed or another took
// its name, and where either cannot be examined.
bool namesOpenFile(const std::string& path, int fd);

}  // namespace kvelbor::platform
