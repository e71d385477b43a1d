/*
 * Turns a file's status into a FileIdentity and compares statuses and paths by it. Paths are
 * examined with stat or lstat and open descriptors with fstat, and each status passes through
 * fileIdentityOf.
 */
#include "platform/io/file_identity.h"

#include <sys/stat.h>

namespace kvelbor::platform {

FileIdentity fileIdentityOf(const struct stat& st) {
  // Whole nanoseconds since the epoch: 3 s and 250 ns give 3000000250.
  const auto ns = [](const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

bool sameFile(const struct stat& a, const struct stat& b) { return sameFile(fileIdentityOf(a), fileIdentityOf(b)); }

bool namesOpenFile(const std::string& path, int fd) {
  struct stat open {};
  struct stat named {};
  // A failed fstat or lstat gives false before any identities are compared.
  return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && sameFile(open, named);
}

std::optional<FileIdentity> fileIdentity(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return fileIdentityOf(st);
}

std::optional<FileIdentity> entryIdentity(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  return fileIdentityOf(st);
}

}  // namespace kvelbor::platform
