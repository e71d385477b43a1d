#pragma once

#include <string>

namespace kvelbor::platform {

// The two parts of a path, split at its last "/": text only, no look at the
// file system.

// "/a/b.c/name.tar.gz" → "name.tar.gz".
std::string extractFileName(const std::string& path);
// "/a/b.c/name.tar.gz" → "/a/b.c/" ("" when there is no folder part).
std::string extractFilePath(const std::string& path);

}  // namespace kvelbor::platform
