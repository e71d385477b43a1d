#include "platform/io/file_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/io/holding_child.h"
#include "platform/io/other_user.h"
#include "platform/io/permissions_hold.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using namespace std::chrono_literals;
using testing::PermissionsHold;
using testing::TempFolder;

TEST(FileLock, OneHolderAtATimeAndTheNextOnceItIsLetGo) {
  TempFolder t;
  const std::string path = t / ".lock";
  {
    const FileLock first(path);
    ASSERT_TRUE(first.held());
    // Another holder in this process waits like one in another process, and
    // gives up when its patience ends.
    const FileLock second(path, 50ms);
    EXPECT_FALSE(second.held());
  }
  const FileLock third(path, 0ms);
  EXPECT_TRUE(third.held());
}

// A holder that has to wait hears of it while it waits, and takes the lock
// as soon as it is let go.
TEST(FileLock, AWaitingHolderIsToldWhileItWaits) {
  TempFolder t;
  const std::string path = t / ".lock";
  std::optional<FileLock> first(std::in_place, path);
  ASSERT_TRUE(first->held());
  int calls = 0;
  const FileLock second(path, 1h, [&] {
    ++calls;
    first.reset();
  });
  EXPECT_TRUE(second.held());
  EXPECT_EQ(calls, 1);

  int more = 0;
  const FileLock third(t / ".other", 1h, [&] { ++more; });
  EXPECT_TRUE(third.held());
  EXPECT_EQ(more, 0);  // nobody held it: no wait
}

// A program that died holding the lock (killed, say) leaves the lock file but
// no lock.
TEST(FileLock, TheLockOfAProgramThatDiedDoesNotBlock) {
  TempFolder t;
  const std::string path = t / ".lock";
  testing::HoldingChild child([&] { return FileLock(path); });
  ASSERT_TRUE(child.held());
  EXPECT_FALSE(FileLock(path, 20ms).held());

  child.kill();
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_TRUE(FileLock(path, 0ms).held());
}

// A new lock file can be opened by every user of the folder, whatever the
// umask of the program that made it: it holds no data.
TEST(FileLock, ANewLockFileIsOpenToEveryone) {
  TempFolder t;
  const mode_t previous = ::umask(077);
  {
    const FileLock lock(t / ".lock");
    EXPECT_TRUE(lock.held());
  }
  ::umask(previous);
  struct stat st {};
  ASSERT_EQ(::stat((t / ".lock").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, mode_t{0666});
}

// A lock file this user may only read (another user's, made before) is
// locked through a descriptor open for reading: it excludes other holders
// as any lock does.
TEST(FileLock, ALockFileThatMayOnlyBeReadIsLockedAllTheSame) {
  TempFolder t;
  const std::string path = t / ".lock";
  TempFolder::write(path, "");
  ::chmod(path.c_str(), 0444);
  const PermissionsHold permissions;
  if (const std::string why = permissions.whyNot(); !why.empty()) GTEST_SKIP() << why;
  const FileLock first(path, 0ms);
  ASSERT_TRUE(first.held());
  EXPECT_EQ(first.unusable(), std::nullopt);
  const FileLock second(path, 20ms);
  EXPECT_FALSE(second.held());
  EXPECT_EQ(second.unusable(), std::nullopt);  // usable, only held by another
  testing::HoldingChild child([&] { return FileLock(path, 20ms); });
  EXPECT_FALSE(child.held());
}

// A lock file that cannot be opened at all holds nothing, is not waited
// for, and says why as a failed write of it would.
TEST(FileLock, ALockFileThatCannotBeOpenedSaysWhyAndIsNotWaitedFor) {
  TempFolder t;
  const PermissionsHold permissions;
  if (const std::string why = permissions.whyNot(); !why.empty()) GTEST_SKIP() << why;
  TempFolder::write(t / "unreadable", "");
  ::chmod((t / "unreadable").c_str(), 0);
  std::filesystem::create_directory(t / "folder");
  std::filesystem::create_directory(t / "locked");
  ::chmod((t / "locked").c_str(), 0555);
  std::filesystem::create_symlink(t / "unreadable", t / "link");
  const struct {
    std::string path;
    std::string cause;
  } cases[] = {
      {t / "unreadable", "Do souboru „" + t / "unreadable" + "“ nelze zapisovat."},
      {t / "folder", "Do souboru „" + t / "folder" + "“ nelze zapisovat."},
      {t / "link", "Do souboru „" + t / "link" + "“ nelze zapisovat."},
      {t / "missing/.lock", "Složka „" + t / "missing" + "“ neexistuje."},
      {t / "locked/.lock", "Do složky „" + t / "locked" + "“ nelze zapisovat."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    int waits = 0;
    const FileLock lock(c.path, 1h, [&] { ++waits; });
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(lock.unusable(), c.cause);
  }
  ::chmod((t / "locked").c_str(), 0700);
}

// A lock file right in the root folder, which this user may not write,
// names that folder as "/".
TEST(FileLock, ALockFileInTheRootFolderNamesItAsTheRoot) {
  constexpr const char* kWritable = "<the root folder may be written here>";
  const auto tryLock = [kWritable](const std::string&) -> std::string {
    if (::access("/", W_OK) == 0) return kWritable;
    const FileLock lock("/.kvelbor-lock-test", 1h, {});
    return lock.unusable().value_or("<usable>");
  };
  // The administrator may write it: another user tries.
  const std::optional<std::string> cause = ::geteuid() == 0 ? testing::asAnotherUser("/", tryLock) : tryLock("");
  if (cause == kWritable) GTEST_SKIP() << kWritable;
  EXPECT_EQ(cause, "Do složky „/“ nelze zapisovat.");
}

}  // namespace
}  // namespace kvelbor::platform
