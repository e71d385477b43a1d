#include "platform/io/safe_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/io/child_result.h"
#include "platform/io/failing_calls.h"
#include "platform/io/paths.h"
#include "platform/io/permissions_hold.h"
#include "platform/io/temp_file.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using testing::PermissionsHold;
using testing::TempFolder;

mode_t permissionBits(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Fixes the umask for one test so that the expected modes are known.
class UmaskGuard {
 public:
  explicit UmaskGuard(mode_t mask) : previous_(::umask(mask)) {}
  ~UmaskGuard() { ::umask(previous_); }

 private:
  mode_t previous_;
};

TEST(SafeFile, WritesNewAndExistingFilesWithTheRightPermissions) {
  UmaskGuard umask(022);
  TempFolder folder;
  enum class Mode { Default, Private, Exact };
  struct Case {
    const char* name;
    const char* before;  // nullptr: no file yet
    mode_t beforeMode;
    Mode mode;
    mode_t expectedMode;  // with Mode::Exact also the mode asked for
    std::string content;
  };
  const std::string binary("P\xF8" "ehled\0\r\n", 10);
  const Case cases[] = {
      {"new.ini", nullptr, 0, Mode::Default, 0644, binary},
      {"new-private.ini", nullptr, 0, Mode::Private, 0600, binary},
      {"kept.ini", "old", 0640, Mode::Default, 0640, binary},
      {"kept-private.ini", "old", 0604, Mode::Private, 0604, binary},
      {"emptied.ini", "old content", 0644, Mode::Default, 0644, ""},
      // An exact mode holds for a new file (not reduced by the umask) and
      // for one it replaces, wider or narrower.
      {"exact-new.ini", nullptr, 0, Mode::Exact, 0664, binary},
      {"exact-narrowed.ini", "old", 0644, Mode::Exact, 0600, binary},
      {"exact-widened.ini", "old", 0600, Mode::Exact, 0666, binary},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder / c.name;
    if (c.before != nullptr) {
      TempFolder::write(path, c.before);
      ::chmod(path.c_str(), c.beforeMode);
    }
    if (c.mode == Mode::Private)
      writeFileReplacing(path, c.content, 0600);
    else if (c.mode == Mode::Exact)
      writeFileReplacingWithMode(path, c.content, c.expectedMode);
    else
      writeFileReplacing(path, c.content);
    EXPECT_EQ(TempFolder::read(path), c.content);
    EXPECT_EQ(permissionBits(path), c.expectedMode);
    EXPECT_EQ(filePermissions(path), c.expectedMode);
  }
  EXPECT_EQ(filePermissions(folder / "missing.ini"), std::nullopt);
  std::set<std::string> expected;
  for (const Case& c : cases) expected.insert(c.name);
  EXPECT_EQ(folder.entries(), expected);  // no temporary file left over
}

TEST(SafeFile, WritesBesideTheFileALinkPointsTo) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "real");
  TempFolder::write(folder / "real/data.ucet", "old");
  std::filesystem::create_symlink("real/data.ucet", folder / "link.ucet");
  std::filesystem::create_symlink(folder / "real/missing.ucet", folder / "dangling.ucet");

  writeFileReplacing(folder / "link.ucet", "new");
  writeFileReplacing(folder / "dangling.ucet", "created");

  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.ucet"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "dangling.ucet"));
  EXPECT_EQ(TempFolder::read(folder / "real/data.ucet"), "new");
  EXPECT_EQ(TempFolder::read(folder / "real/missing.ucet"), "created");
  EXPECT_EQ(folder.entries(folder / "real"), (std::set<std::string>{"data.ucet", "missing.ucet"}));
}

