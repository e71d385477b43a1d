/*
 * Tests Registry, which reads and writes keys and string values kept by a RegistryStore in a text
 * file shaped like a registry export. The fixture points the store at a file in a temporary
 * folder, and that file does not exist until seed() writes it or a write creates it. stored()
 * reads the file back so each test can compare its exact text. Several Registry objects may share
 * one store, and a switch set on the store reaches registries made before it was set. A key must
 * be opened before its values are read, written or deleted.
 */
#include "platform/io/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/errors.h"
#include "platform/io/permissions_hold.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using testing::PermissionsHold;
using testing::TempFolder;

// Holds a header comment, a key whose value has escaped quotes and backslashes and appears twice,
// a default value written as @, a sibling key, a classes-root key, and two lines of other forms
// that the lookups must pass over.
const char* const kSeed =
    "; Kvelbor registry\n"
    "\n"
    "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\Password\\KV]\n"
    "\"KVTarvex\"=\"a\\\"b\\\\c\"\n"
    "@=\"výchozí\"\n"
    "\"KVTarvex\"=\"second\"\n"
    "\n"
    "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\Other]\n"
    "\"x\"=\"1\"\n"
    "\n"
    "[HKEY_CLASSES_ROOT\\.ucet]\n"
    "@=\"Kvelbor 1.4\"\n"
    "ignored line\n"
    "\"bad\"=dword:00000001\n";

class RegistryTest : public ::testing::Test {
 protected:
  // Only the path is set here; the write test, which seeds nothing, shows that the store makes the
  // folder and the file itself.
  RegistryTest() { store.filePath = folder / "config/kvelbor/registry.ini"; }

  // The config folder is made first so the seeded file can be written inside it.
  void seed(const std::string& text) {
    std::filesystem::create_directories(folder / "config/kvelbor");
    TempFolder::write(store.filePath, text);
  }
  std::string stored() const { return TempFolder::read(store.filePath); }

  TempFolder folder;
  RegistryStore store;
};

