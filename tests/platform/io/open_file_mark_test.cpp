#include "platform/io/open_file_mark.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/io/file_write_turn.h"
#include "platform/io/holding_child.h"
#include "platform/io/marked_document.h"
#include "platform/io/other_user.h"
#include "platform/io/permissions_hold.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using testing::PermissionsHold;
using testing::TempFolder;
using OpenFileMarks = testing::MarkedDocument;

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

// Where neither the file's own place nor the fallback folder can hold a
// mark or a turn, nothing marks the file, nobody is seen, and the mark and
// the turn say why, each place with the cause its first failing step met:
// the program folder that the marks folder was to be made in, or what stands
// where that folder should be. Nothing is made anywhere. A mark on the
// file's folder needs no fallback folder at all.
TEST_F(OpenFileMarks, AMarkOrTurnWithNoPlaceSaysWhy) {
  EXPECT_TRUE(OpenFileMark(t / "chybí/marks/", document).held());
  PermissionsHold hold;
  if (const std::string why = hold.whyNot(); !why.empty()) GTEST_SKIP() << why;
  const std::string hidden = closedFolderDocument();
  // A file this user may write but not read, to take a turn on.
  TempFolder::write(t / "nečitelný.ucet", "data");
  ::chmod((t / "nečitelný.ucet").c_str(), 0200);
  std::filesystem::create_directory(t / "program");
  ::chmod((t / "program").c_str(), 0555);
  std::filesystem::create_directory(t / "cizí");
  ::chmod((t / "cizí").c_str(), 0555);
  TempFolder::write(t / "soubor", "");
  const struct {
    std::string fallback;
    std::string why;
  } cases[] = {
      {t / "program/.otevřené/", "do složky „" + (t / "program") + "“ nelze zapisovat"},
      {t / "soubor/", "na místě složky „" + (t / "soubor") + "“ je soubor"},
      {t / "cizí/", "do složky „" + (t / "cizí") + "“ nelze zapisovat"},
      {t / "chybí/marks/", "složka „" + (t / "chybí") + "“ neexistuje"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fallback);
    OpenFileMark mark(c.fallback, hidden);
    EXPECT_FALSE(mark.held());
    EXPECT_EQ(mark.whyNotHeld(), "složku „" + (t / "zavřená") + "“ nelze číst a " + c.why);
    EXPECT_FALSE(mark.lookForOtherHolders(c.fallback, hidden));
    EXPECT_EQ(writeTurnUnavailable(c.fallback, t / "nečitelný.ucet"),
              "soubor „" + (t / "nečitelný.ucet") + "“ nelze číst a " + c.why);
    EXPECT_EQ(writeTurnUnavailable(c.fallback, hidden), "");
  }
  EXPECT_EQ(t.entries(), (std::set<std::string>{"cizí", "firma.ucet", "nečitelný.ucet", "program", "soubor",
                                                "zavřená"}));
  EXPECT_TRUE(t.entries(t / "program").empty());
  EXPECT_TRUE(t.entries(t / "cizí").empty());
}

// Another user, whose runtime folder is missing, with a document in a folder
// that user may pass through but not read, and a program folder that user
// may not write: the mark names that the program folder may not be written.
TEST_F(OpenFileMarks, AnotherUserWithoutAMarksFolderIsToldWhy) {
  std::filesystem::create_directory(t / "sdílená");
  TempFolder::write(t / "sdílená/firma.ucet", "data");
  ::chmod((t / "sdílená/firma.ucet").c_str(), 0666);
  ::chmod((t / "sdílená").c_str(), 0711);
  std::filesystem::create_directory(t / "program");
  ::chmod((t / "program").c_str(), 0755);
  ::chmod(t.path().c_str(), 0711);
  const std::optional<std::string> why = testing::asAnotherUser(t.path(), [](const std::string& folder) {
    const EnvironmentLookup noRuntime = [](const std::string&) { return std::optional<std::string>(); };
    const std::string why =
        OpenFileMark(openFileMarkFolder(folder + "program/", noRuntime), folder + "sdílená/firma.ucet").whyNotHeld();
    // The folder as this user reaches it is named "<složka>/".
    std::string named = why;
    for (std::size_t at; (at = named.find(folder)) != std::string::npos;) named.replace(at, folder.size(), "<složka>/");
    return named;
  });
  if (!why) GTEST_SKIP() << "only the administrator can become another user";
  std::string named = *why;
  // Where that user could resolve the folder's real path, it is named by it.
  for (std::size_t at; (at = named.find(t.path())) != std::string::npos;) named.replace(at, t.path().size(), "<složka>/");
  EXPECT_EQ(named, "složku „<složka>/sdílená“ nelze číst a do složky „<složka>/program“ nelze zapisovat");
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

// Another user's window, with a runtime folder of its own, sees this user's
// mark on a shared document in a shared folder.
TEST_F(OpenFileMarks, MarksHoldAcrossUsers) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can become another user";
  ::chmod(t.path().c_str(), 0777);
  ::chmod(document.c_str(), 0666);
  const OpenFileMark mine(marks, document);
  testing::HoldingChild theirs(asWriter([](const std::string& file, const std::string& fallback) {
    OpenFileMark mark(fallback, file);
    // Held only where it sees this user's mark.
    return mark.lookForOtherHolders(fallback, file) ? std::move(mark) : OpenFileMark();
  }));
  EXPECT_TRUE(theirs.held()) << "the other user did not see this user's mark";
  EXPECT_TRUE(OpenFileMark().lookForOtherHolders(marks, document));
}

}  // namespace
}  // namespace kvelbor::platform
