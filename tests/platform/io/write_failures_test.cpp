// Writes that fail for real causes, at every step: each names its cause,
// and leaves the previous file as it was.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/child_result.h"
#include "platform/io/file_errors.h"
#include "platform/io/other_user.h"
#include "platform/io/permissions_hold.h"
#include "platform/io/safe_file.h"
#include "platform/io/shared_files.h"
#include "platform/io/small_disk.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using testing::inChildProcess;
using testing::PermissionsHold;
using testing::TempFolder;

// The failures, each made real in a child process of its own: the target
// "firma.ucet" in the folder "f" of a disk of its own.
class WriteFailures : public ::testing::Test {
 protected:
  TempFolder folder;
  const std::string disk = folder / "disk";
  const std::string place = disk + "/f";
  const std::string target = place + "/firma.ucet";

  void SetUp() override { ASSERT_EQ(::mkdir(disk.c_str(), 0700), 0); }

  // The message of what `write` raised, "written" when it raised nothing.
  static std::string messageOf(const std::function<void()>& write) {
    try {
      write();
    } catch (const FileWriteError& e) {
      return e.what();
    }
    return "written";
  }
  std::string full(const std::string& cause) const { return "Soubor „" + target + "“ nelze zapsat.\r" + cause; }

  // Makes the place (with a previous file when asked) on a small disk of
  // the child's own; the reason when that cannot be done.
  std::string smallDisk(bool previous) const {
    if (std::string why = testing::mountSmallDisk(disk, 1 << 20); !why.empty()) return why;
    std::filesystem::create_directory(place);
    if (previous) TempFolder::write(target, "previous");
    return {};
  }
};

// The disk's own causes: read-only (a new file and one written over), full.
TEST_F(WriteFailures, ADiskThatIsReadOnlyOrFullSaysSo) {
  if (const std::string why = testing::smallDiskUnavailable(disk); !why.empty())
    GTEST_SKIP() << "no file system of its own for a process here: " << why;
  const std::string readOnly = "Disk se složkou „" + place + "“ je jen pro čtení.";
  const struct {
    const char* name;
    bool previous;
    bool full;
    std::string message;
  } cases[] = {
      {"read-only, a new file", false, false, full(readOnly)},
      // Not the text of a file that may not be written: the disk is the cause.
      {"read-only, over a file", true, false, full(readOnly)},
      {"full", true, true, full(diskSpaceText(place))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string result = inChildProcess([&]() -> std::string {
      if (std::string why = smallDisk(c.previous); !why.empty()) return why;
      if (c.full) {
        if (std::string why = testing::fillDisk(disk); !why.empty()) return why;
      } else if (std::string why = testing::remountReadOnly(disk); !why.empty()) {
        return why;
      }
      std::string message = messageOf([&] { writeFileReplacing(target, std::string(100000, 'n')); });
      if (c.previous && TempFolder::read(target) != "previous") message += " <previous file lost>";
      return message;
    });
    EXPECT_EQ(result, c.message);
  }
}

// The final rename meets a cause that came after the file was written: the
// folder removed, its write permission taken away. Neither is the disk's.
// Each also for a set of shared files, which go in by a swap.
TEST_F(WriteFailures, TheFinalRenameNamesItsCause) {
  const PermissionsHold permissions;
  if (const std::string why = permissions.whyNot(); !why.empty()) GTEST_SKIP() << why;
  const struct {
    const char* name;
    std::function<void()> afterWrite;  // between the written file and the rename
    std::string message;
  } cases[] = {
      {"the folder removed",
       [&] {
         std::filesystem::remove(target);
         ::rmdir(place.c_str());
       },
       full(folderMissingText(place))},
      {"the folder's write permission taken", [&] { ::chmod(place.c_str(), 0555); },
       full(folderNotWritableText(place))},
  };
  for (const auto& c : cases) {
    for (const bool shared : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (shared ? ", shared files" : ", one file"));
      std::filesystem::create_directory(place);
      TempFolder::write(target, "previous");
      const std::string message = messageOf([&] {
        if (shared) {
          SharedFilesPauses pauses;
          pauses.beforeReplace = c.afterWrite;
          replaceSharedFiles({target}, [](const auto&) { return std::optional(std::vector<std::string>{"new"}); },
                             pauses);
        } else {
          StagedFile staged(target, "new");
          c.afterWrite();
          staged.commit();
        }
      });
      EXPECT_EQ(message, c.message);
      if (std::filesystem::exists(target)) {
        EXPECT_EQ(TempFolder::read(target), "previous");
      }
      ::chmod(place.c_str(), 0700);
      std::filesystem::remove_all(place);
    }
  }
}

// Another user's file in a folder where only owners may replace files (the
// sticky bit, as in /tmp), writable for everyone: the write gets as far as
// the rename, which the system refuses. The file may not be written over;
// the disk is not the cause.
TEST_F(WriteFailures, AnotherUsersFileInAStickyFolderIsNotTheDisks) {
  std::filesystem::create_directory(place);
  ::chmod(place.c_str(), 01777);
  TempFolder::write(target, "previous");
  ::chmod(target.c_str(), 0666);
  if (::geteuid() != 0 || ::chown(target.c_str(), testing::kFileOwner, testing::kFileOwner) != 0)
    GTEST_SKIP() << "only the administrator can make a file of another user";
  for (const bool shared : {false, true}) {
    SCOPED_TRACE(shared ? "shared files" : "one file");
    const std::optional<std::string> result = testing::asAnotherUser(place + "/", [&](const std::string& reached) {
      const std::string path = reached + "firma.ucet";
      const std::string message = messageOf([&] {
        if (shared)
          replaceSharedFiles({path}, [](const auto&) { return std::optional(std::vector<std::string>{"new"}); });
        else
          writeFileReplacing(path, "new");
      });
      return message == fileNotWritableText(path) ? std::string("named") : message;
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, "named");
    EXPECT_EQ(TempFolder::read(target), "previous");
  }
}

}  // namespace
}  // namespace kvelbor::platform
