#include "platform/io/open_file_marks.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/io/holding_child.h"
#include "platform/io/permissions_hold.h"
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
};

// Every name of the file is the file: the marks of two holders meet whatever
// names they used, a holder's own mark never counts against it, and the last
// holder to let go takes the lock file with it.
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
  EXPECT_EQ(t.entries(), (std::set<std::string>{"firma.ucet", "jiný.ucet", "marks", "odkaz.ucet", "složka", "sub"}));
}

// A holder that is killed leaves no mark that counts; the lock file it left
// goes at the next look.
TEST_F(OpenFileMarks, TheMarkOfAKilledHolderIsGone) {
  testing::HoldingChild child([&] { return OpenFileMark(marks, document); });
  ASSERT_TRUE(child.held());
  EXPECT_TRUE(OpenFileMark().lookForOtherHolders(marks, document));

  child.kill();
  EXPECT_EQ(t.entries(marks).size(), 1u);
  EXPECT_FALSE(OpenFileMark().lookForOtherHolders(marks, document));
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

TEST_F(OpenFileMarks, AMarkFolderThatCannotBeMadeMarksNothingAndSeesNobody) {
  const std::string nowhere = t / "chybí/marks/";
  OpenFileMark mark(nowhere, document);
  EXPECT_FALSE(mark.held());
  EXPECT_FALSE(mark.lookForOtherHolders(nowhere, document));
  EXPECT_FALSE(std::filesystem::exists(t / "chybí"));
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
               {t / "cizí", program}};
  PermissionsHold hold;
  if (const std::string why = hold.whyNot(); !why.empty()) GTEST_SKIP() << why;
  ::chmod((t / "cizí").c_str(), 0500);
  for (const auto& c : cases) {
    const EnvironmentLookup env = [&](const std::string& name) -> std::optional<std::string> {
      return name == "XDG_RUNTIME_DIR" ? c.runtime : std::nullopt;
    };
    EXPECT_EQ(openFileMarkFolder("/opt/kvelbor/", env), c.folder) << c.runtime.value_or("<unset>");
  }
}

// One writer of a file at a time, whatever name each uses: a second one
// waits, and gets its turn once the first ends its own; a writer that stops
// waiting may not write. The file's marks, which every window with the file
// open holds, neither keep a writer waiting nor lose anything by a turn.
// Nothing of a turn is left once it ended.
TEST_F(OpenFileMarks, WritersOfOneFileTakeTurnsBesideItsMarks) {
  std::filesystem::create_symlink(document, t / "odkaz.ucet");
  const OpenFileMark mine(marks, document);
  const OpenFileMark theirs(marks, t / "odkaz.ucet");
  const auto neverWait = [](std::chrono::milliseconds) { return false; };

  std::optional<FileWriteTurn> first(std::in_place, marks, document, neverWait);
  ASSERT_TRUE(first->held());
  EXPECT_TRUE(first->mayWrite());

  const FileWriteTurn impatient(marks, t / "odkaz.ucet", neverWait);
  EXPECT_FALSE(impatient.held());
  EXPECT_FALSE(impatient.mayWrite());

  int waits = 0;
  const FileWriteTurn second(marks, t / "odkaz.ucet", [&](std::chrono::milliseconds) {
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

  EXPECT_TRUE(mine.held() && theirs.held());
  EXPECT_TRUE(OpenFileMark().lookForOtherHolders(marks, document));
}

TEST_F(OpenFileMarks, NothingOfATurnIsLeftOnceItEnded) {
  const auto neverWait = [](std::chrono::milliseconds) { return false; };
  {
    const FileWriteTurn turn(marks, document, neverWait);
    ASSERT_TRUE(turn.held());
  }
  EXPECT_FALSE(std::filesystem::exists(marks));
  {
    const OpenFileMark mark(marks, document);
    {
      const FileWriteTurn turn(marks, document, neverWait);
      ASSERT_TRUE(turn.held());
    }
    EXPECT_EQ(t.entries(marks).size(), 1u);
  }
  EXPECT_FALSE(std::filesystem::exists(marks));
}

// A writer killed during its turn lets go of it: the next writer takes the
// turn at once, and the file the killed one left goes after that writer's
// turn or with the file's last mark.
TEST_F(OpenFileMarks, TheTurnOfAKilledWriterIsGone) {
  const auto neverWait = [](std::chrono::milliseconds) { return false; };
  for (const bool nextWriter : {true, false}) {
    SCOPED_TRACE(nextWriter ? "the next writer" : "the last mark");
    std::optional<OpenFileMark> mark(std::in_place, marks, document);
    testing::HoldingChild child([&] { return FileWriteTurn(marks, document, neverWait); });
    ASSERT_TRUE(child.held());
    EXPECT_FALSE(FileWriteTurn(marks, document, neverWait).mayWrite());

    child.kill();
    EXPECT_EQ(t.entries(marks).size(), 2u);
    if (nextWriter) {
      EXPECT_TRUE(FileWriteTurn(marks, document, neverWait).held());
      EXPECT_EQ(t.entries(marks).size(), 1u);
    }
    mark.reset();
    EXPECT_FALSE(std::filesystem::exists(marks));
  }
}

// Where the mark folder cannot be made there is no turn to wait for: the
// writer goes on, as no mark is seen there either.
TEST_F(OpenFileMarks, AMarkFolderThatCannotBeMadeLetsTheWriterGoOn) {
  const FileWriteTurn turn(t / "chybí/marks/", document, [](std::chrono::milliseconds) { return false; });
  EXPECT_FALSE(turn.held());
  EXPECT_TRUE(turn.mayWrite());
  EXPECT_FALSE(std::filesystem::exists(t / "chybí"));
}

}  // namespace
}  // namespace kvelbor::platform