// A new content staged for a file goes in only over the file the writer
// looked at there (or only where it found none): where another file took
// the name meanwhile, was written in place, or went, or one came where there
// was none, nothing is replaced, the file there stays as it is (one the
// swap displaced goes back at once) and the writer hears of it. Nothing is
// left beside the file.
TEST(SafeFile, ACommitOverReplacesOnlyTheFileLookedAt) {
  const struct {
    const char* what;
    bool fileBefore;
    std::function<void(const std::string& file, const std::string& other)> meanwhile;
    bool goesIn;
    std::optional<std::string> left;
  } cases[] = {
      {"the file looked at", true, {}, true, "nové"},
      {"another file renamed onto the name", true,
       [](const std::string& file, const std::string& other) { std::filesystem::rename(other, file); }, false,
       "jiná kniha"},
      {"the file written in place", true,
       [](const std::string& file, const std::string&) { TempFolder::write(file, "změněno jinde"); }, false,
       "změněno jinde"},
      {"the file removed", true,
       [](const std::string& file, const std::string&) { std::filesystem::remove(file); }, false, std::nullopt},
      {"no file, and none came", false, {}, true, "nové"},
      {"no file, but one came", false,
       [](const std::string& file, const std::string& other) { std::filesystem::rename(other, file); }, false,
       "jiná kniha"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder t;
    const std::string file = t / "kniha.ucet";
    const std::string other = t / "jiná.ucet";
    if (c.fileBefore) TempFolder::write(file, "původní");
    TempFolder::write(other, "jiná kniha");
    const std::optional<FileIdentity> lookedAt = entryIdentity(file);
    {
      StagedFile staged(file, "nové");
      if (c.meanwhile) c.meanwhile(file, other);
      EXPECT_EQ(staged.commitOver(lookedAt), c.goesIn);
    }
    EXPECT_EQ(std::filesystem::exists(file), c.left.has_value());
    if (c.left) {
      EXPECT_EQ(TempFolder::read(file), *c.left);
    }
    for (const std::string& name : t.entries()) EXPECT_TRUE(name == "kniha.ucet" || name == "jiná.ucet") << name;
  }
}

// Another book renamed onto the name between the writer's look and its swap
// is displaced by the swap and waits beside the name until the writer has
// looked at it. Another process cleaning the folder meanwhile (its own write
// there removes what killed writers left) leaves it: the book goes back
// whole, or, where it cannot (the swap back fails, or a third file took the
// name meanwhile), stays in the folder under the name the writer's error
// gives. The writer removes nothing of it when it ends. So for a new file
// made without a name and for one made under a temporary name (as where the
// file system has no nameless files).
TEST(SafeFile, ABookTheSwapDisplacedIsNeverCleanedAwayAndStaysWhereItCannotGoBack) {
  enum class Back { Goes, SwapFails, NameTaken };
  const struct {
    const char* what;
    Back back;
    const char* atName;  // what the name holds afterwards
  } cases[] = {
      {"the book goes back", Back::Goes, "jiná kniha"},
      {"the swap back fails", Back::SwapFails, "nové"},
      {"a third file took the name", Back::NameTaken, "třetí"},
  };
  for (const bool nameless : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (nameless ? ", a nameless new file" : ", a named new file"));
      TempFolder t;
      const std::string file = t / "kniha.ucet";
      TempFolder::write(file, "původní");
      TempFolder::write(t / "jiná.ucet", "jiná kniha");
      const std::string result = testing::inChildProcess([&] {
        if (!nameless) {
          if (const std::string why = testing::noNamelessFiles(); !why.empty()) return "skip: " + why;
        }
        const std::optional<FileIdentity> lookedAt = entryIdentity(file);
        StagedFile staged(file, "nové");
        std::filesystem::rename(t / "jiná.ucet", file);
        std::string trouble;
        staged.setSwapPause([&] {
          trouble = testing::inChildProcess([&] {
            TempFile(t.path(), "druhá.ucet", 0600, t / "druhá.ucet");
            return std::string();
          });
          if (c.back == Back::SwapFails) trouble += testing::failPuttingInPlace(EIO);
          if (c.back == Back::NameTaken) writeFileReplacing(file, "třetí");
        });
        std::string outcome;
        try {
          outcome = staged.commitOver(lookedAt) ? "in" : "out";
        } catch (const DisplacedFileKeptError& error) {
          outcome = error.what();
        }
        return trouble.empty() ? outcome : "trouble: " + trouble;
      });
      if (result.starts_with("skip: ")) GTEST_SKIP() << result;
      EXPECT_EQ(TempFolder::read(file), c.atName);
      std::set<std::string> left = t.entries();
      left.erase("kniha.ucet");
      if (c.back == Back::Goes) {
        EXPECT_EQ(result, "out");
        EXPECT_TRUE(left.empty());
        continue;
      }
      ASSERT_EQ(left.size(), 1u);
      const std::string kept = t / *left.begin();
      EXPECT_EQ(TempFolder::read(kept), "jiná kniha");
      EXPECT_EQ(result, "Soubor „" + file + "“ nelze zapsat.\rSoubor, který na místo „" + file +
                            "“ mezitím uložilo jiné okno programu nebo jiný program, nelze vrátit zpět. Je uložen "
                            "jako „" + kept + "“.");
    }
  }
}

