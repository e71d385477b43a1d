#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "shared_program_folder.h"
#include "platform/io/ini_file.h"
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

}  // namespace
}  // namespace kvelbor
