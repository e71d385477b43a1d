/*
 * Tests the main window's state right after start() and after its two reset routines,
 * ResetDocument and ResetBeforeOpen. The first-start test reads a table of named state fields
 * through stateText, then checks colour buttons, panel layout and header fonts directly. The reset
 * tests first move the window away from its defaults, run the reset, and expect the defaults back.
 * The ResetBeforeOpen tests also write Nastavení.ini in the fixture's folder to drive the view
 * switches and the colours the reset reads. Each test calls the fixture's start() before touching
 * form.
 */
#include <gtest/gtest.h>

#include <string>

#include "main/colour_settings.h"
#include "main_window_fixture.h"
#include "platform/io/ini_file.h"
#include "platform/ui/color_button.h"
#include "platform/ui/menu.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;

// What a state field holds, as text: a caption, a text or a tick.
std::string stateText(const Component& c) {
  // The first cast that succeeds decides the text. A component of none of these kinds gives "?",
  // so the table's "?" rows (sv, pz) would also pass for such a component.
  if (auto* label = dynamic_cast<const Label*>(&c)) return label->caption();
  if (auto* panel = dynamic_cast<const Panel*>(&c)) return panel->caption();
  if (auto* edit = dynamic_cast<const Edit*>(&c)) return edit->text();
  if (auto* box = dynamic_cast<const CheckBox*>(&c)) return box->checked() ? "ticked" : "unticked";
  // A list box gives its whole item list as one text, and ListBox1 is expected to give "".
  if (auto* list = dynamic_cast<const ListBox*>(&c)) return list->items().text();
  return "?";
}

using Defaults = kvelbor::testing::MainWindowTest;

TEST_F(Defaults, FirstStartValues) {
  start();
  // The expected value is a std::string so that ccesta can be built at run time from the fixture
  // folder's path.
  const struct {
    const char* field;
    std::string value;
  } values[] = {
      {"ndph", "1"},
      {"pocetp", "3"},
      {"verze", "1.4"},
      {"zcesta", "Nový.ucet"},
      {"ccesta", folder.path() + "Nový.ucet"},
      {"konecse", "konecse"},
      {"kontrolao", "0"},
      {"cesta", "Cesta"},
      {"cesta2", "Cesta2"},
      {"ps", "PS"},
      {"sp1", "NE"},
      {"sv", "?"},
      {"pz", "?"},
      {"konecprogramu", "NE"},
      {"stavpriukladani", "stav"},
      {"Odeslat", "Odeslat"},
      {"odeslatA", ""},
      {"ListBox1", ""},
      {"titulek", "Kvelbor [ Neplátci DPH ] - Nový.ucet"},
      {"ndphtext", "Neplátci DPH"},
      {"heslosouboru", ""},
      {"akceheslo", "Kontrola hesla souboru"},
      {"khs", "Aktivováno"},
      {"kontrolazobrazeniheslalabel", "NE"},
      {"esclabel", "Aktivováno"},
      {"ulozlabel", "Zrušeno"},
      {"SpinEdit2", "5"},
      {"startlabel", "Zrušeno"},
      {"asociacelabel", "Zrušeno"},
      {"ulozsheslemlabel", "Zrušeno"},
      {"upsu", "1"},
      {"uns", "0"},
      {"prubeh", "ANO"},
      {"rzaznamylabel", "Aktivováno"},
      {"vyplnlabel", "Aktivováno"},
      {"tndphlabel", "Aktivováno"},
      {"cjslabel", "Zrušeno"},
      {"ikonkylabel", "Aktivováno"},
      {"logotext", "Aktivováno"},
      {"slogotext", "XP"},
      {"krizek", "Ano"},
      {"vzhledf", "1"},
      {"stavnaliste", "ANO"},
      {"SpinEdit1", "5"},
      {"np1", "ticked"},
      {"np4", "ticked"},
      {"CheckBox1", "ticked"},
      {"CheckBox2", "unticked"},
      {"CheckBox3", "unticked"},
      {"m1", "ticked"},
      {"m50", "ticked"},
      {"serazenelabel", "ANO"},
      {"ns19", "30"},
      {"n1tpn", "3"},
      {"n2tpp", "3"},
      {"nz1", "Z"},
      {"nz15", "Z"},
      {"nz16", "3"},
      {"nz17", "3"},
      {"nz18", "4"},
      {"nz19", "7"},
      {"labelupozorneni", "Není vyplněno pole - Příjmy"},
      {"labelupozorneni4", "Není vyplněno pole - Sociální + zdravotní pojištění"},
      {"labelupozorneni10", "Není vyplněno pole - Položka 5"},
      {"labelupozornenin3", "Není vyplněno pole - Osobní spotřeba"},
      {"labelupozornenip10", "Není vyplněno pole - S. + Z. pojištění"},
      {"labelupozornenip11", "Není vyplněno pole - S. + Z. pojištění podnikatele"},
      {"labelupozornenip12", "Není vyplněno pole - Provozní režie"},
      {"labelupozornenipn2", "Není vyplněno pole - Úvěry, půjčky"},
      {"labelupozornenipn11", "Není vyplněno pole - Nákup finančního majetku"},
      {"serazenopodle", "0"},
      {"serazenopodlepln", "0"},
      {"dr3", "0"},
      {"cm", "0"},
      {"vymenadialog", "Ukončeno"},
      {"vymenadialog2", "Ukončeno"},
      {"b1", "1"},
      {"b2", "2"},
      {"b3", "1"},
      {"b4", "2"},
      {"nastaveni1", "nastaveni1"},
      {"nastaveni15", "nastaveni15"},
      {"nazev", ""},
      {"pscn5", ""},
      {"dic", ""},
      {"cislos", "číslo"},
      {"dokladnahled", "dokladnahled"},
      {"label7", "Příjmy"},
      {"label11", "S. + Z. pojištění"},
      {"label20", "Položka 5"},
      {"labeln2", "Ostatní"},
      {"labelp11", "S. + Z. p. p."},
      {"labelp14", "Úvěry, půjčky"},
      {"labelp23", "Nákup finan. m."},
      {"Penize1", "0"},
      {"penizeppn11", "0"},
      {"zustatek4", "0"},
  };
  // EXPECT_EQ goes on past a mismatch, so every row is checked. The field name in the message
  // shows which row failed.
  for (const auto& v : values) EXPECT_EQ(stateText(field(v.field)), v.value) << v.field;

  EXPECT_EQ(form->commands.dan->itemIndex(), 0);
  EXPECT_TRUE(form->klikbutton->enabled());
  EXPECT_EQ(form->testovacibox->text(), "TEST");
  EXPECT_TRUE(form->commands.Informace1->checked());
  // Each setting reaches its button through a pointer to a member of commands. Both the active and
  // the target colour must start at the setting's initial value.
  for (const ColourSetting& s : colourSettings()) {
    EXPECT_EQ((form->commands.*s.button)->activeColor(), s.initial) << s.key;
    EXPECT_EQ((form->commands.*s.button)->targetColor(), s.initial) << s.key;
  }
  // These values match the first case of the view-switch test below, where all four switches are
  // on: header top 50, strip height 38.
  EXPECT_EQ(form->Panel17->top(), 50);
  EXPECT_EQ(form->Panel17->height(), 41);
  EXPECT_EQ(form->odcara->height(), 38);
  for (Panel* header : form->headerPanels()) EXPECT_EQ(header->font().color(), clRed) << header->name();
  EXPECT_EQ(form->panelhl[2]->font().color(), clNavy);
  EXPECT_EQ(form->cara[2]->brushColor(), clNavy);
}

