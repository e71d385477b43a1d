/*
 * Checks the main window as start() leaves it: every named component is found with the expected
 * widget kind, every name the journal and column-set tables use resolves to a component, no two
 * names clash when letter case is ignored, and the grids, spin fields, hidden command buttons and
 * starting layout hold fixed expected values. catalogue() builds the list of expected names and
 * kinds, and hasKind() checks each found component against its kind by dynamic_cast. The other
 * tests compare the window against literal tables of captions, sizes and ranges. Every test calls
 * start() from the MainWindowTest fixture before it reads form, and each one runs against a fresh
 * window.
 */
#include "main/main_window.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "journal/column_sets.h"
#include "main_window_fixture.h"
#include "platform/ui/image_list.h"
#include "platform/ui/menu.h"
#include "platform/ui/tool_bar.h"

namespace kvelbor {
namespace {

using namespace platform;

// The widget kinds a catalogue entry can claim; hasKind gives each one its own cast, so adding a
// kind means adding a case there too.
enum class Kind {
  Label, Edit, Spin, Check, List, Panel, Grid, Button, Combo, StatusBar, Shape, Progress, Timer, Dialog
};

// Each case turns the pointer from dynamic_cast into a bool: true only when the component's
// dynamic type is, or derives from, the named widget class.
bool hasKind(const Component& c, Kind kind) {
  switch (kind) {
    case Kind::Label: return dynamic_cast<const Label*>(&c);
    // The Edit case rejects anything that is also a SpinEdit, so a spin field listed under
    // Kind::Edit fails and Edit and Spin entries stay apart.
    case Kind::Edit: return dynamic_cast<const Edit*>(&c) && !dynamic_cast<const SpinEdit*>(&c);
    case Kind::Spin: return dynamic_cast<const SpinEdit*>(&c);
    case Kind::Check: return dynamic_cast<const CheckBox*>(&c);
    case Kind::List: return dynamic_cast<const ListBox*>(&c);
    case Kind::Panel: return dynamic_cast<const Panel*>(&c);
    case Kind::Grid: return dynamic_cast<const StringGrid*>(&c);
    case Kind::Button: return dynamic_cast<const Button*>(&c);
    case Kind::Combo: return dynamic_cast<const ComboBox*>(&c);
    case Kind::StatusBar: return dynamic_cast<const StatusBar*>(&c);
    case Kind::Shape: return dynamic_cast<const Shape*>(&c);
    case Kind::Progress: return dynamic_cast<const ProgressBar*>(&c);
    case Kind::Timer: return dynamic_cast<const Timer*>(&c);
    case Kind::Dialog: return dynamic_cast<const CommonDialog*>(&c);
  }
  // Reached only for a value outside the listed enumerators; such a kind never matches.
  return false;
}

// One expected component: the name must match findComponent's result exactly, including case, and
// the kind is checked with hasKind.
struct Field {
  std::string name;
  Kind kind;
};

// Every field of the main window's state and outline, by name and kind.
std::vector<Field> catalogue() {
  // Entries are appended in the order of the calls below; the test reads them in that order, so
  // the first missing name it meets is the one reported.
  std::vector<Field> f;
  // add pushes every literal name with the same kind.
  auto add = [&](Kind kind, std::initializer_list<const char*> names) {
    for (const char* n : names) f.push_back({n, kind});
  };
  // family builds prefix plus number for each n from first to last inclusive; for example,
  // family(Kind::Spin, "ns", 1, 42) yields ns1 through ns42, 42 entries.
  auto family = [&](Kind kind, const std::string& prefix, int first, int last) {
    for (int n = first; n <= last; ++n) f.push_back({prefix + std::to_string(n), kind});
  };
  add(Kind::Grid, {"prehled", "prehlednd", "prehledpl", "prehledpln", "prehled2", "prehled3", "prehledcelek",
                   "razeni", "hodnotauloz", "grid", "grid2"});
  // These "label" names are checked as Panels, not Labels: the kind follows what the window holds,
  // not the name.
  add(Kind::Panel, {"label7", "label8", "label10", "label11", "label12"});
  family(Kind::Panel, "label", 16, 20);
  family(Kind::Panel, "labeln", 1, 4);
  family(Kind::Panel, "labelp", 1, 23);
  add(Kind::Edit, {"Penize1", "penize2", "penize3", "penize4", "penize5"});
  family(Kind::Edit, "penizep", 1, 5);
  family(Kind::Edit, "penizen", 1, 4);
  add(Kind::Edit, {"penize1p", "penize2p", "penize3p", "penize4p", "penize5p", "penizep1p", "penizep2p",
                   "penizep3p", "penizep4p", "penizep5p", "penizep6p", "penizep7p"});
  family(Kind::Edit, "penizeppn", 1, 11);
  add(Kind::Edit, {"p1", "v1", "p2", "v2", "zustatek1", "zustatek2", "p1pp", "v1pp", "p2pp", "v2pp", "zustatek3",
                   "zustatek4"});
  add(Kind::Label,
      {"ndph", "pocetp", "verze", "zcesta", "ccesta", "konecse", "kontrolao", "cesta", "cesta2", "ps", "sp1", "sv",
       "pz", "ulozsouborlabel", "konecprogramu", "stavpriukladani", "Odeslat", "ndphtext", "akceheslo", "khs",
       "kontrolazobrazeniheslalabel", "esclabel", "ulozlabel", "startlabel", "asociacelabel",
       "ulozsheslemlabel", "upsu", "uns", "prubeh", "rzaznamylabel", "vyplnlabel", "tndphlabel", "cjslabel",
       "ikonkylabel", "logotext", "slogotext", "krizek", "vzhledf", "stavnaliste", "serazenelabel", "n1tpn", "n2tpn",
       "n1tpp", "n2tpp", "labelupozorneni", "serazenopodle", "serazenopodlenzd", "serazenopodlepl",
       "serazenopodlepln", "dr1", "dr2", "dr3", "dr4", "cm", "vymenadialog", "vymenadialog2", "b1", "b2", "b3", "b4",
       "cislos", "dokladnahled"});
  family(Kind::Label, "nz", 1, 19);
  // Starts at 2 because the unnumbered "labelupozorneni" is already in the Label list above.
  family(Kind::Label, "labelupozorneni", 2, 10);
  family(Kind::Label, "labelupozornenin", 1, 4);
  family(Kind::Label, "labelupozornenip", 1, 12);
  family(Kind::Label, "labelupozornenipn", 1, 11);
  family(Kind::Label, "nastaveni", 1, 15);
  add(Kind::Edit, {"odeslatA", "heslosouboru", "heslouzamceni", "nazev", "adresa", "mesto", "ico", "dic"});
  family(Kind::Edit, "pscn", 1, 5);
  add(Kind::List, {"ListBox1", "ListBox2", "hesloakce"});
  add(Kind::Panel, {"titulek"});
  add(Kind::Spin, {"SpinEdit1", "SpinEdit2", "shlavni1", "shlavni2"});
  family(Kind::Spin, "s", 1, 4);
  family(Kind::Spin, "ns", 1, 42);
  family(Kind::Spin, "pn", 1, 83);
  add(Kind::Check, {"CheckBox1", "CheckBox2", "CheckBox3"});
  family(Kind::Check, "np", 1, 4);
  family(Kind::Check, "m", 1, 50);
  add(Kind::Button, {"klikbutton", "zakaz", "zakazatb", "povolitb", "srs", "kr", "md1", "md2", "vyplnbutton",
                     "nnnzd", "npl", "npln", "ph1", "ph2", "i1", "I2", "i3", "i4", "nastavsirkus", "ikonky",
                     "titulekprogramu", "puo", "menubutton", "onz", "MEP", "MEV"});
  family(Kind::Button, "a", 1, 4);
  family(Kind::Button, "nn", 1, 6);
  add(Kind::Combo, {"testovacibox", "dan", "ComboBox1"});
  add(Kind::Panel, {"phorni1", "phorni2", "Panel17", "Panel10", "panel1", "Panel2", "Panel3", "Panel4", "Panel5",
                    "Panel6", "Panel7", "Panel8", "Panel9", "Panel12", "Panel13", "Panel14", "Panel15", "Panel16",
                    "Panel28", "Panel29", "Paneln1", "paneln2", "paneln3", "paneln4", "Panel20", "odcara",
                    "dolnilista", "bar", "bar2", "pomocnypanel", "ukladaninaliste", "zobrazstav"});
  family(Kind::Panel, "panelhl", 1, 4);
  family(Kind::Shape, "cara", 1, 4);
  add(Kind::StatusBar, {"stav", "stav2"});
  add(Kind::Label, {"aktual", "pocetz", "serazenopodleinformace", "Label22", "od1", "od2"});
  add(Kind::Progress, {"delka"});
  add(Kind::Dialog, {"OpenDialog1", "SaveDialog1", "ColorDialog1"});
  add(Kind::Timer, {"Timer1", "Timer3", "Timer5", "Timer6"});
  return f;
}

using MainWindow = kvelbor::testing::MainWindowTest;

// ASSERT_NE returns from the whole test on the first name that is not found, so the names after it
// go unchecked until that one exists.
TEST_F(MainWindow, EveryFieldIsFoundByNameWithItsKind) {
  start();
  for (const Field& f : catalogue()) {
    SCOPED_TRACE(f.name);
    Component* c = form->findComponent(f.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), f.name);
    EXPECT_TRUE(hasKind(*c, f.kind));
  }
}

// Collects every name that the journal and column-set tables refer to, and reports each one that
// findComponent cannot find.
TEST_F(MainWindow, EveryNameOfTheColumnSetTableIsAComponent) {
  start();
  std::vector<std::string_view> names = {kUpperStatusBar, kLowerStatusBar, kUpperStatusHolder, kLowerStatusHolder,
                                         kOrderBandPanel};
  // Optional parts are added only when they exist: a journal's companion names only if it has one,
  // a set's companion grid only if it is non-empty, and width fields only if they are non-empty.
  names.insert(names.end(), std::begin(kHeaderAreaPanels), std::end(kHeaderAreaPanels));
  for (std::string_view panel : amountHeaderPanels()) names.push_back(panel);
  for (const FixedColumn& fixed : fixedColumns()) names.insert(names.end(), {fixed.headerPanel, fixed.widthField});
  for (const JournalInfo& j : allJournals()) {
    names.insert(names.end(), {j.grid, j.infoRefreshButton, j.sortCodeField, j.dateDirectionField});
    names.insert(names.end(), j.sortPanels.begin(), j.sortPanels.end());
    if (const auto& c = j.companion)
      names.insert(names.end(), {c->grid, c->recomputeButton, c->cashIncomeTotal, c->cashExpenseTotal,
                                 c->bankIncomeTotal, c->bankExpenseTotal, c->cashBalance, c->bankBalance});
  }
  for (const ColumnSetInfo& set : allColumnSets()) {
    names.insert(names.end(), {set.grid, set.zeroFillButton});
    if (!set.companionGrid.empty()) names.push_back(set.companionGrid);
    for (const AmountColumn& c : set.amountColumns)
      names.insert(names.end(), {c.titleField, c.totalField, c.headerPanel, c.warningField, c.widthField});
    names.insert(names.end(), set.headerPanels.begin(), set.headerPanels.end());
    names.insert(names.end(), set.widthFields.begin(), set.widthFields.end());
    for (const BandPanel& band : set.bandPanels) names.push_back(band.name);
    for (std::string_view w : set.upperWidthFields)
      if (!w.empty()) names.push_back(w);
    for (std::string_view w : set.lowerWidthFields)
      if (!w.empty()) names.push_back(w);
  }
  // EXPECT_NE, unlike the ASSERT in the test above, keeps going, so one run lists every missing
  // name.
  for (std::string_view name : names) EXPECT_NE(form->findComponent(std::string(name)), nullptr) << name;
}

// Upper-cases only ASCII a–z by subtracting 32 (for example, 'p', 112, becomes 'P', 80); other
// bytes, such as those of Czech letters, stay as they are. A name that folds to one already seen,
// as "Label7" would after "label7", makes insert return false and fails.
TEST_F(MainWindow, NoTwoComponentsShareANameIgnoringCase) {
  start();
  std::set<std::string> seen;
  for (const auto& c : form->components()) {
    // Unnamed components are skipped, so any number of them may coexist.
    if (c->name().empty()) continue;
    std::string folded = c->name();
    for (char& ch : folded)
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
    EXPECT_TRUE(seen.insert(folded).second) << c->name();
  }
}

// Only prehled is shown at start. Each of the four journals has a single row of height 0: the
// hidden spare row that the sorting and entry code keep last.
TEST_F(MainWindow, JournalsShareTheirShapeAndEndInAHiddenSpareRow) {
  start();
  const struct {
    StringGrid* grid;
    int columns;
    bool visible;
  } journals[] = {{form->prehled, 9, true},
                  {form->prehlednd, 8, false},
                  {form->prehledpl, 16, false},
                  {form->prehledpln, 15, false}};
  for (const auto& j : journals) {
    SCOPED_TRACE(j.grid->name());
    EXPECT_EQ(j.grid->colCount(), j.columns);
    EXPECT_EQ(j.grid->rowCount(), 1);
    EXPECT_EQ(j.grid->rowHeight(0), 0);
    EXPECT_EQ(j.grid->defaultRowHeight(), 19);
    // The shown journal has its column widths; the others keep the design width.
    EXPECT_EQ(j.grid->colWidth(0), j.visible ? 54 : 50);
    EXPECT_TRUE(j.grid->rowSelect());
    EXPECT_TRUE(j.grid->gridLines());
    EXPECT_EQ(j.grid->scrollBars(), ScrollBars::Vertical);
    EXPECT_EQ(j.grid->alignment(), Alignment::Center);
    EXPECT_EQ(j.grid->font().name(), "MS Sans Serif");
    EXPECT_EQ(j.grid->font().size(), 8);
    EXPECT_EQ(j.grid->selectedColor(), clHighlight);
    EXPECT_EQ(j.grid->popupMenu(), form->commands.PopupMenu1);
    EXPECT_EQ(j.grid->parent(), form->Panel20);
    EXPECT_EQ(j.grid->visible(), j.visible);
  }
}

// Each companion and work grid starts with the given column and row counts and is not effectively
// visible, so none of them shows on screen.
TEST_F(MainWindow, CompanionAndWorkGridsAreHidden) {
  start();
  const struct {
    const char* name;
    int columns;
    int rows;
  } grids[] = {{"prehled2", 7, 1}, {"prehled3", 7, 1}, {"prehledcelek", 27, 1}, {"razeni", 26, 1},
               {"hodnotauloz", 1, 4}, {"grid", 9, 2}, {"grid2", 9, 2}};
  for (const auto& g : grids) {
    SCOPED_TRACE(g.name);
    auto& grid = dynamic_cast<StringGrid&>(field(g.name));
    EXPECT_EQ(grid.colCount(), g.columns);
    EXPECT_EQ(grid.rowCount(), g.rows);
    EXPECT_FALSE(grid.effectivelyVisible());
  }
}

// Checks a sample of the spin fields against their start value and range.
TEST_F(MainWindow, SpinFieldsHoldTheirValuesWithinTheirRanges) {
  start();
  const struct {
    const char* name;
    int value;
    int min;
    int max;
  } spins[] = {
      {"SpinEdit1", 5, 0, 10}, {"SpinEdit2", 5, 1, 120}, {"ns1", 53, 30, 800}, {"ns2", 98, 62, 800},
      {"ns3", 117, 82, 800},   {"ns4", 311, 32, 800},    {"ns5", 95, 62, 800}, {"ns9", 93, 62, 800},
      {"ns14", 103, 62, 800},  {"ns18", 103, 62, 800},   {"ns19", 30, 10, 50}, {"ns20", 95, 62, 800},
      {"ns24", 93, 62, 800},   {"ns25", 103, 62, 800},   {"ns32", 95, 62, 800}, {"ns34", 87, 62, 800},
      {"ns35", 103, 62, 800},  {"ns42", 103, 62, 800},   {"pn1", 130, 100, 330}, {"pn13", 330, 100, 330},
      {"pn21", 330, 100, 330}, {"pn30", 330, 100, 330},  {"pn40", 165, 100, 330}, {"pn41", 141, 100, 330},
      {"pn51", 150, 100, 330}, {"pn53", 115, 100, 330},  {"pn64", 105, 100, 330}, {"pn70", 113, 100, 330},
      {"pn76", 131, 100, 330}, {"pn83", 160, 100, 330},  {"s1", 1, 1, 1},        {"shlavni2", 0, 0, 0},
  };
  for (const auto& s : spins) {
    SCOPED_TRACE(s.name);
    auto& spin = dynamic_cast<SpinEdit&>(field(s.name));
    EXPECT_EQ(spin.value(), s.value);
    EXPECT_EQ(spin.minValue(), s.min);
    EXPECT_EQ(spin.maxValue(), s.max);
  }
  // A width beyond its range is kept at the edge of it.
  form->ns[19]->setValue(60);
  // 60 is above the maximum of 50, so the field shows 50.
  EXPECT_EQ(form->ns[19]->text(), "50");
  form->pn[7]->setValue(20);
  // 20 is below the minimum of 100, so the field shows 100.
  EXPECT_EQ(form->pn[7]->text(), "100");
}

// The captions are compared exactly, including Czech letters and upper or lower case; for example,
// "kr" shows "KŘ" and "i1" shows "I1".
TEST_F(MainWindow, HiddenCommandButtonsCarryTheirCaptions) {
  start();
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"zakaz", "zákaz"}, {"zakazatb", "zakazat vše"}, {"povolitb", "povolit vše"}, {"srs", "srs"},
                 {"kr", "KŘ"}, {"a1", "A1"}, {"a4", "A4"}, {"md1", "MD1"}, {"md2", "MD2"},
                 {"vyplnbutton", "výplň"}, {"nn1", "n1"}, {"nn6", "n6"}, {"nnnzd", "nzd"}, {"npl", "pl"},
                 {"npln", "npln"}, {"ph1", "ph1"}, {"ph2", "ph2"}, {"i1", "I1"}, {"I2", "I2"}, {"i3", "I3"},
                 {"i4", "I4"}, {"nastavsirkus", "Nastavit šířku"}, {"ikonky", "ikonky"},
                 {"titulekprogramu", "titulekprogramu"}, {"puo", "PUO"}, {"menubutton", "menubutton"},
                 {"onz", "onz"}, {"MEP", "MEP"}, {"MEV", "MEV"}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.name);
    auto& button = dynamic_cast<Button&>(field(b.name));
    EXPECT_EQ(button.caption(), b.caption);
    EXPECT_FALSE(button.effectivelyVisible());
    // Every one runs something; clicking it before its operation exists changes nothing.
    EXPECT_TRUE(button.onClick);
  }
}

