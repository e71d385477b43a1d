#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents_fixture.h"
#include "main/font_chooser.h"
#include "platform/io/ini_file.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/events.h"
#include "platform/ui/menu_item.h"
#include "settings/format_choosers.h"
#include "settings/settings_dialog.h"

namespace kvelbor {
namespace {

using namespace platform;

using StoredFontName = kvelbor::testing::DocumentsTest;

// A font that is not installed here stays the document's font: the open
// keeps it, every font list shows it among the installed ones, and the save,
// the choosers and the settings dialog's "Ok" store it as it was.
TEST_F(StoredFontName, AFontThatIsNotInstalledStaysThroughOpenSaveAndOk) {
  desktop.setFontFamilies({"Arial", "MS Sans Serif", "Verdana"});
  const std::vector<std::string> listed = {"Arial", "MS Sans Serif", "Tahoma", "Verdana"};
  start();
  fillDocument();
  const std::string path = folder / "firma.ucet";
  saveAs(path);
  {
    IniFile companion(folder / "firma.ini");
    companion.writeString("Písmo", "Název", "Tahoma");
    companion.commit();
  }

  start();
  form->show();
  desktop.answerFileDialog(path);
  form->commands.Otevrit->click();
  ComboBox& fonts = *form->commands.ComboBox1;
  for (StringGrid* journal : form->journals()) EXPECT_EQ(journal->font().name(), "Tahoma") << journal->name();
  EXPECT_EQ(fonts.items().items(), listed);
  EXPECT_EQ(fonts.text(), "Tahoma");

  form->commands.Ulozit->click();
  EXPECT_EQ(IniFile(folder / "firma.ini").readString("Písmo", "Název", ""), "Tahoma");

  // The main window's chooser opens on it, and its "OK" keeps it.
  desktop.onModal<Tpismoprogram>([&](Tpismoprogram& chooser) {
    EXPECT_EQ(chooser.ComboBox1->items().items(), listed);
    EXPECT_EQ(chooser.ComboBox1->text(), "Tahoma");
    chooser.Button1->userClick();
  });
  form->commands.Pismo->userClick();
  for (StringGrid* journal : form->journals()) EXPECT_EQ(journal->font().name(), "Tahoma") << journal->name();
  EXPECT_EQ(fonts.text(), "Tahoma");

  // So does the settings dialog's; its "Ok" writes the name to the settings file.
  desktop.onModal<Tnastav>([&](Tnastav& d) {
    desktop.input(*d.ListBox1, [&] { d.ListBox1->userClickItem(3); });
    EXPECT_EQ(d.pismoukazka->font().name(), "Tahoma");
    desktop.onModal<Tpismo>([&](Tpismo& chooser) {
      EXPECT_EQ(chooser.ComboBox1->items().items(), listed);
      EXPECT_EQ(chooser.ComboBox1->text(), "Tahoma");
      desktop.pressKey(chooser, vk::Escape);
    });
    desktop.click(namedComponent<Control>(d, "vybratf1"));
    EXPECT_EQ(d.pismoukazka->font().name(), "Tahoma");
    desktop.click(*d.Button17);
  });
  desktop.pick(*form->commands.nastavenip);
  EXPECT_EQ(IniFile(folder / "Nastavení.ini").readString("Písmo", "Název", ""), "Tahoma");
  EXPECT_EQ(form->prehled->font().name(), "Tahoma");
  EXPECT_EQ(fonts.text(), "Tahoma");

  // The next program takes it from the settings file.
  start();
  EXPECT_EQ(form->prehled->font().name(), "Tahoma");
  EXPECT_EQ(form->commands.ComboBox1->items().items(), listed);
  EXPECT_EQ(form->commands.ComboBox1->text(), "Tahoma");
}

}  // namespace
}  // namespace kvelbor
