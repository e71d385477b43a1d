#include "datafile/companion_ini.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents_fixture.h"
#include "main/colour_settings.h"
#include "main_window_fixture.h"
#include "platform/io/ini_file.h"
#include "platform/io/safe_file.h"
#include "platform/text/cp1250.h"
#include "platform/ui/color_button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::TempFolder;

using CompanionIni = kvelbor::testing::MainWindowTest;

TEST(CompanionIniPath, NameUpToTheFirstDotBesideTheDataFile) {
  const struct {
    const char* dataFile;
    const char* companion;
  } cases[] = {
      {"/data/firma.2004.ucet", "/data/firma.ini"},
      {"/data/firma.2005.ucet", "/data/firma.ini"},
      {"a.b.ucet", "a.ini"},
      {"/data.old/Nový.ucet", "/data.old/Nový.ini"},
      {"/data/firma", "/data/.ini"},
      {"/data/.ucet", "/data/.ini"},
  };
  for (const auto& c : cases) EXPECT_EQ(companionIniPath(c.dataFile), c.companion) << c.dataFile;
}

TEST_F(CompanionIni, WritesTheDocumentKeysInOrderInWindows1250) {
  start();
  form->Penize1->setText("1500,5");
  form->penizeppn[11]->setText("-3");
  form->sv->setCaption("1.2.2004 v 9:05:00");
  form->ListBox1->items().assign({"firma.ucet"});
  form->ListBox2->items().assign({folder / "firma.ucet"});
  form->WriteCompanionIni(folder / "firma.2004.ucet");

  std::string expected =
      "[Počet]\r\nPoložky=3\r\n"
      "\r\n[Nastavení]\r\nDPH=1\r\nDaň=0\r\nUkládat část nastavení=0\r\n"
      "\r\n[Zobrazení]\r\npanel ( Standardní )=1\r\npanel ( Formát )=1\r\nStavový řádek=1\r\n"
      "panel ( Informace )=ANO\r\n"
      "\r\n[Styl písma]\r\nTučné=0\r\nKurzíva=0\r\npodtržené=0\r\n"
      "\r\n[Zarovnání textu]\r\nVlevo=0\r\nNa střed=1\r\nVpravo=0\r\n"
      "\r\n[Písmo]\r\nNázev=MS Sans Serif\r\n"
      "\r\n[Informace]\r\n1=1.2.2004 v 9:05:00\r\n2=?\r\n"
      "\r\n[Údaje]\r\nČástka 1=1500,5\r\n";
  for (int n = 2; n <= 36; ++n) expected += "Částka " + std::to_string(n) + "=0\r\n";
  expected += "Částka 37=-3\r\n";
  EXPECT_EQ(TempFolder::read(folder / "firma.ini"), toCp1250(expected));
  EXPECT_EQ(form->ulozsouborlabel->caption(), "ANO");
  EXPECT_EQ(form->commands.posledni[0]->caption(), "firma.ucet");
  EXPECT_TRUE(form->commands.posledni[0]->enabled());
}

TEST_F(CompanionIni, UpdatesKeyByKeyAndKeepsWhatALaterSaveLeavesOut) {
  start();
  TempFolder::write(folder / "firma.ini", toCp1250("[Cizí]\r\nklíč=1\r\n[Údaje]\r\nČástka 1=7\r\nPoznámka=ano\r\n"));
  form->uns->setCaption("1");
  form->label7->setCaption("Tržby");
  form->WriteCompanionIni(folder / "firma.ucet");
  form->uns->setCaption("0");
  form->label7->setCaption("Příjmy");
  form->Penize1->setText("12");
  form->WriteCompanionIni(folder / "firma.ucet");

  const IniFile written(folder / "firma.ini");
  EXPECT_EQ(written.readString("Cizí", "klíč", ""), "1");
  EXPECT_EQ(written.readString("Údaje", "Poznámka", ""), "ano");
  EXPECT_EQ(written.readString("Údaje", "Částka 1", ""), "12");
  EXPECT_EQ(written.readString("Nastavení", "Ukládat část nastavení", ""), "0");
  // The groups of the earlier per-document save stay, unread while `uns` is "0".
  EXPECT_EQ(written.readString("Názvy", "1", ""), "Tržby");
  EXPECT_EQ(written.readSection("Šířka").size(), 125u);
  EXPECT_EQ(written.readSection("Barva").size(), 10u);
  EXPECT_EQ(written.readSection("Seřazení").size(), 8u);

  start();
  form->ReadCompanionIni(folder / "firma.ucet");
  EXPECT_EQ(form->label7->caption(), "Příjmy");
}

