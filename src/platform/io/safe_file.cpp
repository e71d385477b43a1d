#include "platform/io/safe_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

#include "platform/io/descriptor.h"
#include "platform/io/path_parts.h"
#include "platform/io/paths.h"
#include "platform/io/temp_file.h"

namespace kvelbor::platform {

namespace {

enum class ModeRule { KeepExisting, Exact };

// Makes the rename itself durable. A failure here is not reported: the new
// content is already in place.
void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A new content written and flushed to a temporary file beside its target,
// ready to be renamed over it; the temporary file goes when this does,
// unless it was renamed.
struct PreparedReplacement {
  std::string path;  // as the caller named it
  std::string target;
  std::unique_ptr<TempFile> temp;

  void commit() {
    if (!temp->renameTo(target)) failed(temp->failure(), WriteStep::PutInPlace);
    syncFolder(extractFilePath(target));
  }

  [[noreturn]] void failed(int error, WriteStep step) const {
    throwWriteFailure(error, step, path, folderOfFileForMessage(target));
  }
};

PreparedReplacement prepareReplacement(const std::string& path, const std::string& file, std::string_view bytes,
                                       mode_t mode, ModeRule rule) {
  PreparedReplacement prepared{path, file, nullptr};
  const std::string folder = extractFilePath(prepared.target);
  const std::string name = extractFileName(prepared.target);
  if (name.empty() || extractFileName(path).empty()) throw FileCreateError(fileCreateErrorText(path));

  struct stat original {};
  const bool exists = ::stat(prepared.target.c_str(), &original) == 0;
  if (!exists && errno == ENAMETOOLONG) prepared.failed(ENAMETOOLONG, WriteStep::OpenFile);
  if (exists) {
    if (!S_ISREG(original.st_mode)) prepared.failed(EISDIR, WriteStep::OpenFile);
    if (::faccessat(AT_FDCWD, prepared.target.c_str(), W_OK, AT_EACCESS) != 0)
      prepared.failed(errno, WriteStep::OpenFile);
  }

  prepared.temp = std::make_unique<TempFile>(folder, name, exists || rule == ModeRule::Exact ? mode_t{0600} : mode, path);
  TempFile& temp = *prepared.temp;
  bool written = temp.write(bytes) && (!exists || temp.copyAttributes(original));
  if (written && rule == ModeRule::Exact) written = temp.setMode(mode);
  written = written && temp.flush();
  if (!written) prepared.failed(errno, WriteStep::WriteFile);
  return prepared;
}

void replaceFile(const std::string& path, std::string_view bytes, mode_t mode, ModeRule rule) {
  prepareReplacement(path, resolvedPath(path), bytes, mode, rule).commit();
}

}  // namespace

void writeFileReplacing(const std::string& path, std::string_view bytes) {
  writeFileReplacing(path, bytes, 0644);
}

void writeFileReplacing(const std::string& path, std::string_view bytes, mode_t newFileMode) {
  replaceFile(path, bytes, newFileMode, ModeRule::KeepExisting);
}

void writeFileReplacingWithMode(const std::string& path, std::string_view bytes, mode_t mode) {
  replaceFile(path, bytes, mode & 07777, ModeRule::Exact);
}

struct StagedFile::Prepared {
  enum class Placed { No, BySwap, ByRename };

