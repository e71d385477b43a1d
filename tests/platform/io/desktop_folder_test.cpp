/*
 * Tests desktopFolder, xdgBaseFolder and homeFolder against a home inside a temporary folder. The
 * environment is a lookup function built from a map, not the process environment. SetUp creates
 * home/.config; each case writes or removes user-dirs.dirs there, resets the variables, then calls
 * env(). env() copies the map at that moment, so variables must be set before it is called.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/io/paths.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using testing::TempFolder;

// The user's folders as the desktop names them.
class UserFolders : public ::testing::Test {
 protected:
  TempFolder t;
  // Members initialise in declaration order: t must exist before home is derived from it, and home
  // before variables uses it.
  std::string home = t / "home";
  std::map<std::string, std::string> variables{{"HOME", home}};

  void SetUp() override { std::filesystem::create_directories(home + "/.config"); }
  EnvironmentLookup env() const {
    // Captures a copy; a name absent from the map yields nullopt, which differs from a variable
    // set to "".
    return [vars = variables](const std::string& name) -> std::optional<std::string> {
      const auto found = vars.find(name);
      if (found == vars.end()) return std::nullopt;
      return found->second;
    };
  }
  // Creates the folder first, then writes user-dirs.dirs into it.
  void userDirs(const std::string& folder, const std::string& text) const {
    std::filesystem::create_directories(folder);
    TempFolder::write(folder + "/user-dirs.dirs", text);
  }
};

TEST_F(UserFolders, TheDesktopFolderIsTheOneTheDesktopNames) {
  const std::string czech =
      "# This file is written by xdg-user-dirs-update\n"
      "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n"
      "XDG_DESKTOP_DIR=\"$HOME/Plocha\"\n";
  // nullopt means no folder could be found: empty, missing or relative HOME without an absolute
  // XDG_DESKTOP_DIR.
  const struct {
    const char* what;
    std::string file;  // user-dirs.dirs in ~/.config; empty: none
    std::map<std::string, std::string> more;
    std::optional<std::string> expected;
  } cases[] = {
      {"the folder user-dirs.dirs names", czech, {}, home + "/Plocha"},
      {"no user-dirs.dirs", "", {}, home + "/Desktop"},
      {"the environment first", czech, {{"XDG_DESKTOP_DIR", t / "env"}}, t / "env"},
      {"a relative variable is no folder", czech, {{"XDG_DESKTOP_DIR", "Plocha"}}, home + "/Plocha"},
      {"an absolute path, blanks and escapes", "  XDG_DESKTOP_DIR = \"/data/Pracovní \\\"plocha\\\"\"\r\n", {},
       "/data/Pracovní \"plocha\""},
      {"the last line wins", czech + "XDG_DESKTOP_DIR=\"$HOME/Stůl\"\n", {}, home + "/Stůl"},
      {"a line of another name or commented out", "#XDG_DESKTOP_DIR=\"$HOME/X\"\nXDG_DESKTOP_DIR2=\"$HOME/Y\"\n", {},
       home + "/Desktop"},
      {"a value that is no folder", "XDG_DESKTOP_DIR=\"Plocha\"\n", {}, home + "/Desktop"},
      {"$HOME as a word only", "XDG_DESKTOP_DIR=\"$HOMEPAGE/x\"\n", {}, home + "/Desktop"},
      {"no usable home", czech, {{"HOME", ""}}, std::nullopt},
      {"a home that does not exist", czech, {{"HOME", t / "gone"}}, std::nullopt},
      {"a relative home", czech, {{"HOME", "home"}}, std::nullopt},
      {"no home, an absolute variable", "", {{"HOME", ""}, {"XDG_DESKTOP_DIR", t / "env"}}, t / "env"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared each round so a case with an empty file sees no user-dirs.dirs; removing a missing
    // file is not an error.
    std::filesystem::remove(home + "/.config/user-dirs.dirs");
    if (!c.file.empty()) userDirs(home + "/.config", c.file);
    // Reset so one case's extra variables never reach the next.
    variables = {{"HOME", home}};
    for (const auto& [name, value] : c.more) variables[name] = value;
    EXPECT_EQ(desktopFolder(env()), c.expected);
  }
}

TEST_F(UserFolders, UserDirsComeFromTheConfigurationFolderTheEnvironmentNames) {
  userDirs(home + "/.config", "XDG_DESKTOP_DIR=\"$HOME/Plocha\"\n");
  // Both files exist; XDG_CONFIG_HOME selects the second, while $HOME in it still expands from
  // HOME.
  userDirs(t / "config", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
  variables["XDG_CONFIG_HOME"] = t / "config";
  EXPECT_EQ(desktopFolder(env()), home + "/Bureau");
}

TEST_F(UserFolders, BaseFoldersNeedAnAbsoluteVariableOrAUsableHome) {
  EXPECT_EQ(xdgBaseFolder("XDG_DATA_HOME", ".local/share", env()), home + "/.local/share");
  variables["XDG_DATA_HOME"] = t / "data";
  EXPECT_EQ(xdgBaseFolder("XDG_DATA_HOME", ".local/share", env()), t / "data");
  // An empty HOME and a relative XDG_DATA_HOME leave neither a base folder nor a home.
  variables = {{"HOME", ""}, {"XDG_DATA_HOME", "relative"}};
  EXPECT_EQ(xdgBaseFolder("XDG_DATA_HOME", ".local/share", env()), std::nullopt);
  EXPECT_EQ(homeFolder(env()), std::nullopt);
}

}  // namespace
}  // namespace kvelbor::platform