TEST_F(CompanionIni, ADocumentReadsBackIntoAFreshWindow) {
  desktop.setFontFamilies({"Arial", "DejaVu Sans"});
  start();
  form->uns->setCaption("1");
  form->ndph->setCaption("0");
  form->pocetp->setCaption("5");
  form->commands.dan->setItemIndex(1);
  form->commands.standardni1->setChecked(false);
  form->commands.Stavovyradek1->click();
  form->stavnaliste->setCaption("NE");
  form->commands.tucnes->setDown(true);
  form->commands.nastred->setDown(false);
  form->commands.doprava->setDown(true);
  form->prehled->font().setName("Arial");
  form->sv->setCaption("1.2.2004 v 9:05:00");
  form->pz->setCaption("3.4.2005 v 18:00:01");
  form->penize2->setText("20,5");
  form->penizen[4]->setText("4");
  form->labelp[22]->setCaption("Stroje");
  form->labeln[1]->setCaption("Vklady");
  form->ns[38]->setValue(120);
  form->ns[19]->setValue(12);
  form->pn[83]->setValue(101);
  form->ns[41]->setValue(200);
  form->ns[42]->setValue(210);
  form->commands.barvapozadi->setActiveColor(clYellow);
  form->commands.barvappi->setActiveColor(clBtnFace);
  form->serazenopodlenzd->setCaption("15");
  form->dr4->setCaption("1");
  form->serazenopodlepl->setCaption("18");
  const std::string dataFile = folder / "firma.2004.ucet";
  form->WriteCompanionIni(dataFile);

  start();
  form->ReadCompanionIni(dataFile);
  EXPECT_EQ(form->uns->caption(), "1");
  EXPECT_EQ(form->ndph->caption(), "0");
  EXPECT_EQ(form->pocetp->caption(), "5");
  EXPECT_EQ(form->commands.dan->itemIndex(), 1);
  EXPECT_FALSE(form->commands.standardni1->checked());
  EXPECT_FALSE(form->commands.standardni->visible());
  EXPECT_EQ(form->phorni1->height(), 0);
  EXPECT_EQ(form->phorni2->height(), 25);
  EXPECT_EQ(form->Panel17->top(), 25);
  EXPECT_FALSE(form->dolnilista->visible());
  EXPECT_FALSE(form->commands.Stavovyradek1->checked());
  EXPECT_EQ(form->stavnaliste->caption(), "NE");
  EXPECT_FALSE(form->commands.Informace1->checked());
  EXPECT_TRUE(form->commands.tucnes->down());
  EXPECT_FALSE(form->commands.kurzivas->down());
  EXPECT_FALSE(form->commands.nastred->down());
  EXPECT_TRUE(form->commands.doprava->down());
  EXPECT_EQ(form->prehled->font().name(), "Arial");
  EXPECT_EQ(form->commands.ComboBox1->text(), "Arial");
  EXPECT_EQ(form->sv->caption(), "1.2.2004 v 9:05:00");
  EXPECT_EQ(form->pz->caption(), "3.4.2005 v 18:00:01");
  // The stored totals are not trusted: the journals, holding no records, sum to 0.
  EXPECT_EQ(form->penize2->text(), "0");
  EXPECT_EQ(form->penizen[4]->text(), "0");
  EXPECT_EQ(form->Penize1->text(), "0");
  EXPECT_EQ(form->labelp[22]->caption(), "Stroje");
  EXPECT_EQ(form->labelupozornenipn[10]->caption(), "Není vyplněno pole - Stroje");
  EXPECT_EQ(form->labelupozornenin[1]->caption(), "Není vyplněno pole - Vklady");
  EXPECT_EQ(form->ns[38]->value(), 120);
  EXPECT_EQ(form->ns[19]->value(), 12);
  EXPECT_EQ(form->pn[83]->value(), 101);
  // The last two payer non-tax columns too.
  EXPECT_EQ(form->ns[41]->value(), 200);
  EXPECT_EQ(form->ns[42]->value(), 210);
  EXPECT_EQ(form->commands.barvapozadi->activeColor(), clYellow);
  EXPECT_EQ(form->commands.barvappi->activeColor(), clBtnFace);
  // The appearance is applied: colours, the first alignment down, the styles down.
  EXPECT_EQ(form->prehledpln->color(), clYellow);
  EXPECT_EQ(form->aktual->font().color(), clBtnFace);
  EXPECT_EQ(form->prehledpln->alignment(), Alignment::Right);
  EXPECT_EQ(form->prehledpln->font().style(), fsBold);
  EXPECT_EQ(form->prehledpln->font().name(), "Arial");
  EXPECT_EQ(form->serazenopodlenzd->caption(), "15");
  EXPECT_EQ(form->dr4->caption(), "1");
  EXPECT_EQ(form->serazenopodlepl->caption(), "18");
  EXPECT_EQ(form->ulozsouborlabel->caption(), "ANO");
  EXPECT_EQ(form->SaveDialog1->fileName(), dataFile);
}

