/*
 * Turns an errno value and the write step that met it into one cause, then into the Czech sentence
 * for it and the exception class to raise. writeFailureText and throwWriteFailure run the path and
 * folder through the same cleaning and the same causeOf and textOf, so the text shown and the
 * cause() thrown agree.
 */
#include "platform/io/file_errors.h"

#include <cerrno>

#include "platform/io/paths.h"

namespace kvelbor::platform {

namespace {

// A file's path as a message names it: its folder part clean.
std::string filePathForMessage(const std::string& path) {
  const std::string folder = extractFilePath(path);
  // A bare name has no folder to clean and stays as given; otherwise the name follows the cleaned
  // folder after one slash, which a root "/" already ends with.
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
      // These blame the file only when opening it or putting a file in its place; at any other
      // step they count as the disk's cause.
      return step == WriteStep::OpenFile || step == WriteStep::PutInPlace ? Cause::FileNotWritable : Cause::Disk;
    case EPERM:
      // A rename over another user's file in a folder where only owners
      // may replace files (the sticky bit).
      if (step == WriteStep::PutInPlace) return Cause::FileNotWritable;
      [[fallthrough]];
    case EACCES:
      // Refused access blames the file only when opening it; at every other step it blames the
      // folder.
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
  // Cause::Disk, and any value outside the enumeration, end here.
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
      // These causes name the file, so the message is the cause alone; the folder causes below put
      // the general line first, with a carriage return between.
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
  // Only an ASCII capital is lowered; a first letter stored as several UTF-8 bytes stays as
  // written.
  if (!sentence.empty() && sentence.front() >= 'A' && sentence.front() <= 'Z') sentence.front() += 'a' - 'A';
  return sentence;
}

std::string folderForMessage(const std::string& folder) { return cleanPath(folder); }

std::string folderOfFileForMessage(const std::string& path) { return folderOfFile(path); }

void throwDisplacedFileKept(const std::string& named, const std::string& keptAt) {
  const std::string path = filePathForMessage(named);
  // Both names are cleaned alike, so the message and keptAt() name the kept file the same way.
  const std::string kept = filePathForMessage(keptAt);
  const std::string cause = "Soubor, který na místo „" + path +
                            "“ mezitím uložilo jiné okno programu nebo jiný program, nelze vrátit zpět. Je uložen "
                            "jako „" + kept + "“.";
  throw DisplacedFileKeptError(fileWriteErrorText(path) + "\r" + cause, cause, kept);
}

}  // namespace kvelbor::platform
