#include "platform/io/shared_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <stdexcept>

#include "platform/errors.h"
#include "platform/io/file_errors.h"
#include "platform/io/safe_file.h"

namespace kvelbor::platform {

namespace {

// Each round that starts again follows a write of another program; so many
// in a row mean something keeps rewriting the file, and the write fails.
constexpr int kMaxRounds = 100;

// One file as it was read. The file stays open, so that its inode cannot
// pass to another file while it is compared.
struct ReadFile {
  std::string path;
  std::unique_ptr<ReadableFile> file;
  std::optional<FileIdentity> identity;  // none: there was no file
  SharedFileContent content;
};

bool noFileAt(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// The whole content of an open file; none when the read fails.
std::optional<std::string> readAll(ReadableFile& file) {
  std::string bytes;
  char buffer[65536];
  try {
    for (std::size_t n; (n = file.read(buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
  } catch (const StreamReadError&) {
    return std::nullopt;
  }
  return bytes;
}

ReadFile readShared(const std::string& path) {
  ReadFile read{path, std::make_unique<ReadableFile>(path), std::nullopt, std::nullopt};
  if (!read.file->isOpen()) {
    const int openError = errno;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return read;  // no file
      throwWriteFailure(errno, WriteStep::OpenFile, path, folderOfFileForMessage(path));
    }
    // A file that is there but cannot be read would be lost unseen; so
    // would what stands there that is no regular file.
    throwWriteFailure(S_ISREG(st.st_mode) ? openError : EISDIR, WriteStep::OpenFile, path,
                      folderOfFileForMessage(path));
  }
  read.identity = read.file->identity();
  read.content = readAll(*read.file);
  if (!read.identity || !read.content) throwWriteFailure(EIO, WriteStep::OpenFile, path, folderOfFileForMessage(path));
  return read;
}

// The path still names the file read, unchanged: or still no file.
bool unchanged(const ReadFile& read) {
  ReadableFile now(read.path);
  if (!read.identity) return !now.isOpen() && noFileAt(read.path);
  if (!now.isOpen() || now.identity() != read.identity) return false;
  return readAll(now) == read.content;
}

enum class Outcome { Done, ReadAgain };

// New contents ready beside their files, put in place one after the other.
class Replacement {
 public:
  explicit Replacement(std::vector<ReadFile>& read) : read_(read) {}
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  void stage(std::size_t index, const std::string& content) {
    files_.push_back({index, std::make_unique<StagedFile>(read_[index].path, content)});
  }
  bool empty() const { return files_.empty(); }

  // Each file goes in only over the file read (or where there was none,
  // only while there is none); where one no longer is, or cannot go in,
  // those before it are put back.
  Outcome putInPlace(const std::function<void(std::size_t)>& afterFileIn) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
      const Staged& file = files_[i];
      bool in = false;
      try {
        in = file.staged->commitOver(read_[file.index].identity);
      } catch (const FileWriteError&) {
        putBack(i);
        throw;
      }
      if (!in) {
        putBack(i);
        return Outcome::ReadAgain;
      }
      if (afterFileIn) afterFileIn(file.index);
    }
    return Outcome::Done;
  }

 private:
  struct Staged {
    std::size_t index;
    std::unique_ptr<StagedFile> staged;
  };

  // Puts back the files before `end`, each as it was read.
  void putBack(std::size_t end) {
    for (std::size_t i = end; i-- > 0;) files_[i].staged->putBack(read_[files_[i].index].content);
  }

  std::vector<ReadFile>& read_;
  std::vector<Staged> files_;
};

}  // namespace

void replaceSharedFiles(const std::vector<std::string>& paths, const SharedFilesMerge& merge,
                        const SharedFilesPauses& pauses) {
  for (int round = 0; round < kMaxRounds; ++round) {
    std::vector<ReadFile> read;
    std::vector<SharedFileContent> contents;
    for (const std::string& path : paths) {
      read.push_back(readShared(path));
      contents.push_back(read.back().content);
    }
    const std::optional<std::vector<std::string>> merged = merge(contents);
    if (!merged) return;
    if (merged->size() != paths.size()) throw std::logic_error("replaceSharedFiles: one content per file");

    Replacement replacement(read);
    for (std::size_t i = 0; i < paths.size(); ++i)
      if (contents[i] != (*merged)[i]) replacement.stage(i, (*merged)[i]);
    if (replacement.empty()) return;

    if (pauses.afterMerge) pauses.afterMerge();
    if (!std::all_of(read.begin(), read.end(), unchanged)) continue;
    if (pauses.beforeReplace) pauses.beforeReplace();
    if (replacement.putInPlace(pauses.afterFileIn) == Outcome::Done) return;
  }
  throw FileWriteError(fileWriteErrorText(paths.front()));
}

}  // namespace kvelbor::platform
