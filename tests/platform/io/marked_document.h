#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/io/other_user.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform::testing {

// A document in a test's folder, and the folder where its marks and turns
// go where the document's own place cannot hold them.
class MarkedDocument : public ::testing::Test {
 protected:
  TempFolder t;
  std::string marks = t / "marks/";
  std::string document = t / "firma.ucet";
  void SetUp() override { TempFolder::write(document, "data"); }
  // A document in a folder that may be passed through but not read (to be
  // called within a PermissionsHold).
  std::string closedFolderDocument() {
    std::filesystem::create_directory(t / "zavřená");
    TempFolder::write(t / "zavřená/firma.ucet", "data");
    ::chmod((t / "zavřená").c_str(), 0311);
    return t / "zavřená/firma.ucet";
  }
  // What a HoldingChild runs as the user kWriter: `take` gets the document
  // and a fallback folder of that user's own, both reached through the test's
  // folder.
  template <typename Take>
  auto asWriter(Take take) {
    return [this, take] {
      const int fd = ::open(t.path().c_str(), O_RDONLY | O_DIRECTORY);
      if (fd < 0 || ::setgroups(0, nullptr) != 0 || ::setresgid(kWriter, kWriter, kWriter) != 0 ||
          ::setresuid(kWriter, kWriter, kWriter) != 0)
        ::_exit(2);
      const std::string folder = "/proc/self/fd/" + std::to_string(fd) + "/";
      return take(folder + "firma.ucet", folder + "jejich značky/");
    };
  }
};

inline bool neverWait(std::chrono::milliseconds) { return false; }

}  // namespace kvelbor::platform::testing
