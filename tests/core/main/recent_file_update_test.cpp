#include "main/recent_file_update.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kvelbor {
namespace {

using platform::StringList;

std::vector<std::string> tenFiles() {
  std::vector<std::string> paths;
  for (int n = 0; n < 10; ++n) paths.push_back("/d/" + std::to_string(n) + ".ucet");
  return paths;
}

std::vector<std::string> namesOf(const std::vector<std::string>& paths) {
  std::vector<std::string> names;
  for (const std::string& path : paths) names.push_back(path.substr(path.rfind('/') + 1));
  return names;
}

TEST(RecentFileUpdate, NewFilesGoLastListedOnesFirstAndAFullListStays) {
  const struct {
    const char* description;
    std::vector<std::string> before;
    std::string saved;
    std::vector<std::string> after;
  } cases[] = {
      {"first file", {}, "/d/a.ucet", {"/d/a.ucet"}},
      {"listed file moves to the front",
       {"/d/a.ucet", "/d/b.ucet", "/d/c.ucet"},
       "/d/c.ucet",
       {"/d/c.ucet", "/d/a.ucet", "/d/b.ucet"}},
      {"new file goes last",
       {"/d/c.ucet", "/d/a.ucet", "/d/b.ucet"},
       "/d/d.ucet",
       {"/d/c.ucet", "/d/a.ucet", "/d/b.ucet", "/d/d.ucet"}},
      {"the first file stays first", {"/d/a.ucet", "/d/b.ucet"}, "/d/a.ucet", {"/d/a.ucet", "/d/b.ucet"}},
      {"letter case is ignored, the path as saved is kept",
       {"/d/b.ucet", "/D/ÚČET.ucet"},
       "/d/účet.ucet",
       {"/d/účet.ucet", "/d/b.ucet"}},
      {"same name in another folder", {"/d/a.ucet"}, "/e/a.ucet", {"/d/a.ucet", "/e/a.ucet"}},
      {"a full list takes no new file", tenFiles(), "/d/new.ucet", tenFiles()},
      {"a full list moves nothing", tenFiles(), "/d/9.ucet", tenFiles()},
      // Names the list files cannot hold as they are would reopen another file.
      {"a name in Windows-1250, not UTF-8", {"/d/a.ucet"}, "/d/\xfa\xe8" "et-1250.ucet", {"/d/a.ucet"}},
      {"a name without Windows-1250 characters", {"/d/a.ucet"}, "/d/账本.ucet", {"/d/a.ucet"}},
      {"a name with a line break", {"/d/a.ucet"}, "/d/a\nb.ucet", {"/d/a.ucet"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    StringList names(namesOf(c.before));
    StringList paths(c.before);
    rememberSavedFile(names, paths, c.saved);
    EXPECT_EQ(paths.items(), c.after);
    EXPECT_EQ(names.items(), namesOf(c.after));
  }
}

// Lists that do not match line for line (files edited by hand) are mended
// from the paths.
TEST(RecentFileUpdate, ShortNamesFollowThePaths) {
  StringList names({"a.ucet"});
  StringList paths({"/d/a.ucet", "/d/b.ucet"});
  rememberSavedFile(names, paths, "/d/b.ucet");
  EXPECT_EQ(paths.items(), (std::vector<std::string>{"/d/b.ucet", "/d/a.ucet"}));
  EXPECT_EQ(names.items(), (std::vector<std::string>{"b.ucet", "a.ucet"}));
}

// Another program may have written the lists since this one read them: what
// this program writes back keeps both programs' files.
TEST(RecentFileUpdate, ListsOfTwoProgramsMergeWithTheNewestFirst) {
  using Paths = std::vector<std::string>;
  const struct {
    const char* description;
    Paths mine;
    Paths loaded;
    Paths onDisk;
    Paths saved;
    std::optional<Paths> written;
    bool intact = true;  // both files there, line for line
  } cases[] = {
      {"an unchanged list leaves the other's", {"/d/a.ucet"}, {"/d/a.ucet"}, {"/d/b.ucet", "/d/a.ucet"}, {},
       std::nullopt},
      {"nobody else wrote: the list as it is", {"/d/a.ucet", "/d/b.ucet"}, {"/d/a.ucet"}, {"/d/a.ucet"},
       {"/d/b.ucet"}, Paths{"/d/a.ucet", "/d/b.ucet"}},
      {"both saved a file", {"/d/a.ucet"}, {}, {"/d/b.ucet"}, {"/d/a.ucet"}, Paths{"/d/a.ucet", "/d/b.ucet"}},
      {"the latest save first, each path once",
       {"/d/x.ucet", "/d/a.ucet", "/d/y.ucet"}, {"/d/x.ucet"}, {"/D/A.ucet", "/d/x.ucet", "/d/b.ucet"},
       {"/d/a.ucet", "/d/y.ucet"}, Paths{"/d/a.ucet", "/d/y.ucet", "/d/x.ucet", "/d/b.ucet"}},
      {"a file saved but not listed stays out", {"/d/a.ucet"}, {}, {"/d/b.ucet"}, {"/d/full.ucet", "/d/a.ucet"},
       Paths{"/d/a.ucet", "/d/b.ucet"}},
      {"at most ten", {"/d/new.ucet"}, {}, tenFiles(), {"/d/new.ucet"},
       [] {
         Paths p = tenFiles();
         p.insert(p.begin(), "/d/new.ucet");
         p.pop_back();
         return p;
       }()},
      {"a saved file that a damaged list lost comes back first", {"/d/a.ucet"}, {"/d/a.ucet"}, {"/d/\x01?"},
       {"/d/a.ucet"}, Paths{"/d/a.ucet", "/d/\x01?"}},
      {"lists that do not line up are written", {"/d/a.ucet"}, {"/d/a.ucet"}, {"/d/a.ucet"}, {},
       Paths{"/d/a.ucet"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(recentFilesToWrite(c.mine, c.loaded, c.onDisk, c.intact, c.saved), c.written);
  }
}

}  // namespace
}  // namespace kvelbor