// Where files can only be renamed plainly, as on some network file systems
// (no rename that refuses to replace or swaps, no second name for a file, no
// file without a name), a write that expects no file still puts its new
// file in, and one that expects a file still replaces it.
TEST(SafeFile, AFileSystemWithOnlyPlainRenamesStillTakesNewAndReplacedFiles) {
  TempFolder t;
  const std::string fresh = t / "nová.ucet";
  const std::string existing = t / "stará.ucet";
  TempFolder::write(existing, "předtím");
  const std::string result = testing::inChildProcess([&] {
    if (const std::string why = testing::onlyPlainRenames(); !why.empty()) return "skip: " + why;
    StagedFile first(fresh, "nová");
    const bool freshIn = first.commitOver(std::nullopt);
    StagedFile second(existing, "nová");
    const bool existingIn = second.commitOver(entryIdentity(existing));
    return std::string(freshIn ? "in" : "out") + ", " + (existingIn ? "in" : "out");
  });
  if (result.starts_with("skip: ")) GTEST_SKIP() << result;
  EXPECT_EQ(result, "in, in");
  EXPECT_EQ(TempFolder::read(fresh), "nová");
  EXPECT_EQ(TempFolder::read(existing), "nová");
  EXPECT_EQ(t.entries(), (std::set<std::string>{"nová.ucet", "stará.ucet"}));
}

// Each target that cannot be made says why: the folder does not exist (also
// where a file stands in the path), the folder or the file there may not be
// written; a path that names no file names the path. The message names the
// file and the cause, or only the cause where it names the file. Nothing is
// written.
TEST(SafeFile, ReportsTargetsThatCannotBeCreated) {
  TempFolder folder;
  const PermissionsHold permissions;
  if (const std::string why = permissions.whyNot(); !why.empty()) GTEST_SKIP() << why;
  std::filesystem::create_directory(folder / "folder.ini");
  TempFolder::write(folder / "folder.ini/inside", "x");
  TempFolder::write(folder / "plain.ini", "plain");
  std::filesystem::create_directory(folder / "locked");
  TempFolder::write(folder / "locked/file.ini", "old");
  ::chmod((folder / "locked/file.ini").c_str(), 0444);
  ::chmod((folder / "locked").c_str(), 0555);
  std::filesystem::create_directory(folder / "open");
  TempFolder::write(folder / "open/file.ini", "old");
  ::chmod((folder / "open/file.ini").c_str(), 0444);
  const auto named = [](const std::string& path, const std::string& cause) {
    return "Soubor „" + path + "“ nelze zapsat.\r" + cause;
  };
  const struct {
    std::string path;
    std::string message;
    bool place;  // a FilePlaceError, else a plain FileCreateError
  } cases[] = {
      {folder / "no such folder/file.ini",
       named(folder / "no such folder/file.ini", folderMissingText(folder / "no such folder")), true},
      {folder / "no/such/folder/file.ini",
       named(folder / "no/such/folder/file.ini", folderMissingText(folder / "no/such/folder")), true},
      {folder / "plain.ini/file.ini", named(folder / "plain.ini/file.ini", folderMissingText(folder / "plain.ini")),
       true},
      {folder / "folder.ini", fileNotWritableText(folder / "folder.ini"), true},  // a folder where the file should be
      {folder / "locked/file.ini", fileNotWritableText(folder / "locked/file.ini"), true},
      {folder / "locked/new.ini", named(folder / "locked/new.ini", folderNotWritableText(folder / "locked")), true},
      {folder / "open/file.ini", fileNotWritableText(folder / "open/file.ini"), true},
      {folder.path(), "Soubor „" + folder.path() + "“ nelze vytvořit.", false},  // no file name at all
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      writeFileReplacing(c.path, "new");
      ADD_FAILURE() << "no error";
    } catch (const FileCreateError& e) {
      EXPECT_EQ(e.what(), c.message);
      EXPECT_EQ(dynamic_cast<const FilePlaceError*>(&e) != nullptr, c.place);
    }
  }
  EXPECT_EQ(TempFolder::read(folder / "folder.ini/inside"), "x");
  EXPECT_EQ(TempFolder::read(folder / "plain.ini"), "plain");
  EXPECT_EQ(TempFolder::read(folder / "locked/file.ini"), "old");
  EXPECT_EQ(TempFolder::read(folder / "open/file.ini"), "old");
  EXPECT_EQ(folder.entries(folder / "folder.ini"), std::set<std::string>{"inside"});
  EXPECT_EQ(folder.entries(folder / "locked"), std::set<std::string>{"file.ini"});
  EXPECT_EQ(folder.entries(folder / "open"), std::set<std::string>{"file.ini"});
  EXPECT_EQ(folder.entries(), (std::set<std::string>{"folder.ini", "locked", "open", "plain.ini"}));
  ::chmod((folder / "locked").c_str(), 0700);
}