// A data file without its companion (a diskette copy, say) keeps the columns
// it holds: its item count is the one its journal was stored with, so no
// record loses the amounts of its last items.
TEST_F(CompanionIni, AFileWithoutItsCompanionKeepsItsItemCount) {
  start();
  form->pocetp->setCaption("3");
  StringGrid& prehled = *form->prehled;
  prehled.setRowCount(3);
  prehled.setColCount(14);  // as an open of an 8-item file leaves it
  prehled.setCell(13, 0, "77");
  form->ReadCompanionIni(folder / "kopie.ucet");
  EXPECT_EQ(form->pocetp->caption(), "8");
  EXPECT_EQ(prehled.colCount(), 14);
  EXPECT_EQ(prehled.cell(13, 0), "77");
}

// A companion with fewer items than its data file holds (another window's,
// or one a save left behind when it ended between the data file and its
// companion) cuts no column off: the file's own count is kept.
TEST_F(CompanionIni, ACompanionWithFewerItemsThanItsFileCutsNoColumnOff) {
  const struct {
    const char* companion;
    int fileColumns;
    const char* items;
  } cases[] = {{"3", 14, "8"}, {"5", 12, "6"}, {"6", 12, "6"}, {"4", 10, "4"}};
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("companion ") + c.companion + ", columns " + std::to_string(c.fileColumns));
    TempFolder::write(folder / "firma.ini", toCp1250(std::string("[Počet]\r\nPoložky=") + c.companion + "\r\n"));
    form->pocetp->setCaption("3");
    StringGrid& prehled = *form->prehled;
    prehled.setRowCount(2);
    prehled.setColCount(c.fileColumns);  // as an open of the file leaves it
    const int last = c.fileColumns - 1;
    for (int col = 4; col < last; ++col) prehled.setCell(col, 0, "0");
    prehled.setCell(last, 0, "77");
    form->ReadCompanionIni(folder / "firma.ucet");
    EXPECT_EQ(form->pocetp->caption(), c.items);
    EXPECT_EQ(prehled.colCount(), 6 + (c.items[0] - '0'));
    EXPECT_EQ(prehled.cell(last, 0), "77");
  }
}

TEST_F(CompanionIni, ValuesThatCannotBeUsedKeepTheWindowsValues) {
  start();
  TempFolder::write(folder / "firma.ini", toCp1250("[Počet]\r\nPoložky=9\r\n"
                                                   "[Nastavení]\r\nDPH=ano\r\nDaň=2\r\nUkládat část nastavení=1\r\n"
                                                   "[Písmo]\r\nNázev=Neznámé písmo\r\n"
                                                   "[Šířka]\r\n19=5\r\n"
                                                   "[Seřazení]\r\n2a=13\r\n4a=17\r\n"));
  form->ReadCompanionIni(folder / "firma.ucet");
  EXPECT_EQ(form->pocetp->caption(), "3");
  EXPECT_EQ(form->ndph->caption(), "1");
  EXPECT_EQ(form->commands.dan->itemIndex(), 0);
  // A font that is not installed is no such value: the journals take it, and
  // the font list shows it.
  EXPECT_EQ(form->prehled->font().name(), "Neznámé písmo");
  EXPECT_EQ(form->commands.ComboBox1->text(), "Neznámé písmo");
  EXPECT_EQ(form->ns[19]->value(), 10);
  EXPECT_EQ(form->serazenopodle->caption(), "0");
  EXPECT_EQ(form->serazenopodlepln->caption(), "17");
  // Colours the file does not hold keep the button's colour.
  for (const ColourSetting& s : colourSettings())
    EXPECT_EQ((form->commands.*s.button)->activeColor(), s.initial) << s.key;
}

