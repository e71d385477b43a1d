#pragma once

#include <filesystem>
#include <string>

#include "platform/io/temp_folder.h"

namespace kvelbor::platform::testing {

// Folders "docs", "real", "deep/inner" and "deep/real", and "odkaz", a
// symbolic link to "deep/inner"; `real` is the path of the whole without
// links.
struct LinkedFolders {
  TempFolder folder;
  std::string real;
  LinkedFolders() {
    for (const char* made : {"deep/inner", "deep/real", "docs", "real"})
      std::filesystem::create_directories(folder / made);
    std::filesystem::create_directory_symlink("deep/inner", folder / "odkaz");
    real = std::filesystem::canonical(folder.path()).string();
  }
};

}  // namespace kvelbor::platform::testing
