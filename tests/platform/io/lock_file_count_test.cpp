#include "platform/io/lock_file_count.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <set>
#include <string>
#include <vector>

#include "permissions_hold.h"
#include "platform/errors.h"
#include "platform/io/child_result.h"
#include "platform/io/file_lock.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using testing::TempFolder;

// The lock file after `raises` raises of its count from an empty one.
std::string lockFileRaised(const TempFolder& t, int raises) {
  const std::string lock = t / ".lock";
  TempFolder::write(lock, "");
  for (int n = 0; n < raises; ++n) LockFileCount(lock).raise();
  return lock;
}

// The count in the lock file: an empty lock file (as one made before the
// count) and no lock file count 0, each raise gives a mark of its own, and
// the lock holds as before, also while its holder raises the count.
TEST(LockFileCount, TheLockFileCountsWhatItsHoldersRaiseAndStaysALock) {
  TempFolder t;
  const std::string lock = t / ".lock";
  EXPECT_EQ(lockFileMark(lock), "");
  const FileLock holder(lock, std::chrono::milliseconds(0));
  ASSERT_TRUE(holder.held());
  EXPECT_EQ(TempFolder::read(lock), "");
  EXPECT_EQ(lockFileMark(lock), "");

  const std::string first = LockFileCount(lock).raise();
  EXPECT_TRUE(first.starts_with("1 ")) << first;
  EXPECT_EQ(lockFileMark(lock), first);
  const std::string second = LockFileCount(lock).raise();
  EXPECT_TRUE(second.starts_with("2 ")) << second;
  EXPECT_EQ(lockFileMark(lock), second);
  const std::string third = LockFileCount(lock).raise();
  EXPECT_TRUE(third.starts_with("3 ")) << third;
  EXPECT_EQ(lockFileMark(lock), third);
  EXPECT_FALSE(FileLock(lock, std::chrono::milliseconds(20)).held()) << "the lock let go";
  // A lock file made anew by hand counts from 0 again, yet with a mark no
  // program that saw the old ones knows.
  TempFolder::write(lock, "");
  const std::string again = LockFileCount(lock).raise();
  EXPECT_TRUE(again.starts_with("1 ")) << again;
  EXPECT_NE(again, first);
}

// A lock file that may only be read keeps its count and says why, as soon
// as it is opened to be raised; so does none at all.
TEST(LockFileCount, ALockFileThatCannotBeWrittenKeepsItsCount) {
  testing::PermissionsHold hold;
  if (const std::string why = hold.whyNot(); !why.empty()) GTEST_SKIP() << why;
  TempFolder t;
  const std::string lock = lockFileRaised(t, 3);
  const std::string mark = lockFileMark(lock);
  ASSERT_TRUE(mark.starts_with("3 ")) << mark;
  ::chmod(lock.c_str(), 0444);
  try {
    LockFileCount count(lock);
    ADD_FAILURE() << "opened";
  } catch (const FileWriteError& error) {
    EXPECT_EQ(error.cause(), "Do souboru „" + lock + "“ nelze zapisovat.");
  }
  EXPECT_EQ(lockFileMark(lock), mark);
  EXPECT_THROW(LockFileCount(t / "none.lock"), FileWriteError);
  EXPECT_EQ(t.entries(), std::set<std::string>{".lock"});
}

// The places where the lock file `after` a raise differs from the one
// `before` it, in order.
std::vector<std::size_t> changedPlaces(const std::string& before, const std::string& after) {
  std::vector<std::size_t> changed;
  for (std::size_t at = 0; at < after.size(); ++at)
    if (at >= before.size() || before[at] != after[at]) changed.push_back(at);
  return changed;
}

// The lock file between `before` and `after`, a raise written in part: the
// first (or last) `count` bytes that the raise changes are written, the
// others not yet. Bytes that only the old file has (a file the raise makes
// shorter) stay, as the raise's last step would cut them.
std::string writtenInPart(const std::string& before, const std::string& after, std::size_t count, bool first) {
  const std::vector<std::size_t> changed = changedPlaces(before, after);
  std::string state = before;
  for (std::size_t n = 0; n < count; ++n) {
    const std::size_t at = first ? changed[n] : changed[changed.size() - 1 - n];
    if (at >= state.size()) state.resize(at + 1, '\0');
    state[at] = after[at];
  }
  return state;
}

