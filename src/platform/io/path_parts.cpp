/*
 * Splits a path into folder part and file name at the index just past its last slash.
 */
#include "platform/io/path_parts.h"

namespace kvelbor::platform {

namespace {

std::size_t nameStart(const std::string& path) {
  const auto slash = path.rfind('/');
  // No slash gives 0: the whole path is the name and the folder part is empty.
  return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

std::string extractFileName(const std::string& path) { return path.substr(nameStart(path)); }

std::string extractFilePath(const std::string& path) { return path.substr(0, nameStart(path)); }

}  // namespace kvelbor::platform
