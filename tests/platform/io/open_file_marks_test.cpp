#include "platform/io/open_file_marks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <optional>
#include <string>

#include "platform/io/holding_child.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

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
    EXPECT_TRUE(second.otherHolders(marks, other));
    EXPECT_FALSE(first->otherHolders(marks, other));
    second = OpenFileMark(marks, other);
    ASSERT_TRUE(second.held());
    EXPECT_TRUE(first->otherHolders(marks, document));
    EXPECT_TRUE(second.otherHolders(marks, other));
    // The question leaves each holder its mark.
    EXPECT_TRUE(first->held());
    EXPECT_TRUE(second.otherHolders(marks, other));

    first.reset();
    EXPECT_FALSE(second.otherHolders(marks, other));
    EXPECT_TRUE(OpenFileMark().otherHolders(marks, document));
    second = OpenFileMark();
    EXPECT_FALSE(std::filesystem::exists(marks));
    EXPECT_FALSE(OpenFileMark().otherHolders(marks, document));
  }
  // Another file is another mark, and nothing goes beside the document.
  TempFolder::write(t / "jiný.ucet", "data");
  const OpenFileMark one(marks, document);
  EXPECT_FALSE(OpenFileMark().otherHolders(marks, t / "jiný.ucet"));
  EXPECT_EQ(t.entries(), (std::set<std::string>{"firma.ucet", "jiný.ucet", "marks", "odkaz.ucet", "složka", "sub"}));
}

// A holder that is killed leaves no mark that counts; the lock file it left
// goes at the next look.
TEST_F(OpenFileMarks, TheMarkOfAKilledHolderIsGone) {
  testing::HoldingChild child([&] { return OpenFileMark(marks, document); });
  ASSERT_TRUE(child.held());
  EXPECT_TRUE(OpenFileMark().otherHolders(marks, document));

  child.kill();
  EXPECT_EQ(t.entries(marks).size(), 1u);
  EXPECT_FALSE(OpenFileMark().otherHolders(marks, document));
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
  EXPECT_FALSE(mark.otherHolders(nowhere, document));
  EXPECT_FALSE(std::filesystem::exists(t / "chybí"));
}

TEST(OpenFileMarkFolder, TheRuntimeFolderWhenThereIsOneElseTheProgramFolder) {
  const struct {
    std::optional<std::string> runtime;
    std::string folder;
  } cases[] = {{"/run/user/1000", "/run/user/1000/kvelbor/"},
               {"/run/user/1000/", "/run/user/1000/kvelbor/"},
               {std::nullopt, "/opt/kvelbor/.otevřené/"},
               {"", "/opt/kvelbor/.otevřené/"},
               {"relativní", "/opt/kvelbor/.otevřené/"}};
  for (const auto& c : cases) {
    const EnvironmentLookup env = [&](const std::string& name) -> std::optional<std::string> {
      return name == "XDG_RUNTIME_DIR" ? c.runtime : std::nullopt;
    };
    EXPECT_EQ(openFileMarkFolder("/opt/kvelbor/", env), c.folder) << c.runtime.value_or("<unset>");
  }
}

}  // namespace
}  // namespace kvelbor::platform