TEST_F(RegistryTest, FindsKeysByPathIgnoringCase) {
  seed(kSeed);
  struct Case {
    RegistryRoot root;
    const char* path;
    bool exists;
  };
  // Leading, doubled and trailing backslashes make no difference, and "\\" names the root itself.
  // "\\SOFTWARE\\Micro" fails because a path must match whole components, not a prefix.
  // LocalMachine finds nothing because the seed has no section under it.
  const Case cases[] = {
      {RegistryRoot::CurrentUser, "\\SOFTWARE\\Microsoft\\Windows\\Password\\KV", true},
      {RegistryRoot::CurrentUser, "software\\microsoft\\windows\\password\\kv", true},
      {RegistryRoot::CurrentUser, "\\\\SOFTWARE\\\\Microsoft\\Windows\\", true},  // parents exist implicitly
      {RegistryRoot::CurrentUser, "\\", true},
      {RegistryRoot::CurrentUser, "\\SOFTWARE\\Microsoft\\Windows\\Password\\KV\\Deeper", false},
      {RegistryRoot::CurrentUser, "\\SOFTWARE\\Micro", false},
      {RegistryRoot::LocalMachine, "\\SOFTWARE", false},
      {RegistryRoot::ClassesRoot, "\\.UCET", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Registry registry(store, c.root);
    EXPECT_EQ(registry.keyExists(c.path), c.exists);
    // With create false, openKey succeeds exactly when the key exists, and a failed open leaves no
    // key open.
    EXPECT_EQ(registry.openKey(c.path, false), c.exists);
    EXPECT_EQ(registry.hasOpenKey(), c.exists);
  }
  EXPECT_EQ(stored(), kSeed);  // reading never rewrites the file
}

TEST_F(RegistryTest, ReadsValuesOfTheOpenKey) {
  seed(kSeed);
  Registry registry(store);
  // With no key open, reading gives an empty text and no value exists; neither call throws.
  EXPECT_EQ(registry.readString("KVTarvex"), "");  // no key open
  EXPECT_FALSE(registry.valueExists("KVTarvex"));
  ASSERT_TRUE(registry.openKey("\\SOFTWARE\\Microsoft\\Windows\\Password\\KV", false));
  EXPECT_EQ(registry.currentPath(), "\\SOFTWARE\\Microsoft\\Windows\\Password\\KV");
  EXPECT_EQ(registry.readString("kvtarvex"), "a\"b\\c");  // escapes undone, first occurrence
  // The empty name reads the default value, the line written as @.
  EXPECT_EQ(registry.readString(""), "výchozí");
  EXPECT_TRUE(registry.valueExists("KVTARVEX"));
  EXPECT_FALSE(registry.valueExists("missing"));
  EXPECT_EQ(registry.readString("missing"), "");
  registry.closeKey();
  EXPECT_FALSE(registry.hasOpenKey());
  EXPECT_EQ(registry.currentPath(), "");
}

// The store starts with no file here, so the expected text below is entirely the store's own
// output, header line included.
TEST_F(RegistryTest, WritesAPrivateFileInExportForm) {
  {
    Registry registry(store, RegistryRoot::ClassesRoot);
    const std::string exe = "/opt/kvelbor \"1.4\"/kvelbor";
    ASSERT_TRUE(registry.openKey("Kvelbor 1.4", true));
    registry.writeString("", "Kvelbor 1.4");
    registry.closeKey();
    ASSERT_TRUE(registry.openKey("Kvelbor 1.4\\DefaultIcon", true));
    registry.writeString("", exe + ",0");
    registry.closeKey();
    ASSERT_TRUE(registry.openKey("Kvelbor 1.4\\Shell\\Open\\Command", true));
    registry.writeString("", exe + " \"%1\"");
    registry.closeKey();
    ASSERT_TRUE(registry.openKey("\\.ucet", true));
    registry.writeString("", "Kvelbor 1.4");
    // Changing the root closes the open key, so the next path is taken from the new root.
    registry.setRootKey(RegistryRoot::CurrentUser);
    EXPECT_FALSE(registry.hasOpenKey());
    ASSERT_TRUE(registry.openKey("\\SOFTWARE\\Microsoft\\Windows\\Password\\KV", true));
    registry.writeString("KVTarvex", "x\\y\r\nz");
    // Names match regardless of case, so this overwrites the value written just above. The file
    // keeps the first spelling with the last text.
    registry.writeString("kvtarvex", "řeč");  // same value, spelled differently
  }
  // Each parent key gets its own empty section, in the order the keys were created. Quotes inside
  // values are written escaped as \".
  EXPECT_EQ(stored(),
            "; Kvelbor registry\n"
            "\n[HKEY_CLASSES_ROOT\\Kvelbor 1.4]\n@=\"Kvelbor 1.4\"\n"
            "\n[HKEY_CLASSES_ROOT\\Kvelbor 1.4\\DefaultIcon]\n@=\"/opt/kvelbor \\\"1.4\\\"/kvelbor,0\"\n"
            "\n[HKEY_CLASSES_ROOT\\Kvelbor 1.4\\Shell]\n"
            "\n[HKEY_CLASSES_ROOT\\Kvelbor 1.4\\Shell\\Open]\n"
            "\n[HKEY_CLASSES_ROOT\\Kvelbor 1.4\\Shell\\Open\\Command]\n"
            "@=\"/opt/kvelbor \\\"1.4\\\"/kvelbor \\\"%1\\\"\"\n"
            "\n[HKEY_CLASSES_ROOT\\.ucet]\n@=\"Kvelbor 1.4\"\n"
            "\n[HKEY_CURRENT_USER\\SOFTWARE]\n"
            "\n[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft]\n"
            "\n[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows]\n"
            "\n[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\Password]\n"
            "\n[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\Password\\KV]\n\"KVTarvex\"=\"řeč\"\n");
  // The file is readable and writable only by its owner, and its folder is open only to its owner.
  EXPECT_EQ(std::filesystem::status(store.filePath).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(std::filesystem::status(folder / "config/kvelbor").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);

  // Escaped texts come back as they were written.
  Registry again(store);
  ASSERT_TRUE(again.openKey("\\SOFTWARE\\Microsoft\\Windows\\Password\\KV", false));
  // Quotes, a backslash and a line break in a name, and a tab in a value, all survive the round
  // trip through the file's escaping.
  again.writeString("name \"with\" \\ and\nbreak", "a\tb\\\"");
  Registry third(store);
  ASSERT_TRUE(third.openKey("SOFTWARE\\MICROSOFT\\windows\\password\\kv", false));
  EXPECT_EQ(third.readString("NAME \"WITH\" \\ AND\nBREAK"), "a\tb\\\"");
  EXPECT_EQ(third.readString("KVTarvex"), "řeč");
}

TEST_F(RegistryTest, DeletesValuesAndWholeKeys) {
  seed(kSeed);
  Registry registry(store);
  ASSERT_TRUE(registry.openKey("\\SOFTWARE\\Microsoft\\Windows\\Other", false));
  // Deleting a value matches its name regardless of case, and deleting a missing value still
  // reports success.
  EXPECT_TRUE(registry.deleteValue("X"));
  EXPECT_TRUE(registry.deleteValue("missing"));  // no error
  EXPECT_FALSE(registry.valueExists("x"));
  EXPECT_TRUE(registry.keyExists("\\SOFTWARE\\Microsoft\\Windows\\Other"));  // the key stays

  ASSERT_TRUE(registry.openKey("\\SOFTWARE\\Microsoft\\Windows\\Password\\KV", false));
  // Opening a second key replaces the first; the deleteKey below is then taken relative to
  // Windows.
  ASSERT_TRUE(registry.openKey("\\SOFTWARE\\Microsoft\\Windows", false));
  EXPECT_TRUE(registry.deleteKey("password"));  // relative to the open key, with everything below
  EXPECT_TRUE(registry.hasOpenKey());
  EXPECT_FALSE(registry.keyExists("\\SOFTWARE\\Microsoft\\Windows\\Password\\KV"));
  EXPECT_FALSE(registry.keyExists("\\SOFTWARE\\Microsoft\\Windows\\Password"));
  EXPECT_TRUE(registry.keyExists("\\SOFTWARE\\Microsoft\\Windows\\Other"));
  EXPECT_FALSE(registry.deleteKey("Password"));  // already gone
  EXPECT_FALSE(registry.deleteKey("\\"));         // a root is never removed
  // Deleting an ancestor of the open key removes the open key too and closes it; Other goes with
  // SOFTWARE.
  EXPECT_TRUE(registry.deleteKey("\\SOFTWARE"));  // the open key went with it
  EXPECT_FALSE(registry.hasOpenKey());

  registry.setRootKey(RegistryRoot::ClassesRoot);
  EXPECT_TRUE(registry.keyExists("\\.ucet"));
  // Sections of deleted keys leave the file entirely, and the header line stays.
  EXPECT_EQ(stored(), "; Kvelbor registry\n\n[HKEY_CLASSES_ROOT\\.ucet]\n@=\"Kvelbor 1.4\"\n");
}

TEST_F(RegistryTest, OpenKeyAndWritesFailWhenTheStoreCannotBeUsed) {
  const PermissionsHold permissions;
  // Skips when the permission checks below cannot be relied on here, as whyNot() reports.
  if (const std::string why = permissions.whyNot(); !why.empty()) GTEST_SKIP() << why;
  seed(kSeed);
  const std::string kv = "\\SOFTWARE\\Microsoft\\Windows\\Password\\KV";
  Registry registry(store);

  EXPECT_FALSE(registry.openKey("\\Missing", false));
  store.openKeyFails = true;  // the switch reaches objects made before it was set
  EXPECT_FALSE(registry.openKey(kv, false));
  EXPECT_FALSE(registry.openKey("\\New", true));
  EXPECT_FALSE(registry.hasOpenKey());
  store.openKeyFails = false;

  EXPECT_THROW(registry.writeString("v", "1"), RegistryError);  // no key open

  ::chmod(store.filePath.c_str(), 0400);
  EXPECT_TRUE(registry.openKey(kv, false));
  EXPECT_FALSE(registry.openKey(kv, true));
  ::chmod(store.filePath.c_str(), 0600);
  registry.closeKey();

  // A store whose folder is replaced by a file cannot be written any more.
  ASSERT_TRUE(registry.openKey(kv, false));
  // A file now stands where the store's folder was.
  std::filesystem::remove_all(folder / "config/kvelbor");
  TempFolder::write(folder / "config/kvelbor", "not a folder");
  EXPECT_FALSE(registry.openKey("\\New", true));
  EXPECT_FALSE(registry.openKey(kv, true));
  // Each failed open leaves the previously opened key open.
  EXPECT_EQ(registry.currentPath(), kv);  // a failed open keeps the open key
  try {
    registry.writeString("KVTarvex", "1");
    ADD_FAILURE() << "no error";
  } catch (const RegistryError& e) {
    // The error text names the value that could not be written.
    EXPECT_NE(std::string(e.what()).find("KVTarvex"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(registry.deleteKey("\\SOFTWARE"));
  // None of the failed calls replaced the file that now stands in place of the folder.
  EXPECT_EQ(TempFolder::read(folder / "config/kvelbor"), "not a folder");
}

}  // namespace
}  // namespace kvelbor::platform
