#include "platform/io/shared_files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "permissions_hold.h"
#include "platform/io/child_result.h"
#include "platform/io/failing_calls.h"
#include "platform/errors.h"
#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using testing::TempFolder;

// A merge that appends this writer's line to what each file held ("" for no
// file), and remembers what it was given.
struct AppendingMerge {
  std::string line;
  std::vector<std::vector<SharedFileContent>> calls;

  std::optional<std::vector<std::string>> operator()(const std::vector<SharedFileContent>& read) {
    calls.push_back(read);
    std::vector<std::string> merged;
    for (const SharedFileContent& content : read) merged.push_back(content.value_or("") + line);
    return merged;
  }
  SharedFilesMerge asMerge() {
    return [this](const std::vector<SharedFileContent>& read) { return (*this)(read); };
  }
};

TEST(SharedFiles, WritesWhatItMergedAndLeavesAFileWhoseContentStays) {
  TempFolder t;
  TempFolder::write(t / "a.ini", "a\n");
  AppendingMerge mine{"mine\n", {}};
  replaceSharedFiles({t / "a.ini", t / "new.ini"}, mine.asMerge());
  EXPECT_EQ(TempFolder::read(t / "a.ini"), "a\nmine\n");
  EXPECT_EQ(TempFolder::read(t / "new.ini"), "mine\n");
  ASSERT_EQ(mine.calls.size(), 1u);
  EXPECT_EQ(mine.calls[0], (std::vector<SharedFileContent>{"a\n", std::nullopt}));

  // The same content again, or none: the files are not touched.
  const std::optional<FileIdentity> before = fileIdentity(t / "a.ini");
  replaceSharedFiles({t / "a.ini"}, [](const std::vector<SharedFileContent>& read) {
    return std::optional(std::vector<std::string>{*read[0]});
  });
  replaceSharedFiles({t / "a.ini"}, [](const std::vector<SharedFileContent>&) {
    return std::optional<std::vector<std::string>>();
  });
  EXPECT_EQ(fileIdentity(t / "a.ini"), before);
  EXPECT_EQ(t.entries(), (std::set<std::string>{"a.ini", "new.ini"}));
}

// A writer that stalls after its merge, or right before its files go in,
// while another program replaces one of them: the stalled writer reads and
// merges again, and both writes are there.
TEST(SharedFiles, AWriterThatStalledMergesWhatAnotherWroteMeanwhile) {
  for (const bool beforeReplace : {false, true}) {
    SCOPED_TRACE(beforeReplace ? "stalled right before the replace" : "stalled after the merge");
    TempFolder t;
    const std::string first = t / "first.ini";
    const std::string second = t / "second.ini";
    TempFolder::write(first, "1\n");
    TempFolder::write(second, "2\n");
    AppendingMerge stalled{"stalled\n", {}};
    bool otherWrote = false;
    const auto otherWrites = [&] {
      if (std::exchange(otherWrote, true)) return;
      AppendingMerge other{"other\n", {}};
      replaceSharedFiles({second}, other.asMerge());
    };
    SharedFilesPauses pauses;
    (beforeReplace ? pauses.beforeReplace : pauses.afterMerge) = otherWrites;
    replaceSharedFiles({first, second}, stalled.asMerge(), pauses);

    EXPECT_EQ(TempFolder::read(first), "1\nstalled\n");
    EXPECT_EQ(TempFolder::read(second), "2\nother\nstalled\n");
    ASSERT_EQ(stalled.calls.size(), 2u);
    EXPECT_EQ(stalled.calls[1], (std::vector<SharedFileContent>{"1\n", "2\nother\n"}));
    EXPECT_EQ(t.entries(), (std::set<std::string>{"first.ini", "second.ini"}));
  }
}

// A writer whose first file went in, when another writer replaces that file
// (building on it) and the second before the first writer gets to it: the
// first writer puts back nothing it did not displace itself, whether its
// first file replaced one or was new, and merges again what is there.
TEST(SharedFiles, APutBackLeavesAFileAnotherWriterPutInSince) {
  for (const bool firstThere : {true, false}) {
    SCOPED_TRACE(firstThere ? "the first file replaced one" : "the first file was new");
    TempFolder t;
    const std::string first = t / "first.ini";
    const std::string second = t / "second.ini";
    if (firstThere) TempFolder::write(first, "1\n");
    TempFolder::write(second, "2\n");
    AppendingMerge stalled{"stalled\n", {}};
    SharedFilesPauses pauses;
    pauses.afterFileIn = [&](std::size_t index) {
      if (index != 0 || stalled.calls.size() != 1) return;
      AppendingMerge other{"other\n", {}};
      replaceSharedFiles({first, second}, other.asMerge());
    };
    replaceSharedFiles({first, second}, stalled.asMerge(), pauses);

    const std::string before = firstThere ? "1\n" : "";
    EXPECT_EQ(TempFolder::read(first), before + "stalled\nother\nstalled\n");
    EXPECT_EQ(TempFolder::read(second), "2\nother\nstalled\n");
    EXPECT_EQ(t.entries(), (std::set<std::string>{"first.ini", "second.ini"}));
  }
}

