#include "settings/desktop_integration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/io/registry.h"
#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::TempFolder;

// The freedesktop entries in a home of their own.
class FreedesktopIntegrationTest : public ::testing::Test {
 protected:
  TempFolder home;
  RegistryStore store{home / "registry.ini"};
  std::string exe = "/opt/kvelbor dir/kvelbor";
  std::unique_ptr<DesktopIntegration> integration = makeFreedesktopIntegration(
      exe, store, [this](const std::string& name) -> std::optional<std::string> {
        const std::map<std::string, std::string> env = {{"HOME", home.path() + "home"},
                                                        {"XDG_DATA_HOME", home.path() + "data"}};
        const auto found = env.find(name);
        return found == env.end() ? std::nullopt : std::optional(found->second);
      });

  void SetUp() override { std::filesystem::create_directories(home.path() + "home/.config"); }

  std::string data(const std::string& rest) const { return home.path() + "data/" + rest; }
  std::string config(const std::string& rest) const { return home.path() + "home/.config/" + rest; }
  std::string registryValue(RegistryRoot root, const std::string& key, const std::string& name) const {
    Registry registry(store, root);
    if (!registry.openKey(key, false)) return "<no key>";
    return registry.valueExists(name) ? registry.readString(name) : "<no value>";
  }
};

TEST_F(FreedesktopIntegrationTest, AssociationWritesOurEntriesAndRemovesOnlyThem) {
  integration->registerAssociation();
  EXPECT_TRUE(integration->associationRegistered());
  const std::string entry = TempFolder::read(data("applications/kvelbor-ucet.desktop"));
  EXPECT_NE(entry.find("Exec=\"/opt/kvelbor dir/kvelbor\" %f\n"), std::string::npos);
  EXPECT_NE(entry.find("MimeType=application/x-kvelbor-ucet;\n"), std::string::npos);
  EXPECT_NE(TempFolder::read(data("mime/packages/kvelbor-ucet.xml")).find("<glob pattern=\"*.ucet\"/>"),
            std::string::npos);
  EXPECT_EQ(registryValue(RegistryRoot::ClassesRoot, "\\.ucet", ""), "Kvelbor 1.4");
  // The path holds a blank: quoted, it stays one word of the command.
  EXPECT_EQ(registryValue(RegistryRoot::ClassesRoot, "\\Kvelbor 1.4\\Shell\\Open\\Command", ""),
            "\"/opt/kvelbor dir/kvelbor\" \"%1\"");
  EXPECT_EQ(registryValue(RegistryRoot::ClassesRoot, "\\Kvelbor 1.4\\DefaultIcon", ""), exe + ",0");

  integration->removeAssociation();
  EXPECT_FALSE(integration->associationRegistered());
  EXPECT_FALSE(fileExists(data("applications/kvelbor-ucet.desktop")));
  EXPECT_EQ(registryValue(RegistryRoot::ClassesRoot, "\\.ucet", ""), "<no value>");

  // An entry of the same name that someone else wrote stays.
  const std::string foreign = "[Desktop Entry]\nType=Application\nName=Other\nExec=other %f\n";
  TempFolder::write(data("applications/kvelbor-ucet.desktop"), foreign);
  integration->removeAssociation();
  EXPECT_EQ(TempFolder::read(data("applications/kvelbor-ucet.desktop")), foreign);
  EXPECT_FALSE(integration->associationRegistered());
}

