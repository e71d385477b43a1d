/*
 * Checks how the main window writes Nastavení.ini and the recent-file lists in the test folder,
 * and how it reads them back. stateText and setStateText convert a form field of five component
 * types to text and back, so tables of field names and values can set fields, close the window and
 * compare the fields after a fresh start. firstStartHead spells out the fixed opening a first
 * start writes, before the sections that depend on uns. Other tests cover values that fall back to
 * defaults, the window state deciding whether the placement is stored, and a folder that cannot be
 * written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "main/colour_settings.h"
#include "datafile/program_settings_file.h"
#include "main_window_fixture.h"
#include "platform/io/file_errors.h"
#include "platform/io/ini_file.h"
#include "platform/text/cp1250.h"
#include "platform/ui/color_button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::TempFolder;

using ProgramSettingsFile = kvelbor::testing::MainWindowTest;

// What a state field holds, as text: a caption, a text, a value or a tick.
std::string stateText(const Component& c) {
  // The casts are tried in order and the first match wins; any other component gives "?", which no
  // expected value in the tables equals, so the comparison fails.
  if (auto* label = dynamic_cast<const Label*>(&c)) return label->caption();
  if (auto* panel = dynamic_cast<const Panel*>(&c)) return panel->caption();
  if (auto* spin = dynamic_cast<const SpinEdit*>(&c)) return std::to_string(spin->value());
  if (auto* edit = dynamic_cast<const Edit*>(&c)) return edit->text();
  if (auto* box = dynamic_cast<const CheckBox*>(&c)) return box->checked() ? "1" : "0";
  return "?";
}

void setStateText(Component& c, const std::string& text) {
  if (auto* label = dynamic_cast<Label*>(&c)) return label->setCaption(text);
  if (auto* panel = dynamic_cast<Panel*>(&c)) return panel->setCaption(text);
  // std::stoi throws on text that is not a number, so every value a table gives to a spin field
  // must be numeric.
  if (auto* spin = dynamic_cast<SpinEdit*>(&c)) return spin->setValue(std::stoi(text));
  if (auto* edit = dynamic_cast<Edit*>(&c)) return edit->setText(text);
  if (auto* box = dynamic_cast<CheckBox*>(&c)) return box->setChecked(text == "1");
  // FAIL() records the failure and returns from this void helper, so an unsupported field skips
  // its value and the test goes on.
  FAIL() << "no text for " << c.name();
}

// The sections written whatever `uns` says, as a first start writes them.
std::string firstStartHead() {
  // Lines end in \r\n and an empty line separates sections; this is Unicode text, converted with
  // toCp1250 before it is compared with the written bytes.
  std::string t =
      "[Program]\r\nTop=0\r\nLeft=0\r\nWidth=895\r\nHeight=568\r\nStatus=1\r\n"
      "\r\n[Nastavení]\r\n"
      "Poslední soubory=5\r\n"
      "Základ daně=0\r\n"
      "DPH=1\r\n"
      "Automatické ukládání( počet minut )=5\r\n"
      "Automatické ukládání=Zrušeno\r\n"
      "Zavírání programu na ESC=Aktivováno\r\n"
      "Spuštění programu po startu Windows=Zrušeno\r\n"
      "Asociace souborů ( .ucet )=Zrušeno\r\n"
      "Uložení s heslem=Zrušeno\r\n"
      "Ukládat soubory=1\r\n"
      "Ukládat část nastavení=0\r\n"
      "Počet položek =3\r\n"
      "Stav uložení souboru=ANO\r\n"
      "Rozepisovat záznamy=Aktivováno\r\n"
      "Vyplňovat automaticky=Aktivováno\r\n"
      "\r\n[Nápověda]\r\nHtml Help=1\r\nWin Help=0\r\n"
      "\r\n[Okno - Náhled]\r\nPrvní spuštění=Ano\r\n"
      "\r\n[Vzhled]\r\nIkony=1\r\n"
      "\r\n[Poslední soubory]\r\n";
  // Recent-file keys run from 24 to 33 (23 + n for n = 1..10), and each value names its own
  // position.
  for (int n = 1; n <= 10; ++n) t += std::to_string(23 + n) + "=Poslední soubor " + std::to_string(n) + "\r\n";
  t += "\r\n[Zobrazení]\r\n";
  // Visibility is 1 for the first five recent files and 0 for the other five, the same five as
  // Poslední soubory=5 above.
  for (int n = 1; n <= 10; ++n) t += "Poslední soubor " + std::to_string(n) + (n <= 5 ? "=1\r\n" : "=0\r\n");
  t +=
      "panel ( Standardní )=1\r\n"
      "panel ( Formát )=1\r\n"
      "Stavový řádek=1\r\n"
      "panel ( Informace )=1\r\n"
      "Názvy tlačítek=1\r\n"
      "Názvy tlačítek+klávesové zkratky=0\r\n"
      "Velká písmena=0\r\n"
      "Uvítací obrazovka=Aktivováno\r\n"
      "Ikonky v menu=Aktivováno\r\n"
      "Celé jméno souboru=Zrušeno\r\n"
      "Nastavení DPH=Aktivováno\r\n"
      "\r\n[Nevyplňovat]\r\n1=3\r\n2=3\r\n3=3\r\n4=3\r\n";
  // Keys 5 to 19 hold Z, so with keys 1 to 4 and 20 to 23 the section has 23 keys.
  for (int n = 5; n <= 19; ++n) t += std::to_string(n) + "=Z\r\n";
  t += "20=3\r\n21=3\r\n22=4\r\n23=7\r\n";
  return t;
}

TEST_F(ProgramSettingsFile, FirstStartWritesEverySettingInWindows1250) {
  start();
  // The file is read as raw bytes, so the check covers the encoding as well as the text.
  form->puoClick();
  const std::string bytes = TempFolder::read(folder / "Nastavení.ini");
  const std::string head = toCp1250(firstStartHead());
  // The head must match byte for byte; only landmarks of the rest are checked below.
  ASSERT_GE(bytes.size(), head.size());
  EXPECT_EQ(bytes.substr(0, head.size()), head);

  // With program-wide settings the four column groups, the tool bar button
  // flags and the firm data follow, in this order.
  const std::string rest = bytes.substr(head.size());
  std::size_t at = 0;
  for (const char* line : {"\r\n[Názvy]\r\n1=Příjmy\r\n2=Výdaje\r\n", "4=S. + Z. pojištění\r\n", "37=Nákup finan. m.\r\n",
                           "\r\n[Šířka]\r\n", "19=30\r\n", "\r\n[Barva]\r\nAktuálního záznamu=-2147483635\r\n",
                           "Pozadí=16777215\r\n", "Písma titulku=8388608\r\n", "Písma panelu ( Informace )=0\r\n",
                           "\r\n[Seřazení]\r\n1a=0\r\n1b=0\r\n2a=0\r\n2b=0\r\n3a=0\r\n3b=0\r\n4a=0\r\n4b=0\r\n",
                           "\r\n[1]\r\nZobrazení ikon=1\r\n", "\r\n[50]\r\nZobrazení ikon=1\r\n",
                           "\r\n[Nastavení informací]\r\nNÁZEV=\r\nADRESA=\r\nMĚSTO=\r\nPSČ 1=\r\nPSČ 2=\r\nPSČ 3=\r\n"
                           "PSČ 4=\r\nPSŠ 5=\r\nIČO=\r\nDIČ=\r\n"}) {
    // Each search starts where the previous landmark was found, so the landmarks must appear in
    // this order, with other lines allowed between them.
    const std::size_t found = rest.find(toCp1250(line), at);
    ASSERT_NE(found, std::string::npos) << line;
    at = found;
  }
  // The journals' styles, alignment and font close the file.
  EXPECT_TRUE(rest.ends_with(toCp1250("DIČ=\r\n\r\n[Styl písma]\r\nTučné=0\r\nKurzíva=0\r\npodtržené=0\r\n"
                                      "\r\n[Zarovnání textu]\r\nVlevo=0\r\nNa střed=1\r\nVpravo=0\r\n"
                                      "\r\n[Písmo]\r\nNázev=MS Sans Serif\r\n")));
  IniFile written(folder / "Nastavení.ini");
  // Šířka holds 125 keys, and key "123" must read the same number as pn[83] on the form.
  EXPECT_EQ(written.readSection("Šířka").size(), 125u);
  EXPECT_EQ(written.readInteger("Šířka", "123", -1), form->pn[83]->value());
  // The recent-file lists are written beside it, empty.
  EXPECT_EQ(TempFolder::read(folder / "Zkrácená cesta.dat"), "");
  EXPECT_EQ(TempFolder::read(folder / "Celá cesta.dat"), "");
}

TEST_F(ProgramSettingsFile, PerDocumentSettingsLeaveTheColumnGroupsOut) {
  start();
  // With uns set to "1", the close leaves out the four column-group sections, while the other
  // sections, such as Nevyplňovat, are still written.
  form->uns->setCaption("1");
  form->close();
  const IniFile written(folder / "Nastavení.ini");
  for (const char* section : {"Názvy", "Šířka", "Barva", "Seřazení"})
    EXPECT_FALSE(written.sectionExists(section)) << section;
  EXPECT_EQ(written.readString("Nastavení", "Ukládat část nastavení", ""), "1");
  EXPECT_EQ(written.readString("Nevyplňovat", "23", ""), "7");
}

// The firm data and the tool bar flags are the program's, not a document's:
// a close with per-document settings keeps them, and they come back whatever
// "Ukládat část nastavení" says.
TEST_F(ProgramSettingsFile, FirmDataAndToolBarFlagsSurvivePerDocumentSettings) {
  start();
  form->nazev->setText("Jan Novák – truhlářství");
  form->dic->setText("CZ123");
  form->m[7]->setChecked(false);
  form->m[50]->setChecked(false);
  form->close();
  // Two closes with "1" and then one with "0": each start in the loop checks that the values set
  // before the first close survived the previous close.
  for (const char* perDocument : {"1", "1", "0"}) {
    SCOPED_TRACE(perDocument);
    start();
    EXPECT_EQ(form->nazev->text(), "Jan Novák – truhlářství");
    EXPECT_EQ(form->dic->text(), "CZ123");
    EXPECT_FALSE(form->m[7]->checked());
    // m[8] was never changed and stays ticked, so only the two changed entries were stored as
    // unticked.
    EXPECT_TRUE(form->m[8]->checked());
    EXPECT_FALSE(form->m[50]->checked());
    // The flags are applied: the tool button of flag 7 is hidden.
    EXPECT_FALSE(form->commands.Hledatbutton2->visible());
    EXPECT_TRUE(form->commands.prehledkc2->visible());
    // A per-document document was open at the close.
    form->uns->setCaption(perDocument);
    form->close();
  }
}

// A count lowered since the last start shows only the new number of items,
// whatever visibility the file stored for the others.
TEST_F(ProgramSettingsFile, TheFileMenuShowsTheStoredNumberOfRecentFiles) {
  start();
  // Each count is stored by a close and read by the next start; 8 then 3 covers a lowered count, 0
  // hides every item and 10 shows all ten.
  for (int chosen : {8, 3, 0, 10}) {
    SCOPED_TRACE(chosen);
    form->SpinEdit1->setValue(chosen);
    form->close();
    start();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(form->commands.posledni[i]->visible(), i < chosen) << i;
  }
}

TEST_F(ProgramSettingsFile, EverySettingComesBackInAFreshWindow) {
  // Each field name comes with a value in the form stateText produces, "1" or "0" for ticks and
  // decimal text for numbers, so the same string serves to set the field and to check it after the
  // restart.
  const struct {
    const char* field;
    const char* value;
  } changes[] = {
      {"SpinEdit1", "8"},
      {"ndph", "0"},
      {"SpinEdit2", "45"},
      {"ulozlabel", "Aktivováno"},
      {"esclabel", "Zrušeno"},
      {"startlabel", "Aktivováno"},
      {"asociacelabel", "Aktivováno"},
      {"ulozsheslemlabel", "Aktivováno"},
      {"upsu", "0"},
      {"pocetp", "6"},
      {"prubeh", "NE"},
      {"rzaznamylabel", "Zrušeno"},
      {"vyplnlabel", "Zrušeno"},
      {"krizek", "Ne"},
      {"np2", "0"},
      {"np4", "0"},
      {"CheckBox2", "1"},
      {"CheckBox3", "1"},
      {"logotext", "Zrušeno"},
      {"ikonkylabel", "Zrušeno"},
      {"cjslabel", "Aktivováno"},
      {"tndphlabel", "Zrušeno"},
      {"n2tpp", "1"},
      {"nz1", "N"},
      {"nz19", "2"},
      {"label7", "Tržby"},
      {"labeln4", "Jiné výdaje"},
      {"labelp23", "Akcie"},
      {"ns1", "40"},
      {"ns19", "44"},
      {"ns38", "120"},
      {"ns40", "99"},
      {"pn1", "150"},
      {"pn83", "300"},
      {"ns41", "210"},
      {"ns42", "220"},
      {"serazenopodlenzd", "14"},
      {"dr4", "1"},
      {"serazenopodle", "12"},
      {"dr3", "0"},
      {"serazenopodlepl", "18"},
      {"dr1", "1"},
      {"serazenopodlepln", "17"},
      {"nazev", "Jan Novák – truhlářství"},
      {"mesto", "Žďár nad Sázavou"},
      {"pscn5", "591 01"},
      {"dic", "CZ123"},
  };
  start();
  // Two documents saved, before the settings change how a save goes.
  for (const char* name : {"a.ucet", "b.ucet"}) {
    desktop.answerFileDialog(folder / name);
    form->commands.Ulozitjako->click();
  }
  // Applied after both saves, so the documents are saved with the old settings.
  for (const auto& c : changes) setStateText(field(c.field), c.value);
  form->commands.dan->setItemIndex(1);
  form->commands.WinHelp1->setChecked(true);
  form->commands.HtmlHelp1->setChecked(false);
  form->commands.posledni[6]->setVisible(true);
  form->commands.barvapozadi->setActiveColor(clYellow);
  form->commands.barvapns->setActiveColor(clGreen);
  // Width 1000 and height 700 must come back; the position is not compared because the new window
  // opens centred.
  form->setBounds(30, 40, 1000, 700);
  form->close();
  // The close must end the application before the second start.
  ASSERT_TRUE(app->terminated());

  start();
  for (const auto& c : changes) EXPECT_EQ(stateText(field(c.field)), c.value) << c.field;
  EXPECT_EQ(splashesShown, 1);  // only the first start, before the switch was stored
  // The warning captions are rebuilt from the renamed labels: label7 feeds labelupozorneni[1],
  // labeln4 feeds labelupozornenin[4] and labelp23 feeds labelupozornenipn[11].
  EXPECT_EQ(form->labelupozorneni[1]->caption(), "Není vyplněno pole - Tržby");
  EXPECT_EQ(form->labelupozornenin[4]->caption(), "Není vyplněno pole - Jiné výdaje");
  EXPECT_EQ(form->labelupozornenipn[11]->caption(), "Není vyplněno pole - Akcie");
  EXPECT_EQ(form->commands.dan->itemIndex(), 1);
  EXPECT_TRUE(form->commands.WinHelp1->checked());
  EXPECT_FALSE(form->commands.HtmlHelp1->checked());
  EXPECT_TRUE(form->commands.posledni[6]->visible());
  // The count (8) shows the first eight items whatever was stored for them.
  EXPECT_TRUE(form->commands.posledni[7]->visible());
  EXPECT_FALSE(form->commands.posledni[8]->visible());
  EXPECT_EQ(form->commands.barvapozadi->activeColor(), clYellow);
  EXPECT_EQ(form->commands.barvapns->activeColor(), clGreen);
  // barvaor was not changed, so it keeps clHighlight.
  EXPECT_EQ(form->commands.barvaor->activeColor(), clHighlight);
  // The stored colours are applied as well as restored: prehlednd takes the background colour and
  // Panel5's font takes the barvapns colour.
  EXPECT_EQ(form->prehlednd->color(), clYellow);
  EXPECT_EQ(form->Panel5->font().color(), clGreen);
  // The view switches are applied.
  EXPECT_FALSE(form->commands.Format1->checked());
  EXPECT_EQ(form->phorni2->height(), 0);
  EXPECT_EQ(form->stavnaliste->caption(), "NE");
  EXPECT_EQ(form->Panel17->top(), 25);
  EXPECT_TRUE(form->Timer1->enabled());
  // The recent files fill the File menu.
  EXPECT_EQ(form->ListBox2->items().text(), folder / "a.ucet\r\n" + folder / "b.ucet\r\n");
  EXPECT_EQ(form->commands.posledni[1]->caption(), "b.ucet");
  EXPECT_EQ(form->commands.posledni[1]->hint(), folder / "b.ucet");
  EXPECT_TRUE(form->commands.posledni[1]->enabled());
  EXPECT_FALSE(form->commands.posledni[2]->enabled());
  // The window keeps its size and opens centred.
  EXPECT_EQ(form->width(), 1000);
  EXPECT_EQ(form->height(), 700);
  EXPECT_EQ(form->windowState(), WindowState::Normal);
  EXPECT_EQ(form->position(), FormPosition::ScreenCenter);
}

TEST_F(ProgramSettingsFile, WindowStateDecidesWhetherThePlacementIsStored) {
  // Only Normal stores Top, Left, Width and Height beside Status, five keys in all. Minimized and
  // Maximized store Status alone, so the next start keeps the initial width of 895.
  const struct {
    WindowState state;
    const char* status;
    bool placement;
  } cases[] = {
      {WindowState::Normal, "1", true},
      {WindowState::Minimized, "2", false},
      {WindowState::Maximized, "3", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    start();
    form->setBounds(5, 6, 1000, 700);
    form->setWindowState(c.state);
    form->close();
    const IniFile written(folder / "Nastavení.ini");
    EXPECT_EQ(written.readSection("Program").size(), c.placement ? 5u : 1u);
    EXPECT_EQ(written.readString("Program", "Status", ""), c.status);

    start();
    EXPECT_EQ(form->windowState(), c.state);
    EXPECT_EQ(form->width(), c.placement ? 1000 : 895);
  }
}

TEST_F(ProgramSettingsFile, ValuesThatCannotBeUsedKeepTheDefaults) {
  // Each case stores one key, so every other field reads an absent key. An unusable value keeps
  // the default: "pět" gives 5 and "2" for DPH gives 1. Some values are clamped instead: "25"
  // recent files gives 10, and width "5" for column 19 gives 10.
  const struct {
    const char* section;
    const char* key;
    const char* value;
    const char* field;
    const char* expected;
  } cases[] = {
      {"Nastavení", "Poslední soubory", "pět", "SpinEdit1", "5"},
      {"Nastavení", "Poslední soubory", "25", "SpinEdit1", "10"},
      {"Nastavení", "DPH", "2", "ndph", "1"},
      {"Nastavení", "DPH", "0", "ndph", "0"},
      {"Nastavení", "Počet položek", "9", "pocetp", "3"},
      {"Nastavení", "Počet položek", "03", "pocetp", "3"},
      {"Nastavení", "Počet položek", "8", "pocetp", "8"},
      {"Zobrazení", "Velká písmena", "ano", "CheckBox3", "1"},  // not a number: true
      {"Zobrazení", "Názvy tlačítek+klávesové zkratky", "-1", "CheckBox2", "1"},
      {"Šířka", "19", "5", "ns19", "10"},
      {"Šířka", "19", "x", "ns19", "30"},
      {"Seřazení", "1a", "3", "serazenopodlenzd", "0"},   // an amount column of another journal
      {"Seřazení", "1a", "16", "serazenopodlenzd", "16"},
      {"Seřazení", "2a", "13", "serazenopodle", "0"},
      {"Seřazení", "2a", "2", "serazenopodle", "2"},
      {"Seřazení", "3a", "18", "serazenopodlepl", "18"},
      {"Seřazení", "4a", "18", "serazenopodlepln", "0"},
      {"Seřazení", "4a", "", "serazenopodlepln", "0"},
      {"Seřazení", "4b", "", "dr2", ""},  // any direction but "0" sorts newest first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    // The key is written through a file opened with Start::Fresh and committed before start()
    // reads it.
    IniFile settings(folder / "Nastavení.ini", IniFile::Start::Fresh);
    settings.writeString(c.section, c.key, c.value);
    settings.commit();
    start();
    EXPECT_EQ(stateText(field(c.field)), c.expected);
  }
}

TEST_F(ProgramSettingsFile, TaxBaseAndWindowSizeTakeOnlyUsableNumbers) {
  // One text serves Width, Height and Základ daně. Only "1" selects dan item 1; "1" and "2" are
  // taken as sizes, while "0", "-1" and "x" leave 895 by 568 and item 0.
  const struct {
    const char* text;
    int danItem;
    std::optional<int> size;  // none: the window keeps its initial size
  } cases[] = {{"1", 1, 1}, {"0", 0, {}}, {"2", 0, 2}, {"-1", 0, {}}, {"x", 0, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    IniFile settings(folder / "Nastavení.ini", IniFile::Start::Fresh);
    settings.writeString("Program", "Status", "1");
    settings.writeString("Program", "Width", c.text);
    settings.writeString("Program", "Height", c.text);
    settings.writeString("Nastavení", "Základ daně", c.text);
    settings.commit();
    start();
    EXPECT_EQ(form->commands.dan->itemIndex(), c.danItem);
    EXPECT_EQ(form->width(), c.size.value_or(895));
    EXPECT_EQ(form->height(), c.size.value_or(568));
  }
}

TEST_F(ProgramSettingsFile, AbsentKeysKeepTheDefaults) {
  IniFile settings(folder / "Nastavení.ini", IniFile::Start::Fresh);
  // Status 0 comes with a Width of 1200 and no other key, so every field in the table below reads
  // an absent key.
  settings.writeInteger("Program", "Status", 0);
  settings.writeInteger("Program", "Width", 1200);
  settings.commit();
  start();
  // Without a state no stored size applies.
  EXPECT_EQ(form->width(), 895);
  EXPECT_EQ(form->windowState(), WindowState::Normal);
  const struct {
    const char* field;
    const char* value;
  } defaults[] = {{"ndph", "1"},     {"pocetp", "3"},    {"uns", "0"},          {"logotext", "Aktivováno"},
                  {"label7", "Příjmy"}, {"ns19", "30"},  {"nz18", "4"},         {"serazenopodle", "0"},
                  {"SpinEdit2", "5"}, {"CheckBox2", "1"} /* an absent Boolean is true */, {"krizek", "Ano"}};
  for (const auto& d : defaults) EXPECT_EQ(stateText(field(d.field)), d.value) << d.field;
  // This is the only start in the test, and the splash shows with its switch absent.
  EXPECT_EQ(splashesShown, 1);
  // Both help formats ticked; the recent-file items lose their captions.
  EXPECT_TRUE(form->commands.HtmlHelp1->checked());
  EXPECT_TRUE(form->commands.WinHelp1->checked());
  EXPECT_EQ(form->commands.posledni[0]->caption(), "");
  // The count, not the stored visibility, decides which items show.
  EXPECT_TRUE(form->commands.posledni[4]->visible());
  EXPECT_FALSE(form->commands.posledni[5]->visible());
}

TEST_F(ProgramSettingsFile, AFolderThatCannotBeWrittenIsReportedOnceAndTheWindowCloses) {
  start();
  // A recent file is added, so the close has a list to write too; yet only one report may appear.
  form->ListBox1->items().add("a.ucet");
  std::filesystem::remove_all(folder.path());
  const std::size_t before = desktop.messages().size();
  // Every message is answered Ok, so a second report could not block the close, and the count
  // below would reveal it.
  desktop.answerMessagesWhere([](const MessageBoxRequest&) { return true; }, MessageResult::Ok);
  form->close();
  EXPECT_TRUE(app->terminated());
  ASSERT_EQ(desktop.messages().size(), before + 1);
  EXPECT_EQ(desktop.messages().back().text, "Soubor „" + folder.path() + "Nastavení.ini“ nelze zapsat.\rSložka „" +
                                                folderForMessage(folder.path()) + "“ neexistuje.");
  EXPECT_EQ(desktop.messages().back().caption, "Chyba");
  EXPECT_EQ(desktop.messages().back().icon, MessageIcon::Error);
}

}  // namespace
}  // namespace kvelbor