// Sets or clears the flag that makes a file unchangeable, even for root;
// false where the file system or the user cannot.
bool setImmutable(const std::string& path, bool on) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

// Files that go in together: when the second cannot be replaced, the first,
// already in place, is put back, and the writer hears of it.
TEST(SharedFiles, WhenTheSecondFileCannotBeReplacedTheFirstIsPutBack) {
  TempFolder t;
  const std::string first = t / "first.dat";
  const std::string second = t / "second.dat";
  TempFolder::write(first, "old 1\n");
  TempFolder::write(second, "old 2\n");
  if (!setImmutable(second, true)) GTEST_SKIP() << "files cannot be made unchangeable here";
  setImmutable(second, false);

  AppendingMerge mine{"new\n", {}};
  SharedFilesPauses pauses;
  pauses.beforeReplace = [&] { setImmutable(second, true); };
  EXPECT_THROW(replaceSharedFiles({first, second}, mine.asMerge(), pauses), FileWriteError);
  setImmutable(second, false);
  EXPECT_EQ(TempFolder::read(first), "old 1\n");
  EXPECT_EQ(TempFolder::read(second), "old 2\n");
  EXPECT_EQ(t.entries(), (std::set<std::string>{"first.dat", "second.dat"}));
}

// Where files can only be renamed plainly, as on some network shares (no
// rename that refuses to replace or swaps, no second name for a file, no file
// without a name), the settings file and both recent-file lists are created
// where there are none and replaced where they are, as a book is, new or
// replaced. Nothing else is left in the folder.
TEST(SharedFiles, AFileSystemWithOnlyPlainRenamesTakesNewAndReplacedFiles) {
  TempFolder t;
  const std::vector<std::string> files = {t / "Nastavení.ini", t / "Zkrácená cesta.dat", t / "Celá cesta.dat"};
  const std::string book = t / "kniha.ucet";
  const std::string result = testing::inChildProcess([&] {
    if (const std::string why = testing::onlyPlainRenames(); !why.empty()) return "skip: " + why;
    AppendingMerge first{"1\n", {}};
    replaceSharedFiles(files, first.asMerge());
    AppendingMerge second{"2\n", {}};
    replaceSharedFiles(files, second.asMerge());
    const bool bookNew = StagedFile(book, "nová").commitOver(std::nullopt);
    const bool bookReplaced = StagedFile(book, "druhá").commitOver(entryIdentity(book));
    return std::string(bookNew && bookReplaced ? "written" : "a book stayed out");
  });
  if (result.starts_with("skip: ")) GTEST_SKIP() << result;
  EXPECT_EQ(result, "written");
  for (const std::string& file : files) EXPECT_EQ(TempFolder::read(file), "1\n2\n") << file;
  EXPECT_EQ(TempFolder::read(book), "druhá");
  EXPECT_EQ(t.entries(), (std::set<std::string>{"Nastavení.ini", "Zkrácená cesta.dat", "Celá cesta.dat", "kniha.ucet"}));
}

// What cannot be read cannot be merged: the file is left as it is.
TEST(SharedFiles, AFileThatCannotBeReadIsNotReplaced) {
  testing::PermissionsHold hold;
  if (const std::string why = hold.whyNot(); !why.empty()) GTEST_SKIP() << why;
  TempFolder t;
  TempFolder::write(t / "a.ini", "secret\n");
  ::chmod((t / "a.ini").c_str(), 0200);
  AppendingMerge mine{"mine\n", {}};
  EXPECT_THROW(replaceSharedFiles({t / "a.ini"}, mine.asMerge()), FileWriteError);
  EXPECT_TRUE(mine.calls.empty());
  ::chmod((t / "a.ini").c_str(), 0600);
  EXPECT_EQ(TempFolder::read(t / "a.ini"), "secret\n");
}

}  // namespace
}  // namespace kvelbor::platform
