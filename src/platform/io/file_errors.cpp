#include "platform/io/file_errors.h"

#include <cerrno>

namespace kvelbor::platform {

std::optional<std::string> folderFailureText(int error, const std::string& folder) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return folderMissingText(folder);
    case EACCES:
    case EPERM:
    case EROFS:
      return folderNotWritableText(folder);
    default:
      return std::nullopt;
  }
}

std::string writeFailureText(int error, const std::string& folder) {
  return folderFailureText(error, folder).value_or(diskSpaceText(folder));
}

std::string folderForMessage(const std::string& folder) {
  if (folder.empty()) return ".";
  const std::size_t end = folder.find_last_not_of('/');
  return end == std::string::npos ? std::string("/") : folder.substr(0, end + 1);
}

}  // namespace kvelbor::platform