// A window looks at the count, without the lock, while another holds the
// lock and has written only part of its raise (one stopped at that point,
// or killed there): the look sees the mark from before the raise, or the
// one after, never another, whichever bytes went in first. A raise that
// comes later counts on from the mark seen.
TEST(LockFileCount, ALookNeverSeesARaiseWrittenInPart) {
  for (int raisesBefore : {0, 1, 2, 3}) {
    SCOPED_TRACE(std::to_string(raisesBefore) + " raises before");
    TempFolder t;
    const std::string lock = lockFileRaised(t, raisesBefore);
    const std::string before = TempFolder::read(lock);
    const std::string markBefore = lockFileMark(lock);
    // What the raise writes, taken from a raise of a copy.
    const std::string copy = t / "copy.lock";
    TempFolder::write(copy, before);
    const std::string markAfter = LockFileCount(copy).raise();
    const std::string after = TempFolder::read(copy);
    ASSERT_NE(markAfter, markBefore);

    const FileLock holder(lock, std::chrono::milliseconds(0));
    ASSERT_TRUE(holder.held());
    const std::size_t changed = changedPlaces(before, after).size();
    ASSERT_GT(changed, 0u);
    for (const bool first : {true, false}) {
      for (std::size_t count = 1; count <= changed; ++count) {
        TempFolder::write(lock, writtenInPart(before, after, count, first));
        const std::string seen = lockFileMark(lock);
        EXPECT_TRUE(seen == markBefore || seen == markAfter)
            << (first ? "first " : "last ") << count << " of " << changed << " bytes written: " << seen;
      }
    }
    TempFolder::write(lock, writtenInPart(before, after, changed / 2, true));
    const std::string raised = LockFileCount(lock).raise();
    EXPECT_TRUE(raised.starts_with(std::to_string(raisesBefore + 1) + " ")) << raised;
    EXPECT_NE(raised, markAfter);
    EXPECT_EQ(lockFileMark(lock), raised);
  }
}

// A raise that the disk takes only in part (here a limit of the file size
// for the process, at every size the raise passes through) fails with the
// disk's cause and leaves the lock file as it was, byte for byte: what it
// wrote of the new mark goes again, and the file its old size.
TEST(LockFileCount, ARaiseThatFailsMidwayLeavesTheFileAsItWas) {
  for (int raisesBefore : {0, 1, 2, 3}) {
    SCOPED_TRACE(std::to_string(raisesBefore) + " raises before");
    TempFolder t;
    const std::string lock = lockFileRaised(t, raisesBefore);
    const std::string before = TempFolder::read(lock);
    const std::string disk = "Zkontrolujte, zda je na disku se složkou „" + t.path().substr(0, t.path().size() - 1) +
                             "“ volné místo.";
    const std::string outcome = testing::inChildProcess([&]() -> std::string {
      std::signal(SIGXFSZ, SIG_IGN);
      std::string failed;
      for (rlim_t limit = 0; limit <= 2 * kLockFileMarkBytes; ++limit) {
        rlimit size{};
        ::getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = limit;
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0) return "<setrlimit>";
        try {
          LockFileCount(lock).raise();
          // The limit did not reach the raise: the file goes back for the next.
          size.rlim_cur = size.rlim_max;
          ::setrlimit(RLIMIT_FSIZE, &size);
          TempFolder::write(lock, before);
        } catch (const FileWriteError& error) {
          if (error.cause() != disk) return "cause at " + std::to_string(limit) + ": " + error.cause();
          if (TempFolder::read(lock) != before) failed += " " + std::to_string(limit);
        }
      }
      return failed.empty() ? "as it was" : "changed at the limits" + failed;
    });
    EXPECT_EQ(outcome, "as it was");
    EXPECT_EQ(TempFolder::read(lock), before);
  }
}

}  // namespace
}  // namespace kvelbor::platform
