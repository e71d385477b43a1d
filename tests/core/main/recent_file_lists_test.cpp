/*
 * Tests the recent-file lists kept in two files: "Zkrácená cesta.dat" holds the short names and
 * "Celá cesta.dat" the full paths. recentFileListBytes turns a list into Windows-1250 lines ending
 * in CRLF, and recentFileListsOf parses both contents back into lists with bothThere and linedUp
 * flags. replaceSharedFiles writes both files or neither, and loadRecentFileLists reads them from
 * a folder. showRecentFilesInMenu puts the lists into the posledni menu items.
 */
#include "main/recent_file_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "built_commands.h"
#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::TempFolder;

TEST(RecentFileLists, FilesHoldOneCleanLinePerEntry) {
  const std::string bytes = recentFileListBytes(StringList({"/data/účty.ucet", "/data/a\r\nb\t.ucet"}));
  // Both characters of "účty" outside ASCII become one byte each. The CR, LF and tab inside the
  // second entry are dropped, leaving a single line "ab.ucet".
  EXPECT_EQ(bytes, "/data/\xFA\xE8ty.ucet\r\n/data/ab.ucet\r\n");
  // Reading the encoded bytes back gives the original UTF-8 names, and the stripped entry stays as
  // written.
  const RecentFileLists lists = recentFileListsOf(recentFileListBytes(StringList({"účty.ucet", "ab.ucet"})), bytes);
  EXPECT_EQ(lists.fullPaths.items(), (std::vector<std::string>{"/data/účty.ucet", "/data/ab.ucet"}));
  EXPECT_EQ(lists.shortNames.items(), (std::vector<std::string>{"účty.ucet", "ab.ucet"}));
  EXPECT_TRUE(lists.bothThere);
  EXPECT_TRUE(lists.linedUp);
}

