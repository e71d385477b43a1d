/*
 * Tests how saves update the recent-file lists. rememberSavedFile changes the lists in memory
 * after one save. RecentFileSaves decides which write counts as the save and records the saves not
 * yet written and the paths saved. recentFilesToWrite merges those saves into the lists currently
 * on disk and returns nullopt when nothing needs writing. The lists hold at most ten entries, and
 * paths match without regard to letter case.
 */
#include "main/recent_file_update.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kvelbor {
namespace {

using platform::StringList;

// Ten paths, /d/0.ucet to /d/9.ucet, which fill the list.
std::vector<std::string> tenFiles() {
  std::vector<std::string> paths;
  for (int n = 0; n < 10; ++n) paths.push_back("/d/" + std::to_string(n) + ".ucet");
  return paths;
}

std::vector<std::string> namesOf(const std::vector<std::string>& paths) {
  std::vector<std::string> names;
  // A path with no '/' gives rfind npos, and npos + 1 wraps to 0, so the whole path is the name.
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
    // The names are always the name part of each resulting path.
    EXPECT_EQ(names.items(), namesOf(c.after));
  }
}

// Lists that do not match line for line (files edited by hand) are mended
// from the paths.
TEST(RecentFileUpdate, ShortNamesFollowThePaths) {
  // One name for two paths. The names are rebuilt from the paths after the update.
  StringList names({"a.ucet"});
  StringList paths({"/d/a.ucet", "/d/b.ucet"});
  rememberSavedFile(names, paths, "/d/b.ucet");
  EXPECT_EQ(paths.items(), (std::vector<std::string>{"/d/b.ucet", "/d/a.ucet"}));
  EXPECT_EQ(names.items(), (std::vector<std::string>{"b.ucet", "a.ucet"}));
}

// One save is one update of the list, however many writes it makes and
// however its spans nest; the saves not yet written keep each file's first
// save and its last.
TEST(RecentFileUpdate, ASaveIsTakenOnceAndTheSavesAreKeptInTheirOrder) {
  RecentFileSaves saves;
  EXPECT_TRUE(saves.takesWrite());
  // With no span open every write counts.
  EXPECT_TRUE(saves.takesWrite()) << "writes outside a save are saves of their own";
  {
    const RecentFileSaves::Span saveAs(saves);
    // Only the first write inside the outermost span counts. Inner spans add nothing, and each new
    // outer span starts over.
    EXPECT_TRUE(saves.takesWrite());
    {
      const RecentFileSaves::Span save(saves);
      EXPECT_FALSE(saves.takesWrite());
      EXPECT_FALSE(saves.takesWrite());
    }
    EXPECT_FALSE(saves.takesWrite());
  }
  {
    const RecentFileSaves::Span save(saves);
    EXPECT_TRUE(saves.takesWrite());
    EXPECT_FALSE(saves.takesWrite());
  }

  // a, A and a match each other. unwritten keeps the first save "/d/a.ucet" and the last
  // "/d/A.ucet", with b and c between in order. saved lists the most recent first, each path once,
  // in its last spelling: A, c, b.
  for (const char* path : {"/d/a.ucet", "/d/b.ucet", "/D/A.ucet", "/d/a.ucet", "/d/c.ucet", "/d/A.ucet"})
    saves.add(path);
  EXPECT_EQ(saves.unwritten(), (std::vector<std::string>{"/d/a.ucet", "/d/b.ucet", "/d/c.ucet", "/d/A.ucet"}));
  EXPECT_EQ(saves.saved(), (std::vector<std::string>{"/d/A.ucet", "/d/c.ucet", "/d/b.ucet"}));
  // Clearing the unwritten saves keeps the saved paths, while forget drops both.
  saves.clearUnwritten();
  EXPECT_TRUE(saves.unwritten().empty());
  EXPECT_EQ(saves.saved().size(), 3u);
  saves.add("/d/e.ucet");
  saves.forget();
  EXPECT_TRUE(saves.unwritten().empty());
  EXPECT_TRUE(saves.saved().empty());
}

// Another program may have written the lists since this one read them: the
// files take this program's saves in turn over what they hold.
TEST(RecentFileUpdate, TheFilesTakeTheSavesInTurnOverWhatTheyHold) {
  using Paths = std::vector<std::string>;
  const struct {
    const char* description;
    Paths mine;
    Paths onDisk;
    Paths unwritten;
    Paths saved;
    // nullopt means the files are left as they are.
    std::optional<Paths> written;
    bool intact = true;  // both files there, line for line
  } cases[] = {
      {"nothing saved leaves the other's", {"/d/a.ucet"}, {"/d/b.ucet", "/d/a.ucet"}, {}, {}, std::nullopt},
      {"nobody else wrote: the list as it is", {"/d/a.ucet", "/d/b.ucet"}, {"/d/a.ucet"}, {"/d/b.ucet"},
       {"/d/b.ucet"}, Paths{"/d/a.ucet", "/d/b.ucet"}},
      {"a new file goes after the other's", {"/d/a.ucet"}, {"/d/b.ucet"}, {"/d/a.ucet"}, {"/d/a.ucet"},
       Paths{"/d/b.ucet", "/d/a.ucet"}},
      {"a listed file moves to the front", {"/d/a.ucet"}, {"/d/b.ucet", "/d/a.ucet"}, {"/d/a.ucet"}, {"/d/a.ucet"},
       Paths{"/d/a.ucet", "/d/b.ucet"}},
      {"saves in turn, each path once, as last saved",
       {"/d/a.ucet", "/d/x.ucet", "/d/y.ucet"}, {"/D/A.ucet", "/d/x.ucet", "/d/b.ucet"},
       {"/d/y.ucet", "/d/x.ucet", "/d/a.ucet"}, {"/d/a.ucet", "/d/x.ucet", "/d/y.ucet"},
       Paths{"/d/a.ucet", "/d/x.ucet", "/d/b.ucet", "/d/y.ucet"}},
      {"a full list takes no new file and moves nothing", {"/d/new.ucet"}, tenFiles(), {"/d/new.ucet", "/d/9.ucet"},
       {"/d/9.ucet", "/d/new.ucet"}, tenFiles()},
      {"a saved file that a damaged list lost goes back at the end", {"/d/a.ucet"}, {"/d/\x01?"}, {},
       {"/d/a.ucet"}, Paths{"/d/\x01?", "/d/a.ucet"}},
      {"a file saved but not listed stays out", {"/d/a.ucet"}, {"/d/b.ucet"}, {"/d/a.ucet"},
       {"/d/full.ucet", "/d/a.ucet"}, Paths{"/d/b.ucet", "/d/a.ucet"}},
      {"lists that do not line up are written", {"/d/a.ucet"}, {"/d/a.ucet"}, {}, {}, Paths{"/d/a.ucet"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(recentFilesToWrite(c.mine, c.onDisk, c.intact, c.unwritten, c.saved), c.written);
  }
}

}  // namespace
}  // namespace kvelbor
