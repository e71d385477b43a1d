#include "platform/io/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "platform/io/linked_folders.h"
#include "platform/io/permissions_hold.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using testing::PermissionsHold;
using testing::TempFolder;

EnvironmentLookup fakeEnvironment(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
    const auto it = variables.find(name);
    if (it == variables.end()) return std::nullopt;
    return it->second;
  };
}

TEST(Paths, ProgramFolderFollowsTheEnvironmentAndCreatesItsFolder) {
  TempFolder t;
  const PermissionsHold permissions;
  if (const std::string why = permissions.whyNot(); !why.empty()) GTEST_SKIP() << why;
  std::filesystem::create_directory(t / "bin");
  std::filesystem::create_directory(t / "readonly");
  ::chmod((t / "readonly").c_str(), 0555);
  struct Case {
    const char* what;
    std::map<std::string, std::string> env;
    std::string exe;
    std::string expected;
  };
  const std::map<std::string, std::string> xdg = {{"XDG_DATA_HOME", t / "data"}, {"HOME", t / "h"}};
  const Case cases[] = {
      {"home variable wins", {{"KVELBOR_HOME", t / "own"}, {"XDG_DATA_HOME", t / "data"}}, t / "bin/kvelbor", t / "own/"},
      {"home variable cleaned", {{"KVELBOR_HOME", t / "x/../own2/"}}, t / "bin/kvelbor", t / "own2/"},
      {"empty home variable is unset", {{"KVELBOR_HOME", ""}}, t / "bin/kvelbor", t / "bin/"},
      {"writable executable folder", xdg, t / "bin/kvelbor", t / "bin/"},
      {"missing executable folder", xdg, t / "missing/kvelbor", t / "data/kvelbor/"},
      {"no executable path", xdg, "", t / "data/kvelbor/"},
      {"relative data variable ignored", {{"XDG_DATA_HOME", "data"}, {"HOME", t / "h"}}, t / "missing/kvelbor",
       t / "h/.local/share/kvelbor/"},
      {"data default below home", {{"HOME", t / "h2"}}, t / "missing/kvelbor", t / "h2/.local/share/kvelbor/"},
      {"read-only executable folder", xdg, t / "readonly/kvelbor", t / "data/kvelbor/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(programFolder(c.exe, fakeEnvironment(c.env)), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
  }
}

TEST(Paths, RegistryPathFollowsTheEnvironment) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string expected;
  };
  const Case cases[] = {
      {{{"KVELBOR_REGISTRY", "/r/./reg.ini"}, {"XDG_CONFIG_HOME", "/c"}}, "/r/reg.ini"},
      {{{"KVELBOR_REGISTRY", ""}, {"XDG_CONFIG_HOME", "/c"}, {"HOME", "/h"}}, "/c/kvelbor/registry.ini"},
      {{{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/h"}}, "/h/.config/kvelbor/registry.ini"},
      {{{"HOME", "/h/"}}, "/h/.config/kvelbor/registry.ini"},
  };
  for (const Case& c : cases) EXPECT_EQ(registryPath(fakeEnvironment(c.env)), c.expected);
}

TEST(Paths, LongPathNameIsAbsoluteAndCleanWithoutResolvingLinks) {
  TempFolder t;
  std::filesystem::create_directory_symlink("/usr", t / "link");
  const std::string cwd = std::filesystem::current_path().string();
  struct Case {
    std::string path;
    std::string expected;
  };
  const Case cases[] = {
      {"/a/./b//c/../d.ucet", "/a/b/d.ucet"},
      {"/../a", "/a"},
      {"doc.ucet", cwd + "/doc.ucet"},
      {"./x/../doc.ucet", cwd + "/doc.ucet"},
      {t / "link/../Nový.ucet", t / "Nový.ucet"},
      {t / "link/lib", t / "link/lib"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(longPathName(c.path), c.expected) << c.path;
}

// Every name of a file gives one path, its links followed to the file they
// lead to: through folders, in chains, relative and absolute. A file that
// does not exist yet is named through its folder's real path; a link that
// leads nowhere gives the file it names (so that a write through it makes
// that file), also through a chain of links; a folder that does not exist
// leaves the path's long form; a link that leads round in a circle is taken
// as itself.
TEST(Paths, ResolvedPathFollowsEveryLinkToTheFileItLeadsTo) {
  TempFolder t;
  const std::string real = std::filesystem::canonical(t.path()).string() + "/";
  std::filesystem::create_directory(t / "rok");
  TempFolder::write(t / "rok/2026.ucet", "data");
  std::filesystem::create_directory_symlink(t.path(), t / "složka");
  std::filesystem::create_symlink("rok/2026.ucet", t / "aktualni.ucet");
  std::filesystem::create_symlink(t / "aktualni.ucet", t / "řetěz.ucet");
  std::filesystem::create_symlink("rok/2027.ucet", t / "příští.ucet");
  std::filesystem::create_symlink(t / "rok/2028.ucet", t / "daleko.ucet");
  std::filesystem::create_symlink("příští.ucet", t / "řetěz-nikam.ucet");
  std::filesystem::create_symlink("../složka/rok/2029.ucet", t / "rok/odkaz-nahoru.ucet");
  std::filesystem::create_symlink("chybí/x.ucet", t / "do-chybějící.ucet");
  std::filesystem::create_symlink("kruh.ucet", t / "kruh.ucet");
  for (const std::string& name : {t / "rok/2026.ucet", t / "aktualni.ucet", t / "řetěz.ucet", t / "složka/aktualni.ucet",
                                  t / "složka/../složka/rok/2026.ucet"})
    EXPECT_EQ(resolvedPath(name), real + "rok/2026.ucet") << name;
  const std::pair<std::string, std::string> missing[] = {
      {t / "složka/nový.ucet", real + "nový.ucet"},
      {t / "příští.ucet", real + "rok/2027.ucet"},
      {t / "daleko.ucet", real + "rok/2028.ucet"},
      {t / "řetěz-nikam.ucet", real + "rok/2027.ucet"},
      {t / "rok/odkaz-nahoru.ucet", real + "rok/2029.ucet"},
  };
  for (const auto& [name, file] : missing) EXPECT_EQ(resolvedPath(name), file) << name;
  EXPECT_EQ(resolvedPath(t / "do-chybějící.ucet"), real + "chybí/x.ucet");
  EXPECT_EQ(resolvedPath("/chybí/složka/../nový.ucet"), "/chybí/nový.ucet");
  EXPECT_EQ(resolvedPath(t / "kruh.ucet"), real + "kruh.ucet");
  EXPECT_EQ(resolvedPath(""), "");
}

// A clean path names the place the system reaches by a path: without ".",
// doubled or closing separators, and each ".." taken where the system takes
// it: after a folder it goes up as the text says, after a symbolic link it
// goes up from where the link leads, so "odkaz/../real", with odkaz leading
// to "deep/inner", is "deep/real". The folder of a file is that of its
// folder part.
TEST(Paths, CleanPathNamesThePlaceTheSystemReaches) {
  const testing::LinkedFolders folders;
  const std::string root = folders.folder / "";
  const std::string& real = folders.real;
  const struct {
    std::string path;
    std::string clean;
  } cases[] = {
      {"/data/účty/", "/data/účty"},
      {"/data/účty", "/data/účty"},
      {"/data//účty//", "/data/účty"},
      {"/", "/"},
      {"//", "/"},
      {root + "docs/../real", root + "real"},
      {root + "docs/./../real/", root + "real"},
      {root + "docs/../docs/../real", root + "real"},
      {root + "chybí/../real", root + "real"},
      {root + "odkaz/../real", real + "/deep/real"},
      {root + "odkaz/..", real + "/deep"},
      {root + "odkaz/../..", real},
      {root + "odkaz/../inner/../../docs", real + "/docs"},
      {"/..", "/"},
      {"/../data/./účty", "/data/účty"},
      {"./účty/./", "účty"},
      {"účty", "účty"},
      {"účty/../..", ".."},
      {"../účty", "../účty"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cleanPath(c.path), c.clean) << c.path;
    EXPECT_EQ(folderOfFile(c.path + "/kniha.ucet"), c.clean) << c.path;
  }
  EXPECT_EQ(cleanPath(""), ".");
  EXPECT_EQ(folderOfFile("kniha.ucet"), ".");
  EXPECT_EQ(folderOfFile("/kniha.ucet"), "/");
  // A failure's cause outlives the look at the links on the way.
  errno = EROFS;
  EXPECT_EQ(cleanPath(root + "chybí/odkaz/../x"), root + "chybí/x");
  EXPECT_EQ(cleanPath(root + "odkaz/../real"), real + "/deep/real");
  EXPECT_EQ(errno, EROFS);
}

TEST(Paths, NamePartsOfAPath) {
  struct Case {
    std::string path;
    std::string name;
    std::string folder;
    std::string extUpper;
    std::string baseToFirstDot;
  };
  const Case cases[] = {
      {"/data/Účty 2024/firma.2024.ucet", "firma.2024.ucet", "/data/Účty 2024/", ".UCET", "firma"},
      {"/data.d/graf.Bmp", "graf.Bmp", "/data.d/", ".BMP", "graf"},
      {"/data.d/graf", "graf", "/data.d/", "", "graf"},
      {"soubor.čéž", "soubor.čéž", "", ".ČÉŽ", "soubor"},
      {"/data/", "", "/data/", "", ""},
      {"/data/.skryté", ".skryté", "/data/", ".SKRYTÉ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(extractFileName(c.path), c.name);
    EXPECT_EQ(extractFilePath(c.path), c.folder);
    EXPECT_EQ(extractFileExtUpper(c.path), c.extUpper);
    EXPECT_EQ(baseNameToFirstDot(c.path), c.baseToFirstDot);
  }
}

TEST(Paths, ChangeFileExtReplacesOnlyTheLastExtensionOfTheName) {
  struct Case {
    std::string path;
    std::string ext;
    std::string expected;
  };
  const Case cases[] = {
      {"/a/x.ucet", ".ini", "/a/x.ini"},
      {"/a/x.2024.ucet", ".ini", "/a/x.2024.ini"},
      {"/a.b/x", ".ini", "/a.b/x.ini"},
      {"/a/x.ucet", "", "/a/x"},
  };
  for (const Case& c : cases) EXPECT_EQ(changeFileExt(c.path, c.ext), c.expected) << c.path;
}

}  // namespace
}  // namespace kvelbor::platform