TEST_F(Defaults, ResetDocumentEmptiesTheDocumentAndRestoresTheLook) {
  start();
  // Each change below moves one area away from its default: row counts, totals, tax index, grid
  // colour, header font, button colour and panel position. The reset must then restore every one
  // of them.
  form->prehled->setRowCount(4);
  form->prehledpln->setRowCount(3);
  for (Edit* total : form->columnTotals()) total->setText("12,5");
  for (Edit* total : form->cashAndBankTotals()) total->setText("-3");
  form->commands.dan->setItemIndex(1);
  form->prehled->setColor(clYellow);
  form->Panel7->font().setColor(clGreen);
  form->commands.barvapozadi->setActiveColor(clYellow);
  form->Panel17->setTop(0);

  form->ResetDocument();

  // After the reset, each journal keeps only one row, and that row has height 0, so it is hidden.
  for (StringGrid* journal : form->journals()) {
    EXPECT_EQ(journal->rowCount(), 1) << journal->name();
    EXPECT_EQ(journal->rowHeight(0), 0) << journal->name();
  }
  // Totals go back to "0" from a decimal value ("12,5") and from a negative one ("-3") alike.
  for (Edit* total : form->columnTotals()) EXPECT_EQ(total->text(), "0") << total->name();
  for (Edit* total : form->cashAndBankTotals()) EXPECT_EQ(total->text(), "0") << total->name();
  EXPECT_EQ(form->commands.dan->itemIndex(), 0);
  EXPECT_EQ(form->prehled->color(), clWhite);
  EXPECT_EQ(form->Panel7->font().color(), clRed);
  EXPECT_EQ(form->commands.barvapozadi->activeColor(), clWhite);
  EXPECT_EQ(form->Panel17->top(), 50);
}