TEST_F(FreedesktopIntegrationTest, AutostartAndShortcutsGoBelowTheUsersFolders) {
  integration->registerAutostart();
  EXPECT_TRUE(integration->autostartRegistered());
  EXPECT_TRUE(fileExists(config("autostart/kvelbor.desktop")));
  EXPECT_EQ(registryValue(RegistryRoot::CurrentUser, "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run",
                          "Kvelbor 1.4"),
            exe);
  integration->removeAutostart();
  EXPECT_FALSE(integration->autostartRegistered());
  EXPECT_FALSE(fileExists(config("autostart/kvelbor.desktop")));
  EXPECT_EQ(registryValue(RegistryRoot::CurrentUser, "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run",
                          "Kvelbor 1.4"),
            "<no value>");

  integration->createDesktopShortcut();
  integration->createMenuShortcut();
  // Both shortcuts start the program in its own folder.
  for (const std::string& shortcut : {home.path() + "home/Desktop/kvelbor.desktop", data("applications/kvelbor.desktop")})
    EXPECT_NE(TempFolder::read(shortcut).find("\nExec=\"/opt/kvelbor dir/kvelbor\"\nPath=/opt/kvelbor dir\n"),
              std::string::npos)
        << shortcut;
}

TEST_F(FreedesktopIntegrationTest, AnEntryThatCannotBeWrittenIsAnError) {
  // A file where the folder should be.
  TempFolder::write(home.path() + "data", "x");
  EXPECT_THROW(integration->createMenuShortcut(), IntegrationError);
  EXPECT_THROW(integration->registerAssociation(), IntegrationError);
}

// Clearing the association takes away only values that are ours and makes
// no key: a ".ucet" that names another program keeps it.
TEST_F(FreedesktopIntegrationTest, ClearingTheAssociationLeavesAnotherProgramsValueAndCreatesNothing) {
  {
    Registry registry(store, RegistryRoot::ClassesRoot);
    ASSERT_TRUE(registry.openKey("\\.ucet", true));
    registry.writeString("", "JinyProgram.Soubor");
  }
  const std::string before = TempFolder::read(home / "registry.ini");
  integration->removeAssociation();
  EXPECT_EQ(registryValue(RegistryRoot::ClassesRoot, "\\.ucet", ""), "JinyProgram.Soubor");
  EXPECT_FALSE(Registry(store, RegistryRoot::ClassesRoot).keyExists("\\Kvelbor 1.4"));
  EXPECT_EQ(TempFolder::read(home / "registry.ini"), before);
}

// Turning autostart off where it was never on makes no registry key and
// leaves the registry file as it was, or absent.
TEST_F(FreedesktopIntegrationTest, TurningAutostartOffWhereItWasNeverOnCreatesNothing) {
  integration->removeAutostart();
  EXPECT_FALSE(std::filesystem::exists(home / "registry.ini"));

  {
    Registry registry(store, RegistryRoot::CurrentUser);
    ASSERT_TRUE(registry.openKey("\\SOFTWARE\\Jiný", true));
    registry.writeString("Hodnota", "1");
  }
  const std::string before = TempFolder::read(home / "registry.ini");
  integration->removeAutostart();
  EXPECT_EQ(TempFolder::read(home / "registry.ini"), before);
  EXPECT_FALSE(Registry(store, RegistryRoot::CurrentUser).keyExists("\\SOFTWARE\\Microsoft"));
}

// The desktop shortcut goes where the desktop keeps its files: the folder
// user-dirs.dirs names, as a Czech desktop has it.
TEST_F(FreedesktopIntegrationTest, TheDesktopShortcutGoesToTheFolderTheDesktopNames) {
  TempFolder::write(config("user-dirs.dirs"), "XDG_DESKTOP_DIR=\"$HOME/Plocha\"\n");
  integration->createDesktopShortcut();
  EXPECT_TRUE(fileExists(home.path() + "home/Plocha/kvelbor.desktop"));
  EXPECT_FALSE(std::filesystem::exists(home.path() + "home/Desktop"));
}

