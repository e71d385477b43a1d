#include "main/recent_file_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "built_commands.h"
#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::TempFolder;

TEST(RecentFileLists, FilesHoldOneCleanLinePerEntry) {
  TempFolder folder;
  const std::string path = folder / "Celá cesta.dat";
  const std::string bytes = recentFileListBytes(StringList({"/data/účty.ucet", "/data/a\r\nb\t.ucet", ""}));
  EXPECT_EQ(bytes, "/data/\xFA\xE8ty.ucet\r\n/data/ab.ucet\r\n\r\n");
  TempFolder::write(path, bytes);

  StringList list({"old"});
  loadRecentFileList(list, path);
  EXPECT_EQ(list.items(), (std::vector<std::string>{"/data/účty.ucet", "/data/ab.ucet", ""}));
  const RecentFileLists lists = recentFileListsOf(std::nullopt, bytes);
  EXPECT_EQ(lists.fullPaths.items(), list.items());
  EXPECT_TRUE(lists.shortNames.empty());
  EXPECT_FALSE(lists.bothThere);
}

// The two files line up: when one of them cannot be written, neither is.
TEST(RecentFileLists, AFileThatCannotBeWrittenLeavesBothAsTheyWere) {
  TempFolder folder;
  TempFolder::write(folder / "Zkrácená cesta.dat", "old.ucet\r\n");
  std::filesystem::create_directory(folder / "Celá cesta.dat");
  const auto lists = [](const std::vector<SharedFileContent>&) {
    return std::optional(std::vector<std::string>{recentFileListBytes(StringList({"new.ucet"})),
                                                  recentFileListBytes(StringList({"/data/new.ucet"}))});
  };
  EXPECT_THROW(replaceSharedFiles({folder / "Zkrácená cesta.dat", folder / "Celá cesta.dat"}, lists), FileWriteError);
  EXPECT_EQ(TempFolder::read(folder / "Zkrácená cesta.dat"), "old.ucet\r\n");
  EXPECT_EQ(folder.entries(), (std::set<std::string>{"Zkrácená cesta.dat", "Celá cesta.dat"}));
}

TEST(RecentFileLists, LoadingKeepsTheTenEntriesTheMenuShowsAndEmptiesWithoutAFile) {
  TempFolder folder;
  std::string lines;
  for (int n = 1; n <= 12; ++n) lines += std::to_string(n) + ".ucet\r\n";
  TempFolder::write(folder / "list.dat", lines);
  StringList list;
  loadRecentFileList(list, folder / "list.dat");
  ASSERT_EQ(list.count(), 10);
  EXPECT_EQ(list.item(9), "10.ucet");

  loadRecentFileList(list, folder / "missing.dat");
  EXPECT_TRUE(list.empty());
}

TEST(RecentFileLists, MenuShowsNamesAndPathsAndEnablesTheItemsWithAPath) {
  kvelbor::testing::BuiltCommands built;
  auto& items = built.c.posledni;
  items[3]->setEnabled(false);
  showRecentFilesInMenu(built.c, StringList({"a.ucet", "b.ucet", "c.ucet"}), StringList({"/x/a.ucet", ""}));
  EXPECT_EQ(items[0]->caption(), "a.ucet");
  EXPECT_EQ(items[0]->hint(), "/x/a.ucet");
  EXPECT_TRUE(items[0]->enabled());
  EXPECT_EQ(items[1]->caption(), "b.ucet");
  EXPECT_EQ(items[1]->hint(), "");
  EXPECT_EQ(items[2]->caption(), "c.ucet");
  // Items beyond the lists keep what they show.
  EXPECT_EQ(items[3]->caption(), "Poslední soubor 4");
  EXPECT_FALSE(items[3]->enabled());
}

}  // namespace
}  // namespace kvelbor
