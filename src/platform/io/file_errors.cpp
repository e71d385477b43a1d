#include "platform/io/file_errors.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/io/path_parts.h"

namespace kvelbor::platform {

namespace {

// The parts of a path between its separators, "." and empty ones left out.
std::vector<std::string> pathParts(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (std::string part = path.substr(start, end - start); !part.empty() && part != ".")
      parts.push_back(std::move(part));
    start = end + 1;
  }
  return parts;
}

std::string joinedPath(bool absolute, const std::vector<std::string>& parts) {
  std::string path = absolute ? "/" : "";
  for (const std::string& part : parts) path += (path.empty() || path.back() == '/' ? "" : "/") + part;
  return path.empty() ? "." : path;
}

// The path without ".", "..", doubled or closing separators, naming the
// folder the system reaches by it: a ".." goes up from where the system
// went, so after a symbolic link it goes up from the link's real folder
// ("/a/docs/../real" is "/a/real", but "/b/real" where docs leads to
// "/b/c"). A ".." after a link that leads nowhere stays, as the system
// cannot take it either.
std::string cleanPath(const std::string& path) {
  if (path.empty()) return ".";
  // Callers go on to report the errno of the failure named.
  const int error = errno;
  bool absolute = path.front() == '/';
  std::vector<std::string> parts;
  for (std::string& part : pathParts(path)) {
    if (part != "..") {
      parts.push_back(std::move(part));
      continue;
    }
    if (parts.empty() || parts.back() == "..") {
      // Above the root is the root; above a relative start stays above it.
      if (!absolute) parts.push_back(std::move(part));
      continue;
    }
    const std::string sofar = joinedPath(absolute, parts);
    struct stat st {};
    if (::lstat(sofar.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      const std::unique_ptr<char, decltype(&std::free)> real(::realpath(sofar.c_str(), nullptr), &std::free);
      if (!real) {
        parts.push_back(std::move(part));
        continue;
      }
      absolute = true;
      parts = pathParts(real.get());
      if (parts.empty()) continue;
    }
    parts.pop_back();
  }
  errno = error;
  return joinedPath(absolute, parts);
}

// A file's path as a message names it: its folder part clean.
std::string filePathForMessage(const std::string& path) {
  const std::string folder = extractFilePath(path);
  if (folder.empty()) return path;
  const std::string clean = cleanPath(folder);
  return (clean == "/" ? clean : clean + "/") + extractFileName(path);
}

enum class Cause { NameTooLong, FolderMissing, ReadOnly, FileNotWritable, FolderNotWritable, Disk };

Cause causeOf(int error, WriteStep step) {
  switch (error) {
    case ENAMETOOLONG:
      return Cause::NameTooLong;
    case ENOENT:
    case ENOTDIR:
      return Cause::FolderMissing;
    case EROFS:
      return Cause::ReadOnly;
    case ELOOP:  // opening a symbolic link that is not to be followed
      return step == WriteStep::OpenFile ? Cause::FileNotWritable : Cause::Disk;
    case EISDIR:
    case ETXTBSY:
      return step == WriteStep::OpenFile || step == WriteStep::PutInPlace ? Cause::FileNotWritable : Cause::Disk;
    case EPERM:
      // A rename over another user's file in a folder where only owners
      // may replace files (the sticky bit).
      if (step == WriteStep::PutInPlace) return Cause::FileNotWritable;
      [[fallthrough]];
    case EACCES:
      return step == WriteStep::OpenFile ? Cause::FileNotWritable : Cause::FolderNotWritable;
    default:
      return Cause::Disk;
  }
}

std::string textOf(Cause cause, const std::string& path, const std::string& folder) {
  switch (cause) {
    case Cause::NameTooLong:
      return fileNameTooLongText(path);
    case Cause::FolderMissing:
      return folderMissingText(folder);
    case Cause::ReadOnly:
      return readOnlyDiskText(folder);
    case Cause::FileNotWritable:
      return fileNotWritableText(path);
    case Cause::FolderNotWritable:
      return folderNotWritableText(folder);
    case Cause::Disk:
      break;
  }
  return diskSpaceText(folder);
}

}  // namespace

std::string writeFailureText(int error, WriteStep step, const std::string& path, const std::string& folder) {
  return textOf(causeOf(error, step), filePathForMessage(path), cleanPath(folder));
}

void throwWriteFailure(int error, WriteStep step, const std::string& named, const std::string& folder) {
  const Cause cause = causeOf(error, step);
  const std::string path = filePathForMessage(named);
  const std::string text = textOf(cause, path, cleanPath(folder));
  switch (cause) {
    case Cause::NameTooLong:
      throw FileNameTooLongError(text, text);
    case Cause::FileNotWritable:
      throw FilePlaceError(text, text);
    case Cause::FolderMissing:
    case Cause::ReadOnly:
    case Cause::FolderNotWritable:
      throw FilePlaceError(fileWriteErrorText(path) + "\r" + text, text);
    case Cause::Disk:
      break;
  }
  if (step == WriteStep::MakeFile) throw FileCreateError(fileWriteErrorText(path) + "\r" + text, text);
  throw FileWriteError(fileWriteErrorText(path) + "\r" + text, text);
}

std::string causeClause(std::string sentence) {
  if (!sentence.empty() && sentence.back() == '.') sentence.pop_back();
  if (!sentence.empty() && sentence.front() >= 'A' && sentence.front() <= 'Z') sentence.front() += 'a' - 'A';
  return sentence;
}

std::string folderForMessage(const std::string& folder) { return cleanPath(folder); }

std::string folderOfFileForMessage(const std::string& path) { return folderForMessage(extractFilePath(path)); }

void throwDisplacedFileKept(const std::string& named, const std::string& keptAt) {
  const std::string path = filePathForMessage(named);
  const std::string kept = filePathForMessage(keptAt);
  const std::string cause = displacedFileKeptText(path, kept);
  throw DisplacedFileKeptError(fileWriteErrorText(path) + "\r" + cause, cause, kept);
}

}  // namespace kvelbor::platform
