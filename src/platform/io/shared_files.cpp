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
    auto staged = std::make_unique<StagedFile>(read_[index].path, content);
    const std::optional<FileIdentity> written = staged->written();
    files_.push_back({index, std::move(staged), written, Way::NotYet});
  }
  bool empty() const { return files_.empty(); }

  Outcome putInPlace(const std::function<void(std::size_t)>& afterFileIn) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
      Staged& file = files_[i];
      const ReadFile& read = read_[file.index];
      bool displacedRead = false;
      try {
        displacedRead = putOne(file, read);
      } catch (const FileWriteError&) {
        putBack(i);
        throw;
      }
      if (!displacedRead) {
        putBack(i);
        return Outcome::ReadAgain;
      }
      if (afterFileIn) afterFileIn(file.index);
    }
    return Outcome::Done;
  }

 private:
  enum class Way { NotYet, Swapped, Renamed };
  struct Staged {
    std::size_t index;
    std::unique_ptr<StagedFile> staged;
    std::optional<FileIdentity> written;  // the file with the new content
    Way way;
  };

  // The target still names this writer's new file: no other writer has
  // replaced it since it went in.
  static bool stillOwn(const Staged& file) {
    return sameContent(fileIdentity(file.staged->target()), file.written);
  }

  // Puts one new content in place; false when what it would replace is no
  // longer the file read (it is then not replaced, or put back at once).
  static bool putOne(Staged& file, const ReadFile& read) {
    if (!read.identity) {
      if (file.staged->commitIfAbsent()) {
        file.way = Way::Renamed;
        return true;
      }
      if (noFileAt(file.staged->target())) file.staged->throwFailure();
      return false;
    }
    switch (file.staged->swap()) {
      case StagedFile::SwapResult::Swapped:
        file.way = Way::Swapped;
        if (sameContent(file.staged->held(), read.identity)) return true;
        // Another program's file was displaced: it goes back at once.
        swapBack(file);
        return false;
      case StagedFile::SwapResult::NotSupported:
        if (!unchanged(read)) return false;
        file.staged->commit();
        file.way = Way::Renamed;
        return true;
      case StagedFile::SwapResult::Failed:
        // A file removed since the last look changed too.
        if (noFileAt(file.staged->target())) return false;
        break;
    }
    file.staged->throwFailure();
  }

  static void swapBack(Staged& file) {
    file.way = Way::NotYet;
    file.staged->swapBack();
  }

  // Puts back the files before `end` that went in.
  void putBack(std::size_t end) {
    for (std::size_t i = end; i-- > 0;) {
      Staged& file = files_[i];
      const ReadFile& read = read_[file.index];
      if (file.way == Way::Swapped) {
        swapBack(file);
      } else if (file.way == Way::Renamed && stillOwn(file)) {
        // The old file is gone: its content, which was checked just
        // before, is written again, or the new file removed where there
        // was none. A file another writer put in since stays.
        try {
          if (read.content)
            StagedFile(read.path, *read.content).commit();
          else
            deleteFileIfExists(file.staged->target());
        } catch (const FileWriteError&) {
        }
        file.way = Way::NotYet;
      }
    }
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
