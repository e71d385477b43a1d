/*
 * Checks byte for byte what the settings save writes to Nastavení.ini. A helper gives every
 * setting on the window a distinct value. The test then seeds the two recent-file list files,
 * starts the window, applies the values, triggers the save with puoClick and compares the file
 * with the golden parts from program_settings_golden.h. Before the comparison the golden text gets
 * CRLF line ends and is encoded to Windows-1250. When KVELBOR_DUMP_GOLDEN names a folder, the
 * written bytes are also copied there as 0.ini or 1.ini, so the golden text can be refreshed by
 * hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "main/main_window.h"
#include "main_window_fixture.h"
#include "platform/text/cp1250.h"
#include "platform/ui/color_button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/menu_item.h"
#include "program_settings_golden.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::TempFolder;

using ProgramSettingsBytes = kvelbor::testing::MainWindowTest;

// Gives every setting of the program settings file a value of its own, so
// that a key written from the wrong field, or in another place, changes the
// file's bytes.
void changeEverySetting(TForm1& form, const std::string& perDocument) {
  MainWindowCommands& c = form.commands;
  // Left 31, top 42, width 1001, height 702. [Program] then reads Top=42 Left=31, so if two of
  // these keys were swapped the bytes would differ.
  form.setBounds(31, 42, 1001, 702);
  form.SpinEdit1->setValue(7);
  c.dan->setItemIndex(1);
  form.ndph->setCaption("0");
  form.SpinEdit2->setValue(77);
  form.ulozlabel->setCaption("Aktivováno");
  form.esclabel->setCaption("Zrušeno");
  form.startlabel->setCaption("Aktivováno");
  form.asociacelabel->setCaption("Aktivováno");
  form.ulozsheslemlabel->setCaption("Aktivováno");
  form.upsu->setCaption("2");
  // perDocument is "0" or "1". It comes out as "Ukládat část nastavení" and decides whether the
  // column layout is written.
  form.uns->setCaption(perDocument);
  form.pocetp->setCaption("7");
  form.prubeh->setCaption("NE");
  form.rzaznamylabel->setCaption("Zrušeno");
  form.vyplnlabel->setCaption("Zrušeno");
  c.HtmlHelp1->setChecked(false);
  c.WinHelp1->setChecked(true);
  form.krizek->setCaption("Ne");
  form.vzhledf->setCaption("2");
  // Only indices 1, 4 and 7 are visible, so "Poslední soubor 2", "5" and "8" read 1 and the rest
  // read 0.
  for (std::size_t i = 0; i < c.posledni.size(); ++i) c.posledni[i]->setVisible(i % 3 == 1);
  // Only even n are checked. That gives the alternating 0, 1, 0, 1 of the four lines after the
  // recent-file flags.
  for (int n = 1; n <= 4; ++n) form.np[n]->setChecked(n % 2 == 0);
  form.CheckBox1->setChecked(false);
  form.CheckBox2->setChecked(true);
  form.CheckBox3->setChecked(true);
  form.logotext->setCaption("Zrušeno");
  form.ikonkylabel->setCaption("Zrušeno");
  form.cjslabel->setCaption("Aktivováno");
  form.tndphlabel->setCaption("Zrušeno");
  form.n1tpn->setCaption("1");
  form.n2tpn->setCaption("2");
  form.n1tpp->setCaption("N");
  form.n2tpp->setCaption("Z");
  // v1 to v19 appear under [Nevyplňovat] at keys 5 to 23, after the four captions set just above.
  for (int n = 1; n <= 19; ++n) form.nz[n]->setCaption("v" + std::to_string(n));
  for (Panel* title : {form.label7, form.label8, form.label10, form.label11, form.label12, form.label16, form.label17,
                       form.label18, form.label19, form.label20})
    title->setCaption("Název " + title->name());
  for (int n = 1; n <= 4; ++n) form.labeln[n]->setCaption("Název n" + std::to_string(n));
  for (int n = 1; n <= 23; ++n) form.labelp[n]->setCaption("Název p" + std::to_string(n));
  // ns[19] breaks the 100 + n pattern with 44, so a shifted index shows. In the golden text, ns 1
  // to 40 sit at keys 1 to 40 and pn 1 to 83 at keys 41 to 123. ns 41 and 42 (141, 142) come last
  // at keys 124 and 125.
  for (int n = 1; n <= 42; ++n) form.ns[n]->setValue(n == 19 ? 44 : 100 + n);
  for (int n = 1; n <= 83; ++n) form.pn[n]->setValue(100 + n);
  // Each button gets the previous colour plus 0x010101: 0x010203 = 66051, then 0x020304 = 131844.
  // This gives the ten rising values under [Barva].
  int colour = 0x010203;
  for (ColorButton* button : {c.barvaor, c.barvasr, c.barvapozadi, c.barvat, c.barvans, c.barvapi, c.barvap, c.barvapt,
                              c.barvapns, c.barvappi}) {
    button->setActiveColor(colour);
    colour += 0x010101;
  }
  // Each sort pair becomes one "a"/"b" key pair. The dr labels are not in pair order: dr4 goes
  // with 1b, dr3 with 2b, dr1 with 3b and dr2 with 4b.
  form.serazenopodlenzd->setCaption("14");
  form.dr4->setCaption("1");
  form.serazenopodle->setCaption("12");
  form.dr3->setCaption("0");
  form.serazenopodlepl->setCaption("18");
  form.dr1->setCaption("1");
  form.serazenopodlepln->setCaption("17");
  form.dr2->setCaption("1");
  // Every third section ([3], [6] … [48]) is written as 0 and all others as 1.
  for (int n = 1; n <= 50; ++n) form.m[n]->setChecked(n % 3 != 0);
  form.nazev->setText("Jan Novák – truhlářství");
  form.adresa->setText("Dlouhá 5");
  form.mesto->setText("Žďár nad Sázavou");
  // The five postcode fields hold 5 to 9.
  for (int n = 1; n <= 5; ++n) form.pscn[n]->setText(std::to_string(n + 4));
  form.ico->setText("12345678");
  form.dic->setText("CZ12345678");
}

// The golden texts are kept with plain line ends.
std::string withCrLf(std::string_view text) {
  // Puts '\r' before every '\n', so "a\nb" becomes "a\r\nb".
  std::string out;
  for (char ch : text) {
    if (ch == '\n') out += '\r';
    out += ch;
  }
  return out;
}

TEST_F(ProgramSettingsBytes, EverySettingInItsPlace) {
  std::string perDocumentHead(kSettingsFileHead);
  const std::string_view programWide = "Ukládat část nastavení=0\n";
  // The per-document head differs only in that one line. If the line were not in the head, find
  // would return npos and replace would throw std::out_of_range.
  perDocumentHead.replace(perDocumentHead.find(programWide), programWide.size(), "Ukládat část nastavení=1\n");
  const struct {
    const char* perDocument;
    std::string golden;
  } cases[] = {
      {"0", std::string(kSettingsFileHead) + std::string(kSettingsFileColumnLayout) + std::string(kSettingsFileTail)},
      {"1", perDocumentHead + std::string(kSettingsFileTail)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.perDocument);
    // [Poslední soubory] holds the captions of the recent-file lists.
    std::string names;
    std::string paths;
    for (int n = 1; n <= 10; ++n) {
      names += "soubor " + std::to_string(n) + ".ucet\r\n";
      paths += folder / ("soubor " + std::to_string(n) + ".ucet\r\n");
    }
    TempFolder::write(folder / "Zkrácená cesta.dat", names);
    TempFolder::write(folder / "Celá cesta.dat", paths);
    // The window starts only after both list files exist, so it loads them.
    start();
    changeEverySetting(*form, c.perDocument);
    form->puoClick();
    const std::string bytes = TempFolder::read(folder / "Nastavení.ini");
    if (const char* dump = std::getenv("KVELBOR_DUMP_GOLDEN"))
      TempFolder::write(std::string(dump) + "/" + c.perDocument + ".ini", bytes);
    EXPECT_EQ(bytes, toCp1250(withCrLf(c.golden)));
  }
}

}  // namespace
}  // namespace kvelbor