// A companion written without some of the style and alignment keys turns
// nothing on that it does not name: a missing style is off, and the text
// stays centred unless a side alignment is on.
TEST_F(CompanionIni, MissingStyleAndAlignmentKeysTurnNothingOn) {
  const struct {
    const char* file;
    int style;
    Alignment alignment;
  } cases[] = {
      {"[Počet]\r\nPoložky=3\r\n", 0, Alignment::Center},
      {"[Styl písma]\r\nKurzíva=1\r\n", fsItalic, Alignment::Center},
      {"[Styl písma]\r\nTučné=1\r\npodtržené=1\r\n[Zarovnání textu]\r\nVpravo=1\r\n", fsBold | fsUnderline,
       Alignment::Right},
      {"[Zarovnání textu]\r\nVlevo=1\r\n", 0, Alignment::Left},
      {"[Zarovnání textu]\r\nVlevo=0\r\nNa střed=0\r\nVpravo=0\r\n", 0, Alignment::Center},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TempFolder::write(folder / "styl.ini", toCp1250(c.file));
    start();
    form->ReadCompanionIni(folder / "styl.ucet");
    MainWindowCommands& commands = form->commands;
    EXPECT_EQ(commands.tucnes->down(), (c.style & fsBold) != 0);
    EXPECT_EQ(commands.kurzivas->down(), (c.style & fsItalic) != 0);
    EXPECT_EQ(commands.podtrzenes->down(), (c.style & fsUnderline) != 0);
    EXPECT_EQ(commands.doleva->down(), c.alignment == Alignment::Left);
    EXPECT_EQ(commands.nastred->down(), c.alignment == Alignment::Center);
    EXPECT_EQ(commands.doprava->down(), c.alignment == Alignment::Right);
    EXPECT_EQ(form->prehledpln->font().style(), c.style);
    EXPECT_EQ(form->prehledpln->alignment(), c.alignment);
  }
}

// The totals are the journals' sums whatever the companion INI holds, and
// one cell that is no number costs only its own column's total, with one
// message that names it.
TEST_F(CompanionIni, TheTotalsAreSummedFromTheJournalsWhateverTheFileSays) {
  for (const bool withFile : {false, true}) {
    SCOPED_TRACE(withFile ? "with the file" : "without the file");
    deleteFileIfExists(folder / "bez.ini");
    if (withFile)
      TempFolder::write(folder / "bez.ini",
                        toCp1250("[Údaje]\r\nČástka 1=999\r\nČástka 2=abc\r\nČástka 11=12\r\n"));
    start();
    // Two records in the non-payer tax-base journal; empty cells count as 0.
    StringGrid& prehled = *form->prehled;
    prehled.setRowCount(3);
    prehled.setRowTexts(0, {"1", "01.01.2004", "", "", "100", "", "20", "", ""});
    prehled.setRowTexts(1, {"2", "02.01.2004", "", "", "50,5", "3", "", "", ""});
    // A damaged amount in the first column of the non-payer non-tax journal.
    form->prehlednd->setRowCount(3);
    form->prehlednd->setRowTexts(0, {"1", "01.01.2004", "", "", "8", "1", "", ""});
    form->prehlednd->setRowTexts(1, {"2", "01.01.2004", "", "", "abc", "2", "", ""});
    form->prehledpln->setRowCount(2);
    form->prehledpln->setRowTexts(0, {"1", "01.01.2004", "", "", "", "", "", "", "7"});
    form->penize3->setText("999");
    form->penizen[1]->setText("5");
    form->commands.nastred->setDown(false);
    form->commands.standardni1->setChecked(false);
    const std::size_t before = desktop.messages().size();
    desktop.answerNextMessage(MessageResult::Ok);

    form->ReadCompanionIni(folder / "bez.ucet");

    ASSERT_EQ(desktop.messages().size(), before + 1);
    EXPECT_EQ(desktop.messages().back().text,
              "Některé částky nelze přečíst, součty jejich sloupců zůstávají beze změny:\r"
              "Neplátci DPH, Neovlivňující základ daně: záznam 2, sloupec „Peněžní vklady“");
    EXPECT_EQ(desktop.messages().back().caption, "Upozornění");
    const struct {
      Edit* total;
      const char* text;
    } totals[] = {
        {form->Penize1, "150,5"}, {form->penize2, "3"},      {form->penize3, "20"},
        {form->penize4, "0"},     {form->penizep[1], "0"},   {form->penizen[1], "5"},
        {form->penizen[2], "3"},  {form->penize1p, "0"},     {form->penizeppn[2], "7"},
        {form->penizeppn[1], "0"},
    };
    for (const auto& t : totals) EXPECT_EQ(t.total->text(), t.text) << t.total->name();
    if (!withFile) {
      // The view and the look stay as they were: no style turns on and the
      // alignment does not jump to the left.
      EXPECT_FALSE(form->commands.standardni1->checked());
      for (ToolButton* b : {form->commands.tucnes, form->commands.kurzivas, form->commands.podtrzenes})
        EXPECT_FALSE(b->down()) << b->name();
      EXPECT_EQ(form->prehledpl->font().style(), 0);
      EXPECT_FALSE(form->commands.doleva->down());
      EXPECT_FALSE(fileExists(folder / "bez.ini"));
    }
    EXPECT_EQ(form->ulozsouborlabel->caption(), "ANO");
  }
}

