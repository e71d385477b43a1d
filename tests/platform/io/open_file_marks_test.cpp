#include "platform/io/open_file_marks.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/io/holding_child.h"
#include "platform/io/other_user.h"
#include "platform/io/permissions_hold.h"
#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using testing::PermissionsHold;
using testing::TempFolder;

class OpenFileMarks : public ::testing::Test {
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
};

const auto neverWait = [](std::chrono::milliseconds) { return false; };

// Every name of the file is the file: the marks of two holders meet whatever
// names they used, a holder's own mark never counts against it, and nothing
// is made for them, neither beside the file nor in the fallback folder.
TEST_F(OpenFileMarks, HoldersOfOneFileSeeEachOtherByEveryName) {
  std::filesystem::create_directory(t / "sub");
  std::filesystem::create_symlink(document, t / "odkaz.ucet");
  std::filesystem::create_directory_symlink(t.path(), t / "složka");
  for (const std::string& other :
       {document, t / "sub/../firma.ucet", t / "odkaz.ucet", t / "složka/firma.ucet", t / "./sub//../firma.ucet"}) {
    SCOPED_TRACE(other);
    std::optional<OpenFileMark> first(std::in_place, marks, document);
    ASSERT_TRUE(first->held());
    OpenFileMark second;
    EXPECT_TRUE(second.lookForOtherHolders(marks, other));
    EXPECT_FALSE(first->lookForOtherHolders(marks, other));
    second = OpenFileMark(marks, other);
    ASSERT_TRUE(second.held());
    EXPECT_TRUE(first->lookForOtherHolders(marks, document));
    EXPECT_TRUE(second.lookForOtherHolders(marks, other));
    // The question leaves each holder its mark.
    EXPECT_TRUE(first->held());
    EXPECT_TRUE(second.lookForOtherHolders(marks, other));

    first.reset();
    EXPECT_FALSE(second.lookForOtherHolders(marks, other));
    EXPECT_TRUE(OpenFileMark().lookForOtherHolders(marks, document));
    second = OpenFileMark();
    EXPECT_FALSE(std::filesystem::exists(marks));
    EXPECT_FALSE(OpenFileMark().lookForOtherHolders(marks, document));
  }
  // Another file is another mark, and nothing goes beside the document.
  TempFolder::write(t / "jiný.ucet", "data");
  const OpenFileMark one(marks, document);
  EXPECT_FALSE(OpenFileMark().lookForOtherHolders(marks, t / "jiný.ucet"));
  EXPECT_EQ(t.entries(), (std::set<std::string>{"firma.ucet", "jiný.ucet", "odkaz.ucet", "složka", "sub"}));
}

// A holder that is killed leaves no mark that counts, on the file's folder
// as in the fallback folder (used where the file's folder cannot be read);
// the lock file it left there goes at the next look.
TEST_F(OpenFileMarks, TheMarkOfAKilledHolderIsGone) {
  {
    testing::HoldingChild child([&] { return OpenFileMark(marks, document); });
    ASSERT_TRUE(child.held());
    EXPECT_TRUE(OpenFileMark().lookForOtherHolders(marks, document));
    child.kill();
    EXPECT_FALSE(OpenFileMark().lookForOtherHolders(marks, document));
    EXPECT_FALSE(std::filesystem::exists(marks));
  }
  PermissionsHold hold;
  if (const std::string why = hold.whyNot(); !why.empty()) GTEST_SKIP() << why;
  const std::string hidden = closedFolderDocument();
  testing::HoldingChild child([&] { return OpenFileMark(marks, hidden); });
  ASSERT_TRUE(child.held());
  EXPECT_TRUE(OpenFileMark().lookForOtherHolders(marks, hidden));

  child.kill();
  EXPECT_EQ(t.entries(marks).size(), 1u);
  EXPECT_FALSE(OpenFileMark().lookForOtherHolders(marks, hidden));
  EXPECT_FALSE(std::filesystem::exists(marks));
}

// A file that does not exist yet still has one name through its folder's links.
TEST_F(OpenFileMarks, AMissingFileResolvesThroughItsFolder) {
  std::filesystem::create_directory_symlink(t.path(), t / "složka");
  const std::string real = std::filesystem::canonical(t.path()).string() + "/nový.ucet";
  for (const std::string& name : {t / "nový.ucet", t / "složka/nový.ucet", t / "složka/../složka/nový.ucet"})
    EXPECT_EQ(resolvedPath(name), real) << name;
  EXPECT_EQ(resolvedPath("/chybí/složka/../nový.ucet"), "/chybí/nový.ucet");
}