// Each step reads the user's folders once: a home that goes away while it
// runs leaves it the folders it began with.
TEST_F(FreedesktopIntegrationTest, AHomeThatGoesAwayMeanwhileLeavesEachStepItsFolders) {
  int homeAsks = 0;
  const auto integration = makeFreedesktopIntegration(
      exe, store, [&](const std::string& name) -> std::optional<std::string> {
        if (name != "HOME" || homeAsks++ > 0) return std::nullopt;
        return home.path() + "home";
      });
  auto step = [&](const std::function<void()>& fn) {
    homeAsks = 0;
    fn();
  };
  const std::string autostart = config("autostart/kvelbor.desktop");
  const std::string entry = home.path() + "home/.local/share/applications/kvelbor-ucet.desktop";
  const std::string mime = home.path() + "home/.local/share/mime/packages/kvelbor-ucet.xml";

  step([&] { integration->registerAutostart(); });
  EXPECT_TRUE(fileExists(autostart));
  step([&] { EXPECT_TRUE(integration->autostartRegistered()); });
  step([&] { integration->removeAutostart(); });
  EXPECT_FALSE(fileExists(autostart));

  step([&] { integration->registerAssociation(); });
  EXPECT_TRUE(fileExists(entry));
  EXPECT_TRUE(fileExists(mime));
  step([&] { EXPECT_TRUE(integration->associationRegistered()); });
  step([&] { integration->removeAssociation(); });
  EXPECT_FALSE(fileExists(entry));
  EXPECT_FALSE(fileExists(mime));
}

// Without a usable home folder there is no folder to write the shortcuts
// into: nothing is written, and the caller hears of it.
TEST(FreedesktopIntegrationWithoutHome, WritesNoShortcut) {
  TempFolder root;
  RegistryStore store{root / "registry.ini"};
  for (const char* home : {"", "relative", "/nonexistent/kvelbor-home"}) {
    SCOPED_TRACE(home);
    const auto integration = makeFreedesktopIntegration(
        "/usr/bin/kvelbor", store, [home](const std::string& name) -> std::optional<std::string> {
          if (name == "HOME") return std::string(home);
          return std::nullopt;
        });
    EXPECT_THROW(integration->createDesktopShortcut(), IntegrationError);
    EXPECT_THROW(integration->createMenuShortcut(), IntegrationError);
    EXPECT_THROW(integration->registerAssociation(), IntegrationError);
    EXPECT_FALSE(std::filesystem::exists("/Desktop/kvelbor.desktop"));
    EXPECT_EQ(root.entries(), std::set<std::string>{});
  }
}

// The Exec line quotes the path so that no character of it is read as a
// field code, a separator or a shell character.
TEST(DesktopExecLine, QuotesThePath) {
  const std::pair<std::string, std::string> cases[] = {
      {"/usr/bin/kvelbor", "\"/usr/bin/kvelbor\" %f"},
      {"/home/jan/my apps/kvelbor", "\"/home/jan/my apps/kvelbor\" %f"},
      {"/a/50%/k", "\"/a/50%%/k\" %f"},
      {"/a/$HOME/`x`/k", "\"/a/\\\\$HOME/\\\\`x\\\\`/k\" %f"},
      {"/a/\"q\"/k", "\"/a/\\\\\"q\\\\\"/k\" %f"},
      {"/a/back\\slash", "\"/a/back\\\\\\\\slash\" %f"},
  };
  for (const auto& [path, line] : cases) EXPECT_EQ(desktopExecLine(path, "%f"), line) << path;
  EXPECT_EQ(desktopExecLine("/usr/bin/kvelbor", ""), "\"/usr/bin/kvelbor\"");
}

TEST(DesktopPathValue, TheProgramsFolderWithoutItsLastSeparator) {
  const std::pair<std::string, std::string> cases[] = {
      {"/usr/bin/kvelbor", "/usr/bin"},
      {"/kvelbor", "/"},
      {"/home/jan/my apps/kvelbor", "/home/jan/my apps"},
      {"/a/back\\slash/kvelbor", "/a/back\\\\slash"},
  };
  for (const auto& [path, value] : cases) EXPECT_EQ(desktopPathValue(path), value) << path;
}

}  // namespace
}  // namespace kvelbor
