#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "shared_program_folder.h"
#include "platform/io/child_result.h"
#include "platform/io/failing_calls.h"
#include "platform/io/ini_file.h"
#include "platform/io/lock_file_count.h"
#include "platform/io/permissions_hold.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {
namespace {

using namespace platform;

// "Smazat konfigurační soubory" in one window while others share the
// program folder: what the files held stays deleted, and every window
// writes back only what it saved or changed after the deletion.
class SharedSettingsDeletion : public kvelbor::testing::SharedProgramFolderTest {
 protected:
  // The files as a first program left them: three documents listed and the
  // firm's name.
  void filesOfAFirstProgram() {
    removeSettingsFiles();
    std::unique_ptr<Program> first = startWindow();
    for (const char* name : {"f1.ucet", "f2.ucet", "f3.ucet"}) saveDocument(*first, folder / name);
    first->form->nazev->setText("Jan Novák");
    first->form->close();
    ASSERT_EQ(recentNames(), "f1.ucet\r\nf2.ucet\r\nf3.ucet\r\n");
  }
  // The ten captions [Poslední soubory] holds, keys 24..33.
  std::vector<std::string> captionKeys() const {
    std::vector<std::string> captions;
    for (int key = 24; key <= 33; ++key) captions.push_back(setting("Poslední soubory", std::to_string(key)));
    return captions;
  }
  // The captions of the first names listed, then those of items without a file.
  static std::vector<std::string> captionsOf(std::vector<std::string> names) {
    for (std::size_t n = names.size() + 1; n <= 10; ++n) names.push_back("Poslední soubor " + std::to_string(n));
    return names;
  }
  // Neither a document the files held before the deletion nor one saved
  // before it is in the files.
  void expectNothingFromBeforeTheDeletion(const std::string& when) const {
    const std::string settings = fromCp1250(platform::testing::TempFolder::read(folder / "Nastavení.ini"));
    for (const char* name : {"f1.ucet", "f2.ucet", "f3.ucet", "b.ucet"}) {
      EXPECT_EQ(settings.find(name), std::string::npos) << name << " " << when;
      EXPECT_EQ(recentPaths().find(name), std::string::npos) << name << " " << when;
    }
  }
};

// Window B widens a column and saves b.ucet; window A then deletes the
// configuration files; window C saves c.ucet and widens another column.
// In every order of their closes, the lists hold c.ucet alone: B learns of
// the deletion from the program folder, whether it closes first or after
// A wrote the files anew, and leaves out what it saved and changed before
// it; C learnt of it at its save. A writes its settings in force again,
// the firm's name included.
TEST_F(SharedSettingsDeletion, OnlyWhatWasSavedAfterTheDeletionIsListedInEveryCloseOrder) {
  std::vector<int> order = {0, 1, 2};
  do {
    std::string trace = "close";
    for (int i : order) trace += " " + std::string(1, "ABC"[i]);
    SCOPED_TRACE(trace);
    filesOfAFirstProgram();
    std::vector<std::unique_ptr<Program>> programs;
    for (int i = 0; i < 3; ++i) programs.push_back(startWindow());
    Program& a = *programs[0];
    Program& b = *programs[1];
    Program& c = *programs[2];

    const int widthRead = b.form->ns[4]->value();
    b.form->ns[4]->setValue(widthRead + 9);
    saveDocument(b, folder / "b.ucet");
    deleteConfiguration(a);
    ASSERT_EQ(settingsFiles(), decltype(settingsFiles())(3));
    ASSERT_EQ(a.desktop.messages().back().text, "Konfigurační soubory byly smazány");
    saveDocument(c, folder / "c.ucet");
    EXPECT_EQ(c.form->ListBox2->items().items(), std::vector<std::string>{folder / "c.ucet"});
    const int widthOfC = c.form->ns[5]->value() + 7;
    c.form->ns[5]->setValue(widthOfC);

    for (int i : order) {
      programs[static_cast<std::size_t>(i)]->form->close();
      ASSERT_TRUE(programs[static_cast<std::size_t>(i)]->app->terminated());
      expectNothingFromBeforeTheDeletion(std::string("after ") + "ABC"[i] + "'s close");
    }
    EXPECT_EQ(recentPaths(), folder / "c.ucet\r\n");
    EXPECT_EQ(recentNames(), "c.ucet\r\n");
    EXPECT_EQ(captionKeys(), captionsOf({"c.ucet"}));
    EXPECT_EQ(setting("Šířka", "4"), std::to_string(widthRead));
    EXPECT_EQ(setting("Šířka", "5"), std::to_string(widthOfC));
    EXPECT_EQ(setting("Nastavení informací", "NÁZEV"), "Jan Novák");
  } while (std::next_permutation(order.begin(), order.end()));
}

// After a deletion, windows B, D, A and C save b, d, a and c (D saved d
// before it too) and close in that order: each close puts its document at
// the end of what the files hold, and the captions [Poslední soubory]
// keeps are those of the lists.
TEST_F(SharedSettingsDeletion, TheCaptionKeysFollowTheListsAfterADeletionWithThreeOtherWindows) {
  filesOfAFirstProgram();
  std::unique_ptr<Program> a = startWindow();
  std::unique_ptr<Program> b = startWindow();
  std::unique_ptr<Program> c = startWindow();
  std::unique_ptr<Program> d = startWindow();
  saveDocument(*d, folder / "d.ucet");
  deleteConfiguration(*a);
  saveDocument(*b, folder / "b.ucet");
  saveDocument(*d, folder / "d.ucet");
  saveDocument(*a, folder / "a.ucet");
  saveDocument(*c, folder / "c.ucet");
  const struct {
    Program* program;
    std::vector<std::string> listed;
  } closes[] = {
      {b.get(), {"b.ucet"}},
      {d.get(), {"b.ucet", "d.ucet"}},
      {a.get(), {"b.ucet", "d.ucet", "a.ucet"}},
      {c.get(), {"b.ucet", "d.ucet", "a.ucet", "c.ucet"}},
  };
  for (const auto& close : closes) {
    close.program->form->close();
    ASSERT_TRUE(close.program->app->terminated());
    std::string paths;
    std::string names;
    for (const std::string& name : close.listed) {
      paths += folder / name + "\r\n";
      names += name + "\r\n";
    }
    EXPECT_EQ(recentPaths(), paths);
    EXPECT_EQ(recentNames(), names);
    EXPECT_EQ(captionKeys(), captionsOf(close.listed));
  }
}

// The deleting window alone: its close writes the settings in force again,
// the firm's name it read included, with lists that hold only what it
// saved after the deletion; what it saved before stays deleted.
TEST_F(SharedSettingsDeletion, TheDeletingWindowsCloseWritesItsSettingsInForceWithWhatItSavedAfter) {
  const struct {
    const char* savedAfter;  // nullptr: nothing
    const char* listed;
  } cases[] = {{nullptr, ""}, {"z.ucet", "z.ucet\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.savedAfter ? c.savedAfter : "nothing saved after");
    filesOfAFirstProgram();
    std::unique_ptr<Program> a = startWindow();
    ASSERT_EQ(a->form->nazev->text(), "Jan Novák");
    saveDocument(*a, folder / "b.ucet");
    deleteConfiguration(*a);
    ASSERT_EQ(settingsFiles(), decltype(settingsFiles())(3));
    if (c.savedAfter) saveDocument(*a, folder / c.savedAfter);
    // Its menu lists what it saved after the deletion alone.
    const auto& items = a->form->commands.posledni;
    EXPECT_EQ(items[0]->hint(), c.savedAfter ? folder / c.savedAfter : "");
    for (std::size_t i = 1; i < items.size(); ++i) {
      EXPECT_EQ(items[i]->hint(), "") << i;
      EXPECT_FALSE(items[i]->enabled()) << i;
      EXPECT_EQ(items[i]->caption(), "Poslední soubor " + std::to_string(i + 1)) << i;
    }
    a->form->close();
    ASSERT_TRUE(a->app->terminated());

    EXPECT_EQ(setting("Nastavení informací", "NÁZEV"), "Jan Novák");
    EXPECT_EQ(setting("Nastavení", "Poslední soubory"), "5");
    EXPECT_EQ(recentNames(), c.listed);
    EXPECT_EQ(recentPaths(), c.savedAfter ? folder / c.listed : "");
    EXPECT_EQ(captionKeys(), captionsOf(c.savedAfter ? std::vector<std::string>{c.savedAfter}
                                                     : std::vector<std::string>{}));
    expectNothingFromBeforeTheDeletion("after the close");
    std::unique_ptr<Program> later = startWindow();
    EXPECT_EQ(later->form->nazev->text(), "Jan Novák");
    EXPECT_EQ(later->form->ListBox2->items().count(), c.savedAfter ? 1 : 0);
    later->form->close();
  }
}

// Window B widens a column and saves b.ucet; then A's deletion fails, or
// succeeds only in part. Where every file that was there stayed (a folder
// the window may not write), nothing was deleted: A keeps its list, and
// B's close writes what B saved and changed. Where one file went while
// another stayed (a folder stands at the settings file's name), or no file
// was there to go, the deletion took place: B leaves out what it saved and
// changed before it.
TEST_F(SharedSettingsDeletion, OnlyADeletionThatTookPlaceMakesTheOtherWindowsForget) {
  const platform::testing::PermissionsHold permissions;
  const std::string noPermissions = permissions.whyNot();
  const std::string settings = folder / "Nastavení.ini";
  const std::string shortNames = folder / "Zkrácená cesta.dat";
  const std::string fullPaths = folder / "Celá cesta.dat";
  const struct {
    const char* name;
    bool needsPermissions;
    std::function<void()> before;
    std::function<void()> after;
    std::vector<std::string> stayed;
    bool deleted;
  } cases[] = {
      {"a folder that may not be written", true, [&] { ::chmod(folder.path().c_str(), 0555); },
       [&] { ::chmod(folder.path().c_str(), 0700); }, {settings, shortNames, fullPaths}, false},
      {"a folder at the settings file's name", false,
       [&] {
         std::filesystem::remove(settings);
         std::filesystem::create_directories(settings + "/uvnitř");
       },
       [&] { std::filesystem::remove_all(settings); }, {settings}, true},
      {"no file there", false, [&] { removeSettingsFiles(); }, [] {}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsPermissions && !noPermissions.empty()) {
      std::cout << "skipped: " << noPermissions << "\n";
      continue;
    }
    filesOfAFirstProgram();
    std::unique_ptr<Program> a = startWindow();
    std::unique_ptr<Program> b = startWindow();
    b->desktop.answerMessagesWhere([](const MessageBoxRequest&) { return true; }, MessageResult::Ok);
    const int widened = b->form->ns[4]->value() + 9;
    b->form->ns[4]->setValue(widened);
    saveDocument(*b, folder / "b.ucet");

    c.before();
    deleteConfiguration(*a);
    c.after();
    std::string told = "Konfigurační soubory byly smazány";
    if (!c.stayed.empty()) {
      told = "Tyto konfigurační soubory se nepodařilo smazat:\r";
      for (const std::string& path : c.stayed) told += "\r" + path;
    }
    EXPECT_EQ(a->desktop.messages().back().text, told);
    EXPECT_EQ(a->form->commands.posledni[0]->hint(), c.deleted ? "" : folder / "f1.ucet");

    b->form->close();
    ASSERT_TRUE(b->app->terminated());
    if (c.deleted) {
      EXPECT_EQ(recentPaths().find("b.ucet"), std::string::npos) << recentPaths();
      EXPECT_NE(setting("Šířka", "4"), std::to_string(widened));
    } else {
      EXPECT_EQ(recentPaths(), folder / "f1.ucet\r\n" + folder / "f2.ucet\r\n" + folder / "f3.ucet\r\n" + folder /
                                   "b.ucet\r\n");
      EXPECT_EQ(setting("Šířka", "4"), std::to_string(widened));
    }
    a->form->close();
    ASSERT_TRUE(a->app->terminated());
  }
}

// The files went, but the count could not be written after them (the disk
// fails the write): the window says that the other windows did not learn of
// the deletion and may write the files again, and why.
TEST_F(SharedSettingsDeletion, ADeletionTheOtherWindowsCouldNotLearnOfIsToldSo) {
  filesOfAFirstProgram();
  const std::string lock = folder / ".Nastavení.lock";
  const std::string mark = lockFileMark(lock);
  const std::string told = platform::testing::inChildProcess([&]() -> std::string {
    std::unique_ptr<Program> a = startWindow();
    if (std::string why = platform::testing::failCalls({{SYS_pwrite64, EIO}}); !why.empty()) return why;
    deleteConfiguration(*a);
    return a->desktop.messages().back().text;
  });
  const std::string programFolder = folder.path().substr(0, folder.path().size() - 1);
  EXPECT_EQ(told,
            "Konfigurační soubory byly smazány.\r\rOstatní okna programu se o smazání nedozvěděla a při zavření mohou "
            "konfigurační soubory zapsat znovu.\rZkontrolujte, zda je na disku se složkou „" +
                programFolder + "“ volné místo.");
  EXPECT_EQ(settingsFiles(), decltype(settingsFiles())(3));
  EXPECT_EQ(lockFileMark(lock), mark);
}

}  // namespace
}  // namespace kvelbor