// The lists read lined up by the full paths: a short name that is not the
// name part of its full path takes it, and an entry without a full path
// goes. Lists a writer killed between the two files left (new short names,
// old full paths) read as the full paths say.
TEST(RecentFileLists, ListsReadLinedUpByTheFullPaths) {
  using Lines = std::vector<std::string>;
  // A nullopt SharedFileContent in the table stands for a file that does not exist.
  const auto bytes = [](const Lines& lines) { return SharedFileContent(recentFileListBytes(StringList(lines))); };
  const struct {
    const char* name;
    SharedFileContent shortNames;
    SharedFileContent fullPaths;
    Lines names;
    Lines paths;
    bool linedUp;
  } cases[] = {
      {"lined up", bytes({"a.ucet", "b.ucet"}), bytes({"/x/a.ucet", "/y/b.ucet"}), {"a.ucet", "b.ucet"},
       {"/x/a.ucet", "/y/b.ucet"}, true},
      {"killed after the short names, a file moved to the front", bytes({"n.ucet", "f1.ucet", "f2.ucet"}),
       bytes({"/d/f1.ucet", "/d/f2.ucet", "/d/n.ucet"}), {"f1.ucet", "f2.ucet", "n.ucet"},
       {"/d/f1.ucet", "/d/f2.ucet", "/d/n.ucet"}, false},
      {"killed after the short names, a file added", bytes({"f1.ucet", "n.ucet"}), bytes({"/d/f1.ucet"}),
       {"f1.ucet"}, {"/d/f1.ucet"}, false},
      {"a short name missing", bytes({"a.ucet"}), bytes({"/x/a.ucet", "/y/b.ucet"}), {"a.ucet", "b.ucet"},
       {"/x/a.ucet", "/y/b.ucet"}, false},
      {"an empty full path", bytes({"a.ucet", "b.ucet", "c.ucet"}), bytes({"/x/a.ucet", "", "/z/c.ucet"}),
       {"a.ucet", "c.ucet"}, {"/x/a.ucet", "/z/c.ucet"}, false},
      {"no short-name file", std::nullopt, bytes({"/x/a.ucet"}), {"a.ucet"}, {"/x/a.ucet"}, false},
      {"no full-path file", bytes({"a.ucet"}), std::nullopt, {}, {}, false},
      {"no files", std::nullopt, std::nullopt, {}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RecentFileLists lists = recentFileListsOf(c.shortNames, c.fullPaths);
    EXPECT_EQ(lists.shortNames.items(), c.names);
    EXPECT_EQ(lists.fullPaths.items(), c.paths);
    EXPECT_EQ(lists.linedUp, c.linedUp);
    EXPECT_EQ(lists.bothThere, c.shortNames && c.fullPaths);
  }
}

// The two files line up: when one of them cannot be written, neither is.
TEST(RecentFileLists, AFileThatCannotBeWrittenLeavesBothAsTheyWere) {
  TempFolder folder;
  TempFolder::write(folder / "Zkrácená cesta.dat", "old.ucet\r\n");
  // A folder with the full-path file's name makes writing that file fail.
  std::filesystem::create_directory(folder / "Celá cesta.dat");
  const auto lists = [](const std::vector<SharedFileContent>&) {
    return std::optional(std::vector<std::string>{recentFileListBytes(StringList({"new.ucet"})),
                                                  recentFileListBytes(StringList({"/data/new.ucet"}))});
  };
  EXPECT_THROW(replaceSharedFiles({folder / "Zkrácená cesta.dat", folder / "Celá cesta.dat"}, lists), FileWriteError);
  EXPECT_EQ(TempFolder::read(folder / "Zkrácená cesta.dat"), "old.ucet\r\n");
  // Neither the short-name file is changed nor any other entry left behind in the folder.
  EXPECT_EQ(folder.entries(), (std::set<std::string>{"Zkrácená cesta.dat", "Celá cesta.dat"}));
}

TEST(RecentFileLists, LoadingKeepsTheTenEntriesTheMenuShowsAndEmptiesWithoutAFile) {
  TempFolder folder;
  std::string names;
  std::string paths;
  // Twelve entries on disk. Loading keeps the first ten, so item 9 is the tenth entry.
  for (int n = 1; n <= 12; ++n) {
    names += std::to_string(n) + ".ucet\r\n";
    paths += "/d/" + std::to_string(n) + ".ucet\r\n";
  }
  TempFolder::write(folder / "Zkrácená cesta.dat", names);
  TempFolder::write(folder / "Celá cesta.dat", paths);
  RecentFileLists lists = loadRecentFileLists(folder.path());
  ASSERT_EQ(lists.fullPaths.count(), 10);
  EXPECT_EQ(lists.fullPaths.item(9), "/d/10.ucet");
  EXPECT_EQ(lists.shortNames.item(9), "10.ucet");
  EXPECT_TRUE(lists.linedUp);

  // A folder that does not exist gives empty lists and no exception.
  lists = loadRecentFileLists(folder / "missing/");
  EXPECT_TRUE(lists.shortNames.empty());
  EXPECT_TRUE(lists.fullPaths.empty());
}

TEST(RecentFileLists, MenuShowsNamesAndPathsAndEnablesTheItemsWithAPath) {
  kvelbor::testing::BuiltCommands built;
  auto& items = built.c.posledni;
  // Item 3 is disabled beforehand, to show that items past the lists are left as they were.
  items[3]->setEnabled(false);
  showRecentFilesInMenu(built.c, StringList({"a.ucet", "b.ucet", "c.ucet"}), StringList({"/x/a.ucet", ""}));
  EXPECT_EQ(items[0]->caption(), "a.ucet");
  EXPECT_EQ(items[0]->hint(), "/x/a.ucet");
  EXPECT_TRUE(items[0]->enabled());
  EXPECT_EQ(items[1]->caption(), "b.ucet");
  // An empty path gives an empty hint.
  EXPECT_EQ(items[1]->hint(), "");
  EXPECT_EQ(items[2]->caption(), "c.ucet");
  // Items beyond the lists keep what they show.
  EXPECT_EQ(items[3]->caption(), "Poslední soubor 4");
  EXPECT_FALSE(items[3]->enabled());
}

}  // namespace
}  // namespace kvelbor
