#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shared_program_folder.h"
#include "platform/io/ini_file.h"
#include "platform/text/cp1250.h"
#include "platform/ui/menu_item.h"
#include "settings/settings_dialog.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::TempFolder;

// Two program windows over one program folder: each writes back only what
// it changed.
using SharedProgramFolder = kvelbor::testing::SharedProgramFolderTest;

TEST_F(SharedProgramFolder, EitherCloseOrderKeepsTheFirstsFirmDataAndBothDocuments) {
  for (const bool firstClosesFirst : {true, false}) {
    SCOPED_TRACE(firstClosesFirst ? "first closes first" : "second closes first");
    removeSettingsFiles();
    start();
    form->show();
    std::unique_ptr<Program> second = startWindow();

    form->nazev->setText("Jan Novák");
    form->dic->setText("CZ123");
    saveAs(folder / "první.ucet");
    second->desktop.answerFileDialog(folder / "druhý.ucet");
    second->form->commands.Ulozitjako->click();

    if (firstClosesFirst) {
      form->close();
      second->form->close();
    } else {
      second->form->close();
      form->close();
    }
    const IniFile settings(folder / "Nastavení.ini");
    EXPECT_EQ(settings.readString("Nastavení informací", "NÁZEV", ""), "Jan Novák");
    EXPECT_EQ(settings.readString("Nastavení informací", "DIČ", ""), "CZ123");
    // The document of the window closed last is new to the list the other
    // wrote: it goes to the end.
    const std::string first = folder / "první.ucet";
    const std::string other = folder / "druhý.ucet";
    EXPECT_EQ(recentPaths(), firstClosesFirst ? first + "\r\n" + other + "\r\n" : other + "\r\n" + first + "\r\n");

    // Both come back in the next program.
    start();
    EXPECT_EQ(form->nazev->text(), "Jan Novák");
    EXPECT_EQ(form->ListBox2->items().count(), 2);
  }
}

// A program that changed nothing leaves the files as another one wrote them;
// one that changed a setting writes that setting only.
TEST_F(SharedProgramFolder, OnlyChangedSettingsAreWrittenBack) {
  removeSettingsFiles();
  start();
  form->puoClick();
  std::unique_ptr<Program> second = startWindow();
  form->SpinEdit1->setValue(8);
  form->close();
  second->form->nazev->setText("Truhlářství");
  second->form->close();
  const IniFile settings(folder / "Nastavení.ini");
  EXPECT_EQ(settings.readString("Nastavení", "Poslední soubory", ""), "8");
  EXPECT_EQ(settings.readString("Nastavení informací", "NÁZEV", ""), "Truhlářství");
}

// "Ok" of the settings dialog writes the file at once, so a program started
// later reads the new values.
TEST_F(SharedProgramFolder, TheSettingsDialogsOkWritesTheFile) {
  removeSettingsFiles();
  start();
  form->show();
  desktop.onModal<Tnastav>([&](Tnastav& d) {
    desktop.input(*d.ListBox1, [&] { d.ListBox1->userClickItem(7); });
    Edit& name = namedComponent<Edit>(d, "nazev");
    desktop.input(name, [&] { name.userSetText("Firma s.r.o."); });
    desktop.click(*d.Button17);
  });
  desktop.pick(*form->commands.nastavenip);
  std::unique_ptr<Program> second = startWindow();
  EXPECT_EQ(second->form->nazev->text(), "Firma s.r.o.");
}

// "Nový prázdný list" starts the program once more, its window a little
// right of and below this one; the started program opens there.
TEST_F(SharedProgramFolder, TheSecondWindowOpensOffset) {
  start();
  form->show();
  form->setBounds(100, 80, 895, 568);
  form->commands.Novylist->click();
  ASSERT_EQ(desktop.processStarts().size(), 1u);
  EXPECT_EQ(desktop.processStarts()[0], std::vector<std::string>{exePath()});
  ASSERT_EQ(desktop.processEnvironments()[0].size(), 1u);
  const std::string entry = desktop.processEnvironments()[0][0];
  ASSERT_TRUE(entry.starts_with("KVELBOR_OPENER_PLACEMENT="));

  ::setenv("KVELBOR_OPENER_PLACEMENT", entry.substr(entry.find('=') + 1).c_str(), 1);
  std::unique_ptr<Program> second = startWindow();
  EXPECT_EQ(second->form->left(), 130);
  EXPECT_EQ(second->form->top(), 110);
  EXPECT_EQ(second->form->position(), FormPosition::Designed);
  // The request was this window's; a program it starts does not inherit it.
  EXPECT_EQ(::getenv("KVELBOR_OPENER_PLACEMENT"), nullptr);
}

}  // namespace
}  // namespace kvelbor
