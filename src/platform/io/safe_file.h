#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/io/file_errors.h"
#include "platform/io/descriptor.h"
#include "platform/io/file_identity.h"

namespace kvelbor::platform {

// Replaces the whole content of a file without ever leaving it half written:
// the bytes go to a temporary file beside the target (beside the file the
// path leads to through symbolic links, resolvedPath(); a link that leads
// nowhere gets the file it names), are flushed to disk and then renamed over
// the target (TempFile: a write killed midway leaves nothing that lasts). An
// existing target keeps its permission bits; a new file gets newFileMode
// reduced by the umask. Any name the file system takes can be written.
// Whichever step fails (making the temporary file, writing or flushing it,
// the rename), it throws what throwWriteFailure() raises for its cause
// (file_errors.h): FileNameTooLongError when the file system refuses the
// name; FilePlaceError when the folder does not exist or may not be written,
// the file system is read-only or the target may not be written over (not a
// writable regular file, or another user's file in a folder where only
// owners may replace files); FileCreateError or FileWriteError for a cause
// of the disk, a full disk and a file size limit included (the process
// ignores the size limit's signal, so the write fails instead of ending the
// program). After any failure the previous file is unchanged and no
// temporary file is left behind.
void writeFileReplacing(const std::string& path, std::string_view bytes);
void writeFileReplacing(const std::string& path, std::string_view bytes, mode_t newFileMode);
// The same, but the file gets exactly the permission bits `mode`, whether it
// is new or replaces one.
void writeFileReplacingWithMode(const std::string& path, std::string_view bytes, mode_t mode);

// A write beyond the process's file size limit raises SIGXFSZ, whose default
// action ends the program and leaves a half written temporary file behind.
// Ignored, the write fails with EFBIG and is reported like a full disk. The
// application calls this once when it starts, for every writer of the
// process: its own, the toolkit's and the libraries'.
void ignoreFileSizeSignal();

// The permission bits of an existing file (following symbolic links), or
// none when it cannot be examined.
std::optional<mode_t> filePermissions(const std::string& path);

// Reads a whole regular file into out; false (out emptied) when it cannot.
bool readFileBytes(const std::string& path, std::string& out);
// The same, with the identity of the file read, taken from the file itself
// as it was opened.
bool readFileBytes(const std::string& path, std::string& out, std::optional<FileIdentity>& identity);
// The first `count` bytes of a file (all of a shorter one); false when it
// cannot be read.
bool readFileHead(const std::string& path, std::size_t count, std::string& out);

// One new content written and flushed beside its target as
// writeFileReplacing() prepares it (throwing what it throws), not yet in
// place, for a caller that decides the moment it goes in. What is not in
// place when the object goes is removed with it; the object removes no other
// file, save the one its new content replaced.
class StagedFile {
 public:
  StagedFile(const std::string& path, std::string_view bytes);
  // The same for `file`, the file `path` leads to as the caller found it
  // (resolvedPath()), whatever `path` leads to by now; messages name `path`.
  StagedFile(const std::string& path, const std::string& file, std::string_view bytes);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // The file the content is for, after symbolic links.
  const std::string& target() const;
  // Puts the new content in place of the file `expected` describes, and of
  // no other: where none is expected, only while no file has the target's
  // name (a rename that replaces nothing, or a link); else by a swap whose
  // displaced file is compared with `expected` (the same file with the same
  // content). Where the file system can neither swap nor link, by a rename
  // right after one more look, whether a file is expected or not.
  // False, with nothing replaced, where the target is another file by then
  // (or none, or one where none was expected): a file the swap displaced
  // goes back at once. Until then it waits under the object's swap name
  // (TempFile), which no cleaning of leftovers takes; where it cannot go
  // back (another writer's file has the name by then, or the swap back
  // fails), it stays there, and DisplacedFileKeptError names where. Raises
  // what commit() raises when the file cannot go in.
  bool commitOver(const std::optional<FileIdentity>& expected);
  // The new content replaces the target by rename, whatever is there; what
  // writeFileReplacing() throws for the rename when it cannot.
  void commit();
  // Undoes a commit that went in, only while the target still names the new
  // file (a file another writer put there since stays): the file a swap
  // displaced goes back; where the new file went in by a rename, `previous`
  // (what the replaced file held) goes in over it, or, where there was no
  // file, the new file goes. Nothing is raised: what cannot be undone stays.
  void putBack(const std::optional<std::string>& previous);
  // The file written with the new content, as it was written.
  std::optional<FileIdentity> written() const;
  // A second descriptor of the new file, exclusively locked (flock), so that
  // the lock goes on once the file took the target's name and the object
  // is gone; none when it cannot be had.
  std::unique_ptr<Descriptor> lockedDuplicate() const;
  // Called right after a swap, while the file it displaced waits under the
  // object's name to be looked at (tests stall a write there).
  void setSwapPause(std::function<void()> pause);

 private:
  enum class SwapResult { Swapped, NotSupported, Failed };
  bool commitIfAbsent();
  SwapResult swap();
  // The file the object's name holds now: after a swap, the one displaced.
  std::optional<FileIdentity> held() const;
  // Puts back the file a swap displaced, only while the target still names
  // the new file; true when nothing but the new file, or the file the
  // writer meant to replace, is left under the object's name.
  bool swapBack();
  [[noreturn]] void throwFailure() const;

  struct Prepared;
  std::unique_ptr<Prepared> prepared_;
};

// A regular file open for reading, closed with the object.
class ReadableFile {
 public:
  // Opens the file; isOpen() tells whether that worked.
  explicit ReadableFile(const std::string& path);
  ~ReadableFile();
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  // The size when opened.
  std::uint64_t size() const { return size_; }
  // Reads up to `room` bytes; 0 at the end. Throws StreamReadError when the
  // read fails.
  std::size_t read(char* into, std::size_t room);
  // The open file's identity now; none when it cannot be examined.
  std::optional<FileIdentity> identity() const;

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

// True when path names an existing regular file (following symbolic links).
bool fileExists(const std::string& path);

// Removes a file. A missing file is no error; the result is false only when
// the file is still there afterwards.
bool deleteFileIfExists(const std::string& path);

}  // namespace kvelbor::platform