// A mark on the file's folder needs no fallback folder; where the file's
// folder cannot be read and the fallback folder cannot be made either,
// nothing marks the file, nobody is seen, and the mark says why.
TEST_F(OpenFileMarks, AMarkWithNoPlaceMarksNothingAndSaysWhy) {
  const std::string nowhere = t / "chybí/marks/";
  EXPECT_TRUE(OpenFileMark(nowhere, document).held());
  PermissionsHold hold;
  if (const std::string why = hold.whyNot(); !why.empty()) GTEST_SKIP() << why;
  const std::string hidden = closedFolderDocument();
  OpenFileMark mark(nowhere, hidden);
  EXPECT_FALSE(mark.held());
  EXPECT_EQ(mark.whyNotHeld(), "složku „" + (t / "zavřená") + "“ nelze číst a složka „" + (t / "chybí/marks") +
                                   "“ neexistuje");
  EXPECT_FALSE(mark.lookForOtherHolders(nowhere, hidden));
  EXPECT_FALSE(std::filesystem::exists(t / "chybí"));
  EXPECT_EQ(writeTurnUnavailable(nowhere, hidden), "");
}

// The runtime folder when it is one this user can make files in; else, as
// after su or sudo that kept another user's, the program folder's.
TEST(OpenFileMarkFolder, TheRuntimeFolderWhenThisUserCanWriteItElseTheProgramFolder) {
  TempFolder t;
  std::filesystem::create_directory(t / "run");
  std::filesystem::create_directory(t / "cizí");
  TempFolder::write(t / "soubor", "");
  const std::string run = t / "run";
  const std::string program = "/opt/kvelbor/.otevřené/";
  const struct {
    std::optional<std::string> runtime;
    std::string folder;
  } cases[] = {{run, run + "/kvelbor/"},
               {run + "/", run + "/kvelbor/"},
               {std::nullopt, program},
               {"", program},
               {"relativní", program},
               {t / "chybí", program},
               {t / "soubor", program},
               {t / "cizí", program},
               {t / "se souborem", program},
               {t / "jiného", program},
               {t / "s cizími značkami", program}};
  // "kvelbor" there is a file.
  std::filesystem::create_directory(t / "se souborem");
  TempFolder::write(t / "se souborem/kvelbor", "");
  PermissionsHold hold;
  if (const std::string why = hold.whyNot(); !why.empty()) GTEST_SKIP() << why;
  ::chmod((t / "cizí").c_str(), 0500);
  // Another user's, which this one may write all the same (as root may), and
  // one of this user's whose marks folder is another user's.
  std::filesystem::create_directory(t / "jiného");
  std::filesystem::create_directories(t / "s cizími značkami/kvelbor");
  const bool otherUsers = ::geteuid() == 0 && ::chown((t / "jiného").c_str(), 65534, 65534) == 0 &&
                          ::chmod((t / "jiného").c_str(), 0777) == 0 &&
                          ::chown((t / "s cizími značkami/kvelbor").c_str(), 65534, 65534) == 0;
  for (const auto& c : cases) {
    const EnvironmentLookup env = [&](const std::string& name) -> std::optional<std::string> {
      return name == "XDG_RUNTIME_DIR" ? c.runtime : std::nullopt;
    };
    if (!otherUsers && c.runtime && (*c.runtime == t / "jiného" || *c.runtime == t / "s cizími značkami")) continue;
    EXPECT_EQ(openFileMarkFolder("/opt/kvelbor/", env), c.folder) << c.runtime.value_or("<unset>");
  }
}

// One writer of a file at a time, whatever name and fallback folder each
// uses: a second one waits, and gets its turn once the first ends its own; a
// writer that stops waiting may not write. The turn is on the file itself:
// nothing is made for it beside the file or in a fallback folder.
TEST_F(OpenFileMarks, WritersOfOneFileTakeTurnsOnTheFileItself) {
  std::filesystem::create_symlink(document, t / "odkaz.ucet");
  const std::string otherMarks = t / "jiné/";
  std::optional<FileWriteTurn> first(std::in_place, marks, document, neverWait);
  ASSERT_TRUE(first->held());
  EXPECT_TRUE(first->mayWrite());

  const FileWriteTurn impatient(otherMarks, t / "odkaz.ucet", neverWait);
  EXPECT_FALSE(impatient.held());
  EXPECT_FALSE(impatient.mayWrite());

  int waits = 0;
  const FileWriteTurn second(otherMarks, t / "odkaz.ucet", [&](std::chrono::milliseconds) {
    ++waits;
    first.reset();
    return true;
  });
  EXPECT_EQ(waits, 1);
  EXPECT_TRUE(second.held());
  EXPECT_TRUE(second.mayWrite());

  TempFolder::write(t / "jiný.ucet", "data");
  const FileWriteTurn other(marks, t / "jiný.ucet", neverWait);
  EXPECT_TRUE(other.held());
  EXPECT_EQ(t.entries(), (std::set<std::string>{"firma.ucet", "jiný.ucet", "odkaz.ucet"}));
}