  PreparedReplacement replacement;
  // The file with the new content, as it was written.
  std::optional<FileIdentity> written = std::nullopt;
  Placed placed = Placed::No;
  std::function<void()> swapPause = {};
};

StagedFile::StagedFile(const std::string& path, std::string_view bytes) : StagedFile(path, resolvedPath(path), bytes) {}

StagedFile::StagedFile(const std::string& path, const std::string& file, std::string_view bytes)
    : prepared_(std::make_unique<Prepared>(
          Prepared{prepareReplacement(path, file, bytes, 0644, ModeRule::KeepExisting)})) {
  struct stat st {};
  if (::fstat(prepared_->replacement.temp->fd(), &st) == 0) prepared_->written = fileIdentityOf(st);
}

StagedFile::~StagedFile() = default;

const std::string& StagedFile::target() const { return prepared_->replacement.target; }

std::optional<FileIdentity> StagedFile::written() const { return prepared_->written; }

void StagedFile::setSwapPause(std::function<void()> pause) { prepared_->swapPause = std::move(pause); }

void StagedFile::commit() {
  prepared_->replacement.commit();
  prepared_->placed = Prepared::Placed::ByRename;
}

bool StagedFile::commitIfAbsent() {
  PreparedReplacement& r = prepared_->replacement;
  if (!r.temp->renameToFreeName([&r](int) { return r.target; }, 1)) return false;
  syncFolder(extractFilePath(r.target));
  return true;
}

StagedFile::SwapResult StagedFile::swap() {
  PreparedReplacement& r = prepared_->replacement;
  if (!r.temp->swapWith(r.target))
    return errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ? SwapResult::NotSupported : SwapResult::Failed;
  syncFolder(extractFilePath(r.target));
  return SwapResult::Swapped;
}

std::optional<FileIdentity> StagedFile::held() const { return prepared_->replacement.temp->identity(); }

bool StagedFile::commitOver(const std::optional<FileIdentity>& expected) {
  Prepared& p = *prepared_;
  const std::string& file = target();
  if (!expected) {
    if (commitIfAbsent()) {
      p.placed = Prepared::Placed::ByRename;
      return true;
    }
    if (entryIdentity(file)) return false;
    // The file system can neither move without replacing nor link: a
    // rename right after the look, which raises its own failure.
    commit();
    return true;
  }
  switch (swap()) {
    case SwapResult::Swapped:
      if (p.swapPause) p.swapPause();
      if (sameContent(held(), expected)) {
        p.replacement.temp->displacedMayGo(*expected);
        p.placed = Prepared::Placed::BySwap;
        return true;
      }
      // Another writer's file: it goes back at once, or stays beside.
      if (!swapBack()) throwDisplacedFileKept(p.replacement.path, p.replacement.temp->name());
      return false;
    case SwapResult::NotSupported:
      if (!sameContent(entryIdentity(file), expected)) return false;
      commit();
      return true;
    case SwapResult::Failed:
      // A file removed since the look is another file than the one looked at.
      if (!entryIdentity(file)) return false;
      break;
  }
  throwFailure();
}

bool StagedFile::swapBack() {
  const std::optional<FileIdentity>& written = prepared_->written;
  if (sameContent(entryIdentity(target()), written)) {
    // Should another writer come between that look and the swap, its file
    // goes back at once.
    if (swap() == SwapResult::Swapped && !sameContent(held(), written)) swap();
  }
  // Where the target has gone, the displaced file takes its name again if
  // no other file has.
  if (!entryIdentity(target())) commitIfAbsent();
  const std::optional<FileIdentity> left = held();
  return !left || sameContent(left, written) || sameContent(left, prepared_->replacement.temp->displacedThatMayGo());
}

void StagedFile::putBack(const std::optional<std::string>& previous) {
  Prepared& p = *prepared_;
  const Prepared::Placed placed = std::exchange(p.placed, Prepared::Placed::No);
  if (placed == Prepared::Placed::BySwap) {
    swapBack();
    return;
  }
  if (placed != Prepared::Placed::ByRename || !sameContent(entryIdentity(target()), p.written)) return;
  // The old file is gone: its content is written again, over the new file
  // only, or the new file removed where there was none.
  try {
    if (previous)
      StagedFile(p.replacement.path, target(), *previous).commitOver(p.written);
    else
      deleteFileIfExists(target());
  } catch (const FileWriteError&) {
  }
}

void StagedFile::throwFailure() const {
  const PreparedReplacement& r = prepared_->replacement;
  r.failed(r.temp->failure(), WriteStep::PutInPlace);
}

std::unique_ptr<Descriptor> StagedFile::lockedDuplicate() const {
  const int fd = prepared_->replacement.temp->fd();
  if (fd < 0) return nullptr;
  auto copy = std::make_unique<Descriptor>(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
  if (copy->get() < 0 || ::flock(copy->get(), LOCK_EX | LOCK_NB) != 0) return nullptr;
  return copy;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

std::optional<mode_t> filePermissions(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return st.st_mode & 07777;
}

namespace {

// At most `limit` bytes of a file from its start; false (and nothing) when
// it cannot be opened or read. `identity`, when given, gets the identity of
// the file opened.
bool readUpTo(const std::string& path, std::size_t limit, std::string& out,
              std::optional<FileIdentity>* identity = nullptr) {
  out.clear();
  ReadableFile file(path);
  if (!file.isOpen()) return false;
  if (identity) *identity = file.identity();
  out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(file.size(), limit)));
  char buffer[65536];
  try {
    while (out.size() < limit) {
      const std::size_t n = file.read(buffer, std::min(sizeof buffer, limit - out.size()));
      if (n == 0) break;
      out.append(buffer, n);
    }
  } catch (const StreamReadError&) {
    out.clear();
    return false;
  }
  return true;
}

}  // namespace

bool readFileBytes(const std::string& path, std::string& out) {
  return readUpTo(path, std::numeric_limits<std::size_t>::max(), out);
}

bool readFileBytes(const std::string& path, std::string& out, std::optional<FileIdentity>& identity) {
  return readUpTo(path, std::numeric_limits<std::size_t>::max(), out, &identity);
}

bool readFileHead(const std::string& path, std::size_t count, std::string& out) { return readUpTo(path, count, out); }

// Opened without waiting: a pipe or device named for a file would otherwise
// hold the open until something writes to it; it is no regular file and is
// closed again at once.
ReadableFile::ReadableFile(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
  struct stat st {};
  if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd_);
    fd_ = -1;
  }
  if (fd_ >= 0) size_ = static_cast<std::uint64_t>(st.st_size);
}

ReadableFile::~ReadableFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t ReadableFile::read(char* into, std::size_t room) {
  for (;;) {
    const ssize_t n = ::read(fd_, into, room);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) throw StreamReadError("Soubor nelze přečíst.");
  }
}

std::optional<FileIdentity> ReadableFile::identity() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return std::nullopt;
  return fileIdentityOf(st);
}

bool fileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool deleteFileIfExists(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  struct stat st {};
  return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

}  // namespace kvelbor::platform