// The limit, with its signal ignored as the application ignores it when it
// starts.
void limitFileSize(rlim_t bytes) {
  ignoreFileSizeSignal();
  struct rlimit limit {};
  limit.rlim_cur = limit.rlim_max = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// 0 when the write fails as a write error naming the file and the disk in
// Czech.
int writeFailureKind(const std::string& path, const std::string& bytes) {
  try {
    writeFileReplacing(path, bytes);
    return 1;
  } catch (const FileCreateError&) {
    return 2;
  } catch (const FileWriteError& e) {
    const std::string folder = path.substr(0, path.rfind('/'));
    return e.what() == "Soubor „" + path + "“ nelze zapsat.\rZkontrolujte, zda je na disku se složkou „" + folder +
                           "“ volné místo."
               ? 0
               : 3;
  }
}

// A write that fails half way (here: the file size limit is hit) must not end
// the program, must leave the previous file as it was and take its temporary
// file away again. The limit is set in a child process so that it cannot
// touch the other tests.
TEST(SafeFileDeathTest, AFailedWriteKeepsThePreviousFile) {
  TempFolder folder;
  const std::string path = folder / "data.ucet";
  TempFolder::write(path, "previous");
  EXPECT_EXIT(
      {
        limitFileSize(100);
        ::_exit(writeFailureKind(path, std::string(1000, 'x')));
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(TempFolder::read(path), "previous");
  EXPECT_EQ(folder.entries(), std::set<std::string>{"data.ucet"});
}

// A write killed midway (here by the file size limit's signal, as the
// system starts a program) leaves nothing beside the previous file. What
// an earlier run or another writer of this kind left under a temporary name
// is removed by the next write into that folder, unless a running writer
// still holds it (locked); nothing else of that folder is touched.
TEST(SafeFileDeathTest, AKilledWriteLeavesNothingOnceTheNextWriteIsDone) {
  TempFolder folder;
  const std::string path = folder / "firma.ucet";
  TempFolder::write(path, "previous");
  EXPECT_EXIT(
      {
        ::signal(SIGXFSZ, SIG_DFL);
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = 65536;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        writeFileReplacing(path, std::string(1 << 20, 'x'));
        ::_exit(0);
      },
      ::testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(folder.entries(), std::set<std::string>{"firma.ucet"});
  EXPECT_EQ(TempFolder::read(path), "previous");

  const std::set<std::string> others{
      "a.tmp", ".firma.ucet.tmp", ".firma.ucet.0123ABCD.tmp", ".firma.ucet.0123abc.tmp", "firma.ucet.0123abcd.tmp",
      ".firma.ucet.0123abcd.tmp.ucet"};
  for (const std::string& name : others) TempFolder::write(folder / name, "not ours");
  std::filesystem::create_directory(folder / ".složka.0123abcd.tmp");
  std::filesystem::create_symlink(path, folder / ".odkaz.0123abcd.tmp");
  TempFolder::write(folder / ".firma.ucet.89abcdef.tmp", std::string(4096, 'x'));  // left by a killed writer
  TempFolder::write(folder / ".Nastavení.ini.00c0ffee.tmp", "held");
  const int held = ::open((folder / ".Nastavení.ini.00c0ffee.tmp").c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  writeFileReplacing(folder / "Nastavení.ini", "[Šířka]\r\n");
  ::close(held);

  std::set<std::string> expected = others;
  expected.insert({"firma.ucet", "Nastavení.ini", ".složka.0123abcd.tmp", ".odkaz.0123abcd.tmp",
                   ".Nastavení.ini.00c0ffee.tmp"});
  EXPECT_EQ(folder.entries(), expected);
}

// Every name the file system takes (255 bytes here, Czech letters of two
// bytes each) is written, new or over an existing file, in one file or
// with others; a longer one is reported as too long, not as a write that
// failed, and nothing of it is left.
TEST(SafeFile, EveryNameTheFileSystemTakesIsWrittenAndALongerOneIsReported) {
  TempFolder folder;
  const auto nameOf = [](std::size_t bytes) {
    std::string name(bytes % 2 == 0 ? "a" : "");
    while (name.size() + 5 < bytes) name += "ř";
    return name + ".ucet";
  };
  for (const std::size_t bytes : {242u, 250u, 255u}) {
    SCOPED_TRACE(bytes);
    const std::string path = folder / nameOf(bytes);
    ASSERT_EQ(extractFileName(path).size(), bytes);
    writeFileReplacing(path, "first");
    writeFileReplacing(path, "second");
    EXPECT_EQ(TempFolder::read(path), "second");
    std::filesystem::remove(path);
  }
  const std::string tooLong = folder / nameOf(256);
  try {
    writeFileReplacing(tooLong, "x");
    ADD_FAILURE() << "no error";
  } catch (const FileNameTooLongError& e) {
    EXPECT_EQ(e.what(), "Soubor „" + tooLong + "“ nelze vytvořit, jeho název je příliš dlouhý.");
  }
  EXPECT_TRUE(folder.entries().empty());
}

TEST(SafeFile, ReadsChecksAndDeletesFiles) {
  TempFolder folder;
  const std::string bytes("a\0b\xFF\r\n", 6);
  TempFolder::write(folder / "file", bytes);
  std::filesystem::create_directory(folder / "dir");

  std::string read = "stale";
  EXPECT_TRUE(readFileBytes(folder / "file", read));
  EXPECT_EQ(read, bytes);
  EXPECT_FALSE(readFileBytes(folder / "missing", read));
  EXPECT_EQ(read, "");
  EXPECT_FALSE(readFileBytes(folder / "dir", read));
  // A pipe is no file: reading it neither waits for a writer nor succeeds.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  EXPECT_FALSE(readFileBytes(folder / "pipe", read));
  EXPECT_FALSE(ReadableFile(folder / "pipe").isOpen());

  // A file's identity stays while nothing writes to it.
  const std::optional<FileIdentity> identity = fileIdentity(folder / "file");
  ASSERT_TRUE(identity.has_value());
  EXPECT_EQ(identity->size, bytes.size());
  EXPECT_EQ(ReadableFile(folder / "file").identity(), identity);
  EXPECT_FALSE(fileIdentity(folder / "missing").has_value());
  EXPECT_FALSE(fileIdentity(folder / "dir").has_value());

  EXPECT_TRUE(fileExists(folder / "file"));
  EXPECT_FALSE(fileExists(folder / "missing"));
  EXPECT_FALSE(fileExists(folder / "dir"));

  EXPECT_TRUE(deleteFileIfExists(folder / "file"));
  EXPECT_FALSE(fileExists(folder / "file"));
  EXPECT_TRUE(deleteFileIfExists(folder / "missing"));
  EXPECT_FALSE(deleteFileIfExists(folder / "dir"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "dir"));
}

}  // namespace
}  // namespace kvelbor::platform