// Books reached by a symbolic link ("aktualni.ucet", the year's book).
class CompanionOfALink : public kvelbor::testing::DocumentsTest {
 protected:
  const std::string link = folder / "aktualni.ucet";
  // A fresh window that opens `path`.
  void openIn(const std::string& path) {
    start();
    desktop.answerFileDialog(path);
    form->commands.Otevrit->click();
    ASSERT_EQ(form->ccesta->caption(), path);
  }
  // The open book set in bold, saved with Ctrl+S.
  void saveInBold() {
    form->commands.tucnes->setDown(true);
    form->markDocumentModified();
    form->commands.Ulozit->click();
    EXPECT_FALSE(form->documentModified());
  }
  bool bold() const { return form->commands.tucnes->down(); }
  // A data file of one record without a companion.
  static void writeBook(const std::string& path) {
    kvelbor::testing::TestDocument document;
    document.fill(1, 1, 1, 1);
    writeDataFile(path, document.view());
  }
};

// A book saved through the link keeps its companion beside the data file
// the link leads to, so it goes with the records whatever name opens them;
// once the link leads to the next year's book, that book's own is read.
TEST_F(CompanionOfALink, TheCompanionGoesBesideTheFileTheLinkLeadsTo) {
  writeBook(folder / "2026.ucet");
  writeBook(folder / "2027.ucet");
  TempFolder::write(folder / "2027.ini", toCp1250("[Styl písma]\r\nTučné=0\r\n"));
  std::filesystem::create_symlink("2026.ucet", link);

  openIn(link);
  saveInBold();
  EXPECT_EQ(IniFile(folder / "2026.ini").readString("Styl písma", "Tučné", ""), "1");
  EXPECT_FALSE(std::filesystem::exists(folder / "aktualni.ini"));

  for (const std::string& name : {link, folder / "2026.ucet"}) {
    SCOPED_TRACE(name);
    openIn(name);
    EXPECT_TRUE(bold());
  }

  // The year's turn: the link leads to 2027's book.
  std::filesystem::remove(link);
  std::filesystem::create_symlink("2027.ucet", link);
  openIn(link);
  EXPECT_FALSE(bold());
}

// A book saved through a link before kept its companion beside the link:
// where the data file has none of its own, that one is read, and the next
// save writes the data file's own, leaving the old one as it was.
TEST_F(CompanionOfALink, ACompanionOnlyBesideTheLinkIsReadAndTheNextSaveWritesTheBooksOwn) {
  writeBook(folder / "2026.ucet");
  std::filesystem::create_symlink("2026.ucet", link);
  const std::string old = toCp1250("[Styl písma]\r\nTučné=1\r\nKurzíva=1\r\n");
  TempFolder::write(folder / "aktualni.ini", old);

  openIn(link);
  EXPECT_TRUE(bold());
  EXPECT_TRUE(form->commands.kurzivas->down());
  form->commands.kurzivas->setDown(false);
  saveInBold();
  EXPECT_EQ(TempFolder::read(folder / "aktualni.ini"), old);
  EXPECT_EQ(IniFile(folder / "2026.ini").readString("Styl písma", "Kurzíva", ""), "0");

  // Opened either way, the book reads its own now.
  for (const std::string& name : {link, folder / "2026.ucet"}) {
    SCOPED_TRACE(name);
    openIn(name);
    EXPECT_TRUE(bold());
    EXPECT_FALSE(form->commands.kurzivas->down());
  }
}

}  // namespace
}  // namespace kvelbor
