#include "platform/io/file_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/io/holding_child.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using namespace std::chrono_literals;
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

TEST(FileLock, AFolderWithoutRoomForTheLockFileHoldsNothingAndDoesNotWait) {
  TempFolder t;
  const FileLock lock(t / "missing/.lock");
  EXPECT_FALSE(lock.held());
}

}  // namespace
}  // namespace kvelbor::platform