// With ndph "0" and the activation label set, the title command writes the payer title and the
// folder path plus "Nový.ucet" into the window caption.
TEST_F(MainWindow, TitleAndIconButtonsRunTheirOperations) {
  start();
  form->ndph->setCaption("0");
  form->cjslabel->setCaption("Aktivováno");
  form->titulekprogramu->click();
  EXPECT_EQ(form->caption(), "Kvelbor [ Plátci DPH ] - " + folder.path() + "Nový.ucet");
  EXPECT_EQ(form->ndphtext->caption(), "Plátci DPH");

  // With vzhledf "2" and ikonkylabel "Zrušeno", the icon command gives the tool bar ImageList2 and
  // the main menu ImageList3.
  form->vzhledf->setCaption("2");
  form->ikonkylabel->setCaption("Zrušeno");
  form->ikonky->click();
  EXPECT_EQ(form->commands.standardni->images(), form->commands.ImageList2);
  EXPECT_EQ(form->commands.MainMenu1->images(), form->commands.ImageList3);
}

// Checks the whole start-up outline in one test: size and position of the window, header panels,
// bands, status bars, info strip, file dialogs and timers.
TEST_F(MainWindow, OutlineAsTheWindowStarts) {
  start();
  EXPECT_EQ(form->width(), 895);
  EXPECT_EQ(form->height(), 568);
  EXPECT_EQ(form->position(), FormPosition::ScreenCenter);
  EXPECT_TRUE(form->keyPreview());
  EXPECT_EQ(form->scrollWidth(), 2190);
  EXPECT_EQ(form->menu(), form->commands.MainMenu1);
  EXPECT_EQ(form->commands.standardni->parent(), form->phorni1);
  EXPECT_EQ(form->commands.format->parent(), form->phorni2);

  const struct {
    Panel* panel;
    const char* caption;
    bool visible;
  } headers[] = {{form->panel1, "Číslo", true},          {form->Panel2, "Datum", true},
                 {form->Panel3, "Číslo dokladu", true},  {form->Panel4, "Text", true},
                 {form->Panel5, "Příjmy", true},         {form->Panel6, "Výdaje", true},
                 {form->Panel7, "Materiál", true},       {form->Panel8, "S. + Z. pojištění", true},
                 {form->Panel9, "Provozní režie", true}, {form->Panel12, "Položka 1", false},
                 {form->Panel16, "Položka 5", false},    {form->Panel28, "Položka 6", false},
                 {form->Panel29, "Položka 7", false},    {form->Paneln1, "Peněžní vklady", false},
                 {form->paneln4, "Ostatní", false}};
  for (const auto& h : headers) {
    SCOPED_TRACE(h.panel->name());
    EXPECT_EQ(h.panel->caption(), h.caption);
    EXPECT_EQ(h.panel->visible(), h.visible);
    EXPECT_FALSE(h.panel->enabled());
    EXPECT_EQ(h.panel->parent(), form->Panel10);
    EXPECT_EQ(h.panel->top(), 20);
    EXPECT_EQ(h.panel->height(), 21);
  }
  EXPECT_EQ(form->Panel10->parent(), form->Panel17);

  // Placed over the columns of the journal shown at start, with the default widths.
  const struct {
    Panel* panel;
    int left;
    int width;
  } placed[] = {{form->panel1, 1, 57},     {form->Panel2, 57, 100},    {form->Panel3, 156, 119},
                {form->Panel4, 274, 313},  {form->Panel5, 586, 97},    {form->Panel8, 859, 105},
                {form->Panel9, 963, 97},   {form->panelhl[1], 1, 55},  {form->panelhl[2], 585, 186},
                {form->panelhl[3], 772, 287}, {form->Panel10, 0, 1102}, {form->Panel17, 0, 1102}};
  for (const auto& p : placed) {
    EXPECT_EQ(p.panel->left(), p.left) << p.panel->name();
    EXPECT_EQ(p.panel->width(), p.width) << p.panel->name();
  }
  // Index 0 is an unused blank, so bands[n] lines up with panelhl[n] for n from 1 to 4.
  const char* const bands[] = {"", "- Řád -", "- Peněžní prostředky -", "- Výdaje -", "- Příjmy -"};
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(form->panelhl[n]->caption(), bands[n]);
    EXPECT_EQ(form->cara[n]->parent(), form->panelhl[n]);
    EXPECT_EQ(form->cara[n]->height(), 1);
  }

  // ASSERT here ends the test before the loop below can index a panel that does not exist.
  ASSERT_EQ(form->stav->panelCount(), 8);
  ASSERT_EQ(form->stav2->panelCount(), 7);
  // The upper bar is sized for the start journal (pn1..pn6); the lower one,
  // which it does not use, keeps its design widths.
  const int upperWidths[] = {130, 130, 150, 165, 150, 150, 50, 50};
  const int lowerWidths[] = {200, 200, 200, 200, 200, 130, 50};
  // The loop runs over the upper bar's 8 panels; the k < 7 guard keeps the lower bar, which has 7,
  // within range.
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(form->stav->panel(k).width(), upperWidths[k]);
    EXPECT_EQ(form->stav->panel(k).alignment(), Alignment::Center);
    if (k < 7) {
      EXPECT_EQ(form->stav2->panel(k).width(), lowerWidths[k]);
    }
  }
  EXPECT_EQ(form->stav->parent(), form->bar);
  EXPECT_EQ(form->stav2->parent(), form->bar2);
  // One status bar over the info strip.
  EXPECT_EQ(form->dolnilista->height(), 55);
  // The info strip of the empty start journal, as its refresh writes it.
  EXPECT_EQ(form->aktual->caption(), "Aktuální záznam: ");
  EXPECT_EQ(form->pocetz->caption(), "Počet záznamů: ");
  // The strip's "Seřazeno podle sloupce: " is the same prefix that the sorting tests expect before
  // a column name.
  EXPECT_EQ(form->serazenopodleinformace->caption(), "Seřazeno podle sloupce: ");
  for (const Label* info : {form->aktual, form->pocetz, form->serazenopodleinformace})
    EXPECT_EQ(info->font().style(), fsBold) << info->name();
  for (Control* progress : std::initializer_list<Control*>{form->Label22, form->od1, form->od2, form->delka})
    EXPECT_FALSE(progress->visible()) << progress->name();
  EXPECT_EQ(form->zobrazstav->caption(), "... Kvelbor je uzamčen ...");
  EXPECT_FALSE(form->zobrazstav->visible());

  EXPECT_EQ(form->SaveDialog1->title(), "Uložit jako");
  EXPECT_TRUE(form->SaveDialog1->overwritePrompt());
  EXPECT_EQ(form->OpenDialog1->title(), "Otevřít");
  // Both file dialogs use the same filter and default extension, so only files ending in .ucet are
  // offered.
  for (FileDialog* d : {static_cast<FileDialog*>(form->OpenDialog1), static_cast<FileDialog*>(form->SaveDialog1)}) {
    EXPECT_EQ(d->filter(), "Kvelbor (*.ucet)|*.ucet");
    EXPECT_EQ(d->defaultExt(), "ucet");
  }

  // Timer6 is switched on by the start-up and finishes it once the window shows.
  const struct {
    Timer* timer;
    bool enabled;
  } timers[] = {{form->Timer1, false}, {form->Timer3, false}, {form->Timer5, true}, {form->Timer6, true}};
  for (const auto& t : timers) {
    // Every timer has a 1 ms interval, so an enabled one fires at the first chance the message
    // loop gives it.
    EXPECT_EQ(t.timer->interval(), 1) << t.timer->name();
    EXPECT_EQ(t.timer->enabled(), t.enabled) << t.timer->name();
  }
}

}  // namespace
}  // namespace kvelbor