// The turn goes on with the new file a writer puts in place: a writer that
// comes after the rename waits for the turn to end, and one that waited on
// the old file takes the new one. A file that does not exist yet has its
// turn on its folder until the file is there.
TEST_F(OpenFileMarks, TheTurnGoesOnWithTheFileTheWriterPutsInPlace) {
  for (const bool exists : {true, false}) {
    SCOPED_TRACE(exists ? "an existing file" : "a new file");
    if (!exists) std::filesystem::remove(document);
    std::optional<FileWriteTurn> writer(std::in_place, marks, document, neverWait);
    ASSERT_TRUE(writer->held());
    EXPECT_TRUE(writer->covers(document));
    EXPECT_FALSE(FileWriteTurn(t / "jiné/", document, neverWait).mayWrite());
    {
      StagedFile staged(document, "nová data");
      writer->putInPlace(staged);
    }
    EXPECT_TRUE(writer->covers(document));
    EXPECT_FALSE(FileWriteTurn(t / "jiné/", document, neverWait).mayWrite()) << "a writer came in after the rename";
    int waits = 0;
    const FileWriteTurn next(t / "jiné/", document, [&](std::chrono::milliseconds) {
      ++waits;
      writer.reset();
      return true;
    });
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(next.held());
    EXPECT_TRUE(next.covers(document));
    // Another program's file taking the name ends the turn's hold on it.
    writeFileReplacing(document, "cizí");
    EXPECT_FALSE(next.covers(document));
  }
}

// A writer killed during its turn lets go of it: the next writer takes the
// turn at once.
TEST_F(OpenFileMarks, TheTurnOfAKilledWriterIsGone) {
  testing::HoldingChild child([&] { return FileWriteTurn(marks, document, neverWait); });
  ASSERT_TRUE(child.held());
  EXPECT_FALSE(FileWriteTurn(marks, document, neverWait).mayWrite());
  child.kill();
  EXPECT_TRUE(FileWriteTurn(marks, document, neverWait).held());
}

// Where the file cannot be opened to lock it (one this user may not read),
// the writers take turns in the fallback folder, and nothing of a turn is
// left there once it ended; where that folder cannot be made either, there
// is no turn to wait for, the writer goes on, and the guard says why.
TEST_F(OpenFileMarks, AFileThatCannotBeLockedTakesItsTurnInTheFallbackFolder) {
  PermissionsHold hold;
  if (const std::string why = hold.whyNot(); !why.empty()) GTEST_SKIP() << why;
  ::chmod(document.c_str(), 0200);
  std::optional<FileWriteTurn> first(std::in_place, marks, document, neverWait);
  ASSERT_TRUE(first->held());
  EXPECT_FALSE(FileWriteTurn(marks, document, neverWait).mayWrite());
  first.reset();
  EXPECT_FALSE(std::filesystem::exists(marks));
  EXPECT_TRUE(FileWriteTurn(marks, document, neverWait).held());
  EXPECT_FALSE(std::filesystem::exists(marks));
  EXPECT_EQ(writeTurnUnavailable(marks, document), "");

  const std::string nowhere = t / "chybí/marks/";
  const FileWriteTurn turn(nowhere, document, neverWait);
  EXPECT_FALSE(turn.held());
  EXPECT_TRUE(turn.mayWrite());
  EXPECT_FALSE(std::filesystem::exists(t / "chybí"));
  EXPECT_EQ(writeTurnUnavailable(nowhere, document),
            "soubor „" + document + "“ nelze číst a do složky „" + (t / "chybí/marks") + "“ nelze zapisovat");
}

// Another user's window, with a runtime folder of its own, sees this user's
// mark and holds the turn of a shared document in a shared folder against
// this user, and the other way round.
TEST_F(OpenFileMarks, MarksAndTurnsHoldAcrossUsers) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can become another user";
  ::chmod(t.path().c_str(), 0777);
  ::chmod(document.c_str(), 0666);
  const auto asWriter = [&](auto take) {
    return [&, take] {
      const int fd = ::open(t.path().c_str(), O_RDONLY | O_DIRECTORY);
      if (fd < 0 || ::setgroups(0, nullptr) != 0 || ::setresgid(testing::kWriter, testing::kWriter, testing::kWriter) != 0 ||
          ::setresuid(testing::kWriter, testing::kWriter, testing::kWriter) != 0)
        ::_exit(2);
      const std::string folder = "/proc/self/fd/" + std::to_string(fd) + "/";
      return take(folder + "firma.ucet", folder + "jejich značky/");
    };
  };
  {
    const OpenFileMark mine(marks, document);
    testing::HoldingChild theirs(asWriter([](const std::string& file, const std::string& fallback) {
      OpenFileMark mark(fallback, file);
      // Held only where it sees this user's mark.
      return mark.lookForOtherHolders(fallback, file) ? std::move(mark) : OpenFileMark();
    }));
    EXPECT_TRUE(theirs.held()) << "the other user did not see this user's mark";
    EXPECT_TRUE(OpenFileMark().lookForOtherHolders(marks, document));
  }
  testing::HoldingChild theirs(asWriter([](const std::string& file, const std::string& fallback) {
    return FileWriteTurn(fallback, file, neverWait);
  }));
  ASSERT_TRUE(theirs.held());
  EXPECT_FALSE(FileWriteTurn(marks, document, neverWait).mayWrite());
  theirs.kill();
  EXPECT_TRUE(FileWriteTurn(marks, document, neverWait).held());
  EXPECT_EQ(t.entries(), (std::set<std::string>{"firma.ucet"}));
}

}  // namespace
}  // namespace kvelbor::platform