TEST_F(Defaults, ResetBeforeOpenClearsTotalsAndTheJournalFontStyle) {
  start();
  // Both bold and underline are set, but only the bold commands are ticked. The test then checks
  // that the underline command Podtrzene1 ends unticked as well.
  form->prehled->font().setStyle(fsBold | fsUnderline);
  form->commands.Tucne1->setChecked(true);
  form->commands.tucnes->setDown(true);
  form->commands.tn->setChecked(true);
  form->penizep3p->setText("100");
  form->prehledpl->setRowCount(5);

  form->ResetBeforeOpen();

  // A style of 0 means that neither bold nor underline survives the reset.
  EXPECT_EQ(form->prehled->font().style(), 0);
  EXPECT_FALSE(form->commands.Tucne1->checked());
  EXPECT_FALSE(form->commands.Podtrzene1->checked());
  EXPECT_FALSE(form->commands.tucnes->down());
  EXPECT_FALSE(form->commands.tn->checked());
  EXPECT_EQ(form->penizep3p->text(), "0");
  EXPECT_EQ(form->prehledpl->rowCount(), 1);
  EXPECT_EQ(form->prehledpl->rowHeight(0), 0);
  EXPECT_EQ(form->commands.ComboBox1->text(), "MS Sans Serif");
  // This caption differs from the first-start value "Kontrola hesla souboru", so ResetBeforeOpen
  // sets it itself.
  EXPECT_EQ(form->akceheslo->caption(), "HESLO NENÍ SHODNÉ");
}

TEST_F(Defaults, ResetBeforeOpenTakesTheViewSwitchesFromTheSettingsFile) {
  // Each case gives the four view switches and the header top and strip height they lead to. With
  // both tool bars on, the values are 50 and 38. With one of them on, they are 27 and 39. With
  // everything off, they are 0 and 36.
  const struct {
    bool standard, format, statusLine, informationStrip;
    int headerTop, stripHeight;
  } cases[] = {
      {true, true, true, true, 50, 38},
      {false, true, true, false, 27, 39},
      {true, false, false, true, 27, 39},
      {false, false, false, false, 0, 36},
  };
  // start() runs once for all cases. Each case rewrites the settings file and calls the reset
  // again on the same window.
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.standard << c.format << c.statusLine << c.informationStrip);
    // The file is written and committed before the reset, so the reset reads this case's four
    // switches.
    IniFile settings(folder / "Nastavení.ini", IniFile::Start::Fresh);
    settings.writeBool("Zobrazení", "panel ( Standardní )", c.standard);
    settings.writeBool("Zobrazení", "panel ( Formát )", c.format);
    settings.writeBool("Zobrazení", "Stavový řádek", c.statusLine);
    settings.writeBool("Zobrazení", "panel ( Informace )", c.informationStrip);
    settings.commit();

    form->ResetBeforeOpen();

    EXPECT_EQ(form->np[1]->checked(), c.standard);
    EXPECT_EQ(form->commands.standardni1->checked(), c.standard);
    EXPECT_EQ(form->commands.standardt->checked(), c.standard);
    EXPECT_EQ(form->commands.standardni->visible(), c.standard);
    // Each tool bar's holder panel is 25 high while shown and 0 while hidden.
    EXPECT_EQ(form->phorni1->height(), c.standard ? 25 : 0);
    EXPECT_EQ(form->commands.Format1->checked(), c.format);
    EXPECT_EQ(form->commands.format->visible(), c.format);
    EXPECT_EQ(form->phorni2->height(), c.format ? 25 : 0);
    EXPECT_EQ(form->dolnilista->visible(), c.statusLine);
    EXPECT_EQ(form->commands.Stavovyradek1->checked(), c.statusLine);
    EXPECT_EQ(form->commands.Informace1->checked(), c.informationStrip);
    // stavnaliste holds the information-strip switch as text: "ANO" when on, "NE" when off.
    EXPECT_EQ(form->stavnaliste->caption(), c.informationStrip ? "ANO" : "NE");
    EXPECT_EQ(form->Panel17->top(), c.headerTop);
    EXPECT_EQ(form->odcara->height(), c.stripHeight);
  }
}

TEST_F(Defaults, ResetBeforeOpenReadsTheColoursOnlyWhileTheyAreProgramWide) {
  start();
  // Only two colour keys are written. barvaor is then used to check a key the file lacks.
  IniFile settings(folder / "Nastavení.ini", IniFile::Start::Fresh);
  settings.writeInteger("Barva", "Pozadí", clYellow);
  settings.writeInteger("Barva", "Písma titulku", clGreen);
  settings.commit();

  // With uns at "1", the file's colours are ignored: the buttons keep white and navy even though
  // the file holds yellow and green.
  form->uns->setCaption("1");
  form->ResetBeforeOpen();
  EXPECT_EQ(form->commands.barvapozadi->activeColor(), clWhite);
  EXPECT_EQ(form->commands.barvapt->activeColor(), clNavy);

  // With uns at "0", the same reset takes Pozadí and Písma titulku from the file.
  form->uns->setCaption("0");
  form->ResetBeforeOpen();
  EXPECT_EQ(form->commands.barvapozadi->activeColor(), clYellow);
  EXPECT_EQ(form->commands.barvapt->activeColor(), clGreen);
  // A colour the file does not hold keeps the button's colour.
  EXPECT_EQ(form->commands.barvaor->activeColor(), clHighlight);
}

}  // namespace
}  // namespace kvelbor
