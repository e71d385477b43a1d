/*
 * Builds every menu, pop-up menu, tool bar and image list of the main window and keeps a pointer
 * to each in a MainWindowCommands. buildMainWindowCommands clears the struct and makes the image
 * lists first, so the record pop-up can draw from ImageList1. It then builds the six main-menu
 * columns, the pop-up menus and the two tool bars; the e-mail pop-up must exist before the
 * standard tool bar, whose mailvyber button opens it. Pop-up items and tool buttons get forwarders
 * that click the matching main-menu item. Hints, pictures, the starting disabled states and icon
 * set 1 come last, and then each tool bar arranges its items.
 */
#include "main/main_window_commands.h"

#include <string>

#include "main/icon_sets.h"
#include "main/tool_bar_items.h"
#include "platform/ui/color_button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/panel.h"
#include "platform/ui/short_cut.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

using platform::ctrlKey;
using platform::functionKey;
using platform::MenuItem;
using platform::ShortCut;
using platform::ToolButton;

namespace {

// Adds a command to a menu or submenu.
MenuItem* item(MenuItem* parent, std::string name, std::string caption, ShortCut shortCut = {},
               int imageIndex = -1) {
  MenuItem& added = parent->add(std::move(name), std::move(caption));
  // Every item gets a shortcut and a picture index, even when the caller gives neither; then it
  // gets the defaults, an empty ShortCut and -1, as Odeslat1 does.
  added.setShortCut(shortCut);
  added.setImageIndex(imageIndex);
  return &added;
}

MenuItem* separator(MenuItem* parent, std::string name) { return &parent->addSeparator(std::move(name)); }

// Makes a forwarder: clicking `from` runs the command of `to` as it is when clicked.
void forward(MenuItem* from, MenuItem* to) {
  // Only the pointer is captured and the click is looked up when it happens, so a handler the
  // window gives `to` after building is still reached; `to` must stay alive as long as `from` can
  // be clicked.
  from->onClick = [to](platform::Component*) { to->click(); };
}
// The same forwarder for tool buttons, which the standard tool bar uses for all but three of its
// buttons.
void forward(ToolButton* from, MenuItem* to) {
  from->onClick = [to](platform::Component*) { to->click(); };
}

// Tool bar items belong to the window; the tool bar is their parent.
template <typename T>
T* onBar(platform::Form& owner, platform::Control& bar, std::string name) {
  // The window creates and owns the control, and the bar is only its parent; the builders create
  // bar items in the same left-to-right order that the struct lists them.
  T& control = owner.make<T>(std::move(name));
  control.setParent(&bar);
  return &control;
}

ToolButton* toolButton(platform::Form& owner, platform::ToolBar& bar, std::string name,
                       platform::ToolButtonStyle style = platform::ToolButtonStyle::Button) {
  // Plain buttons are the default; separators, check buttons and the drop-down pass their own
  // style.
  ToolButton* button = onBar<ToolButton>(owner, bar, std::move(name));
  button->setStyle(style);
  return button;
}

ToolButton* toolSeparator(platform::Form& owner, platform::ToolBar& bar, std::string name) {
  return toolButton(owner, bar, std::move(name), platform::ToolButtonStyle::Separator);
}

void buildFileMenu(MenuItem* root, MainWindowCommands& c) {
  // The column item goes into both the struct and `m`, so the lines below add to the column
  // without repeating the member.
  MenuItem* m = c.Soubor = item(root, "Soubor", "&Soubor");
  c.Novyzaznam = item(m, "Novyzaznam", "Nový záznam        ", functionKey(3), 1);
  c.Editovatzaznam = item(m, "Editovatzaznam", "Editovat záznam", functionKey(4), 2);
  c.Smazatzaznam = item(m, "Smazatzaznam", "Smazat záznam", functionKey(5), 3);
  c.smazatvse = item(m, "smazatvse", "Smazat všechny záznamy                   ", functionKey(6), 4);
  c.Vymenadat = item(m, "Vymenadat", "Výměna dat mezi záznamy", functionKey(7), 5);
  c.presunz = item(m, "presunz", "Přesouvání záznamů", functionKey(8), 6);
  c.N1 = separator(m, "N1");
  c.Hledatbutton1 = item(m, "Hledatbutton1", "Hledat...", ctrlKey('F'), 7);
  c.prehledkc1 = item(m, "prehledkc1", "Přehled Kč za určité období", ctrlKey('K'), 29);
  c.Odeslat1 = item(m, "Odeslat1", "Odeslat");
  // DisketaA1 and me1 hang under Odeslat1, not `m`, which makes "Odeslat" a submenu; its own row
  // has no shortcut and no picture.
  c.DisketaA1 = item(c.Odeslat1, "DisketaA1", "na disketu", {}, 32);
  c.me1 = item(c.Odeslat1, "me1", "do Microsoft Excel", {}, 31);
  c.N2 = separator(m, "N2");
  c.novystavnaucte = item(m, "novystavnaucte", "Nový stav na učtě", ctrlKey('N'));
  c.Novylist = item(m, "Novylist", "Nový prázdný list", {}, 8);
  c.Otevrit = item(m, "Otevrit", "Otevřít", ctrlKey('O'), 9);
  c.Ulozit = item(m, "Ulozit", "Uložit", ctrlKey('S'), 10);
  c.Ulozitjako = item(m, "Ulozitjako", "Uložit jako", {}, 11);
  c.N4 = separator(m, "N4");
  c.Vzhledstranky1 = item(m, "Vzhledstranky1", "Vzhled stránky", {}, 12);
  c.Nahledbutton1 = item(m, "Nahledbutton1", "Náhled", {}, 13);
  c.Tisk = item(m, "Tisk", "Tisk", ctrlKey('P'), 14);
  c.Graf1 = item(m, "Graf1", "Graf", ctrlKey('G'), 28);
  c.N3 = separator(m, "N3");
  c.Konec = item(m, "Konec", "Konec", functionKey(12), 15);
  c.N5 = separator(m, "N5");
  // The recent-file slots follow N5, so they take column positions 24..33; i runs from 1 to 10 so
  // that the names end in 1..10, and i - 1 is the array slot, e.g. posledni7 goes to posledni[6].
  for (int i = 1; i <= 10; ++i) {
    MenuItem* recent = item(m, "posledni" + std::to_string(i), "Poslední soubor " + std::to_string(i));
    recent->setEnabled(false);
    // All ten start disabled, and only the first five are visible: i = 5 is shown, i = 6 is
    // hidden.
    recent->setVisible(i <= 5);
    c.posledni[static_cast<std::size_t>(i - 1)] = recent;
  }
}

void buildSettingsMenu(MenuItem* root, MainWindowCommands& c) {
  MenuItem* m = c.Nastaveni = item(root, "Nastaveni", "&Nastavení");
  c.nastavenip = item(m, "nastavenip", "Nastavení programu", functionKey(9), 17);
  c.smazatm = item(m, "smazatm", "Smazat", {}, 16);
  c.Heslo = item(m, "Heslo", "Zaheslování", {}, 30);
  // Heslo and Zamek share picture 30.
  c.Zamek = item(m, "Zamek", "Zamknout Kvelbor", {}, 30);
}

void buildViewMenu(MenuItem* root, MainWindowCommands& c) {
  MenuItem* m = c.Zobrazeni = item(root, "Zobrazeni", "&Zobrazení");
  c.standardni1 = item(m, "standardni1", "panel ( Standardní )");
  c.Format1 = item(m, "Format1", "panel ( Formát )");
  c.Stavovyradek1 = item(m, "Stavovyradek1", "Stavový řádek");
  c.Informace1 = item(m, "Informace1", "panel ( Informace )");
  // All four panel items start ticked, so the View menu opens with every panel shown.
  for (MenuItem* shown : {c.standardni1, c.Format1, c.Stavovyradek1, c.Informace1}) shown->setChecked(true);
  c.N6 = separator(m, "N6");
  c.Vlastnin = item(m, "Vlastnin", "Vlastní");
}

void buildFormatMenu(MenuItem* root, MainWindowCommands& c) {
  MenuItem* m = c.Formatmenu = item(root, "Formatmenu", "&Formát");
  c.Pismo = item(m, "Pismo", "Písmo");
  c.Stylpisma1 = item(m, "Stylpisma1", "Styl písma");
  c.Tucne1 = item(c.Stylpisma1, "Tucne1", "Tučné");
  c.Kurziva1 = item(c.Stylpisma1, "Kurziva1", "Kurzíva");
  c.Podtrzene1 = item(c.Stylpisma1, "Podtrzene1", "Podtržené");
  MenuItem* colours = c.Barva1 = item(m, "Barva1", "Barva");
  c.boznacr1 = item(colours, "boznacr1", "Aktuálního záznamu");
  c.bstavr1 = item(colours, "bstavr1", "Stavového řádku");
  c.Pozadi1 = item(colours, "Pozadi1", "Pozadí");
  c.Pozadititulku1 = item(colours, "Pozadititulku1", "Pozadí titulku");
  c.Pozadnazevsl1 = item(colours, "Pozadnazevsl1", "Pozadí názvu sloupců");
  c.PozadpaneluI1 = item(colours, "PozadpaneluI1", "Pozadí panelu ( Informace )");
  c.bpisma1 = item(colours, "bpisma1", "Písma textu");
  c.Pismatiutlku1 = item(colours, "Pismatiutlku1", "Písma tiutlku");
  c.Pismanazevsl1 = item(colours, "Pismanazevsl1", "Písma názvu sloupců");
  c.PismapaneluI1 = item(colours, "PismapaneluI1", "Písma panelu ( Informace )");
  c.Zarovnanitextu1 = item(m, "Zarovnanitextu1", "Zarovnání textu");
  c.Doleva1 = item(c.Zarovnanitextu1, "Doleva1", "Doleva");
  c.Nastred1 = item(c.Zarovnanitextu1, "Nastred1", "Nastřed");
  c.Doprava1 = item(c.Zarovnanitextu1, "Doprava1", "Doprava");
  // Nastred1 starts ticked, matching the nastred button that buildFormatToolBar sets down, so menu
  // and tool bar agree on centred text.
  c.Nastred1->setChecked(true);
}

void buildOtherMenu(MenuItem* root, MainWindowCommands& c) {
  MenuItem* m = c.Ostatni1 = item(root, "Ostatni1", "&Ostatní");
  c.editor1 = item(m, "editor1", "Editor textů v záznamech", ctrlKey('E'), 33);
  c.vypismenu = item(m, "vypismenu", "Výpis", ctrlKey('V'), 35);
  c.Doklad1 = item(m, "Doklad1", "Příjmový, výdajový doklad", {}, 34);
  c.infoosouboru = item(m, "infoosouboru", "Informace o souboru", ctrlKey('I'), 36);
}

void buildHelpMenu(MenuItem* root, MainWindowCommands& c) {
  MenuItem* m = c.Napoveda = item(root, "Napoveda", "Nápo&věda");
  c.Nastaveninapovedy1 = item(m, "Nastaveninapovedy1", "Nastavení nápovědy");
  c.HtmlHelp1 = item(c.Nastaveninapovedy1, "HtmlHelp1", "Html Help");
  c.WinHelp1 = item(c.Nastaveninapovedy1, "WinHelp1", "Win Help");
  // HtmlHelp1 starts ticked and WinHelp1 does not.
  c.HtmlHelp1->setChecked(true);
  c.N7 = separator(m, "N7");
  c.Tematanapovedy = item(m, "Tematanapovedy", "Témata nápovědy", functionKey(1), 18);
  c.N8 = separator(m, "N8");
  c.www1 = item(m, "www1", "Internetová stránka", {}, 21);
  c.N9 = separator(m, "N9");
  c.navrh1 = item(m, "navrh1", "Návrh na vylepšení", {}, 19);
  c.Dotazy1 = item(m, "Dotazy1", "Dotazy k programu", {}, 19);
  // navrh1, Dotazy1 and Chyby1 share picture 19; these three are also the targets of the e-mail
  // pop-up's items.
  c.Chyby1 = item(m, "Chyby1", "Ohlášení chyb", {}, 19);
  c.Dotace1 = item(m, "Dotace1", "Dotace", {}, 0);
  c.N10 = separator(m, "N10");
  c.Oprogramum = item(m, "Oprogramum", "O programu Kvelbor      ", functionKey(2), 20);
}

void buildPopupMenus(platform::Form& owner, MainWindowCommands& c) {
  c.PopupMenu1 = &owner.make<platform::PopupMenu>("PopupMenu1");
  // ImageList1 must already exist here; buildMainWindowCommands makes it before it calls this
  // function.
  c.PopupMenu1->setImages(c.ImageList1);
  MenuItem* p = &c.PopupMenu1->items();
  c.popnovy = item(p, "popnovy", "Nový záznam", {}, 1);
  c.popeditovat = item(p, "popeditovat", "Editovat záznam", {}, 2);
  c.popsmazat = item(p, "popsmazat", "Smazat záznam", {}, 3);
  c.popsmazatvse = item(p, "popsmazatvse", "Smazat všechny záznamy", {}, 4);
  c.popVymenadat = item(p, "popVymenadat", "Výměna dat mezi záznamy", {}, 5);
  c.poppresunz = item(p, "poppresunz", "Přesouvání záznamů", {}, 6);
  c.N11 = separator(p, "N11");
  c.popvypis = item(p, "popvypis", "Výpis", {}, 35);
  c.popdoklad = item(p, "popdoklad", "Příjmový, výdajový doklad", {}, 34);
  c.N12 = separator(p, "N12");
  c.pophledat = item(p, "pophledat", "Hledat...", {}, 7);
  // Each pop-up record item runs its main-menu twin, so the window only assigns handlers to the
  // main-menu items.
  forward(c.popnovy, c.Novyzaznam);
  forward(c.popeditovat, c.Editovatzaznam);
  forward(c.popsmazat, c.Smazatzaznam);
  forward(c.popsmazatvse, c.smazatvse);
  forward(c.popVymenadat, c.Vymenadat);
  forward(c.poppresunz, c.presunz);
  forward(c.popvypis, c.vypismenu);
  forward(c.popdoklad, c.Doklad1);
  forward(c.pophledat, c.Hledatbutton1);

  // The e-mail pop-up is built here, before the standard tool bar, because mailvyber's drop-down
  // takes this pointer.
  c.email = &owner.make<platform::PopupMenu>("email");
  MenuItem* e = &c.email->items();
  c.navrh = item(e, "navrh", "Návrh na vylepšení");
  c.dotazy = item(e, "dotazy", "Dotazy k programu");
  c.ohlaschyb = item(e, "ohlaschyb", "Ohlášení chyb");
  forward(c.navrh, c.navrh1);
  forward(c.dotazy, c.Dotazy1);
  forward(c.ohlaschyb, c.Chyby1);

  c.panely = &owner.make<platform::PopupMenu>("panely");
  MenuItem* t = &c.panely->items();
  c.standardt = item(t, "standardt", "Panel ( Standardní )");
  c.formatt = item(t, "formatt", "Panel ( Formát )");
  // standardt and formatt start ticked like the View items, but unlike vlastnipop they get no
  // forwarder.
  c.standardt->setChecked(true);
  c.formatt->setChecked(true);
  c.N13 = separator(t, "N13");
  c.vlastnipop = item(t, "vlastnipop", "&Vlastní");
  forward(c.vlastnipop, c.Vlastnin);

  c.vnejsinastaveni = &owner.make<platform::PopupMenu>("vnejsinastaveni");
  MenuItem* s = &c.vnejsinastaveni->items();
  // The three style-mark items get only names and captions here, with no pictures or forwarders.
  c.tn = item(s, "tn", "tucnenastaveni");
  c.kn = item(s, "kn", "kurzivanastaveni");
  c.pn = item(s, "pn", "podtrzenenastaveni");
}

void buildStandardToolBar(platform::Form& owner, MainWindowCommands& c) {
  platform::ToolBar& bar = owner.make<platform::ToolBar>("standardni");
  c.standardni = &bar;
  bar.setBounds(0, 0, 895, 25);
  bar.setFlat(true);
  int separators = 0;
  const auto group = [&] {
    // Each call takes the next free slot and names it one higher: the first call fills slot 0 with
    // standardniSeparator1. There are exactly seven calls, which fill slots 0..6 of
    // standardniSeparators, so a further call would run past the array.
    const std::size_t i = static_cast<std::size_t>(separators++);
    c.standardniSeparators[i] = toolSeparator(owner, bar, "standardniSeparator" + std::to_string(i + 1));
  };
  // A plain-style button on this bar, owned by the window.
  const auto button = [&](const char* name) { return toolButton(owner, bar, name); };

  c.novyzaznam1 = button("novyzaznam1");
  c.editovatzaznam1 = button("editovatzaznam1");
  c.smazatzaznam1 = button("smazatzaznam1");
  c.smazatvse1 = button("smazatvse1");
  c.vymenadat1 = button("vymenadat1");
  c.presunz1 = button("presunz1");
  group();
  c.Hledatbutton2 = button("Hledatbutton2");
  c.prehledkc2 = button("prehledkc2");
  c.DisketaA2 = button("DisketaA2");
  c.me2 = button("me2");
  group();
  c.novylist1 = button("novylist1");
  c.otevrit1 = button("otevrit1");
  c.ulozit1 = button("ulozit1");
  c.ulozitjako1 = button("ulozitjako1");
  group();
  c.vzhledstranky2 = button("vzhledstranky2");
  c.nahledbutton2 = button("nahledbutton2");
  c.tisk1 = button("tisk1");
  c.grafbutton = button("grafbutton");
  group();
  c.smazat = button("smazat");
  c.nastaveniprogramu1 = button("nastaveniprogramu1");
  c.zaheslovani = button("zaheslovani");
  c.zamek1 = button("zamek1");
  group();
  c.editor2 = button("editor2");
  c.vypisp = button("vypisp");
  c.doklad2 = button("doklad2");
  c.infoosouboru1 = button("infoosouboru1");
  group();
  c.Oaplikaci = button("Oaplikaci");
  c.Tematanapovedy1 = button("Tematanapovedy1");
  c.www2 = button("www2");
  // The only drop-down on the bar; it gets no forwarder, and neither do doklad2 and nahledbutton2.
  c.mailvyber = toolButton(owner, bar, "mailvyber", platform::ToolButtonStyle::DropDown);
  c.mailvyber->setDropdownMenu(c.email);
  c.dotace = button("dotace");
  group();
  c.Konec1 = button("Konec1");

  // Twenty-nine of the 32 buttons forward to their main-menu item here.
  forward(c.novyzaznam1, c.Novyzaznam);
  forward(c.editovatzaznam1, c.Editovatzaznam);
  forward(c.smazatzaznam1, c.Smazatzaznam);
  forward(c.smazatvse1, c.smazatvse);
  forward(c.vymenadat1, c.Vymenadat);
  forward(c.presunz1, c.presunz);
  forward(c.Hledatbutton2, c.Hledatbutton1);
  forward(c.prehledkc2, c.prehledkc1);
  forward(c.DisketaA2, c.DisketaA1);
  forward(c.me2, c.me1);
  forward(c.novylist1, c.Novylist);
  forward(c.otevrit1, c.Otevrit);
  forward(c.ulozit1, c.Ulozit);
  forward(c.ulozitjako1, c.Ulozitjako);
  forward(c.vzhledstranky2, c.Vzhledstranky1);
  forward(c.tisk1, c.Tisk);
  forward(c.grafbutton, c.Graf1);
  forward(c.smazat, c.smazatm);
  forward(c.nastaveniprogramu1, c.nastavenip);
  forward(c.zaheslovani, c.Heslo);
  forward(c.zamek1, c.Zamek);
  forward(c.editor2, c.editor1);
  forward(c.vypisp, c.vypismenu);
  forward(c.infoosouboru1, c.infoosouboru);
  forward(c.Oaplikaci, c.Oprogramum);
  forward(c.Tematanapovedy1, c.Tematanapovedy);
  forward(c.www2, c.www1);
  forward(c.dotace, c.Dotace1);
  forward(c.Konec1, c.Konec);
}

platform::ColorButton* colorButton(platform::Form& owner, platform::ToolBar& bar, const char* name,
                                   platform::Color automatic) {
  auto* button = onBar<platform::ColorButton>(owner, bar, name);
  // The automatic, active and target colours all start at the same given colour, e.g. barvapozadi
  // starts all three as white.
  button->setBounds(0, 0, 34, 22);
  button->setFlat(true);
  button->setAutomaticColor(automatic);
  button->setActiveColor(automatic);
  button->setTargetColor(automatic);
  return button;
}

// A combo box in a holder panel of the same width.
platform::ComboBox* heldComboBox(platform::Form& owner, platform::ToolBar& bar, platform::Panel*& holder,
                                 const char* holderName, const char* name, int width) {
  // `holder` is an out parameter, so the caller's Panel member is filled in as well; the combo
  // box's parent is the panel, not the bar. The box is 21 pixels high inside the 22-pixel panel,
  // at the same width, e.g. 160 for dan.
  holder = onBar<platform::Panel>(owner, bar, holderName);
  holder->setBounds(0, 0, width, 22);
  holder->setBevelOuter(platform::Bevel::None);
  auto* box = &owner.make<platform::ComboBox>(name);
  box->setParent(holder);
  box->setBounds(0, 0, width, 21);
  return box;
}

void buildFormatToolBar(platform::Form& owner, MainWindowCommands& c) {
  platform::ToolBar& bar = owner.make<platform::ToolBar>("format");
  c.format = &bar;
  bar.setBounds(0, 0, 895, 25);
  bar.setFlat(true);

  c.dan = heldComboBox(owner, bar, c.Panel22, "Panel22", "dan", 160);
  // dan is owner-drawn and gets its two tax-base entries here; ComboBox1 gets no items.
  c.dan->setOwnerDraw(true);
  c.dan->items().add("Ovlivňující základ daně");
  c.dan->items().add("Neovlivňující základ daně");
  c.ComboBox1 = heldComboBox(owner, bar, c.Panel19, "Panel19", "ComboBox1", 233);

  // Check-style buttons for the three font styles and the three alignments.
  const auto check = [&](const char* name) { return toolButton(owner, bar, name, platform::ToolButtonStyle::Check); };
  c.tucnes = check("tucnes");
  c.kurzivas = check("kurzivas");
  c.podtrzenes = check("podtrzenes");
  c.doleva = check("doleva");
  c.nastred = check("nastred");
  c.doprava = check("doprava");
  // nastred starts down to match the ticked Nastred1 menu item.
  c.nastred->setDown(true);

  c.barvaor = colorButton(owner, bar, "barvaor", platform::clHighlight);
  c.barvasr = colorButton(owner, bar, "barvasr", platform::clBtnFace);
  c.barvapozadi = colorButton(owner, bar, "barvapozadi", platform::clWhite);
  c.barvat = colorButton(owner, bar, "barvat", platform::clBtnFace);
  c.barvans = colorButton(owner, bar, "barvans", platform::clBtnFace);
  c.barvapi = colorButton(owner, bar, "barvapi", platform::clBtnFace);
  // The only separator on the format bar splits the ten colour buttons six and four.
  c.formatSeparator = toolSeparator(owner, bar, "formatSeparator");
  c.barvap = colorButton(owner, bar, "barvap", platform::clBlack);
  c.barvapt = colorButton(owner, bar, "barvapt", platform::clNavy);
  c.barvapns = colorButton(owner, bar, "barvapns", platform::clRed);
  c.barvappi = colorButton(owner, bar, "barvappi", platform::clBlack);
}

// The design hints and pictures of the fifty tool bar items. The hints are
// the plain names, except "Smazat všechny záznamy" on smazatvse1, until a
// hint mode is applied.
void giveToolBarItemsHintsAndPictures(MainWindowCommands& c) {
  // The table is indexed by flag, and toolBarItemControl turns a flag into the control, so both
  // bars must be fully built first.
  for (const ToolBarItem& entry : toolBarItems()) {
    platform::Control& control = toolBarItemControl(c, entry.flag);
    control.setHint(std::string(entry.hint));
    control.setShowHint(true);
    // Only controls that are ToolButtons take the table's picture index; any other control gets
    // the hint alone.
    if (auto* button = dynamic_cast<ToolButton*>(&control)) button->setImageIndex(entry.imageIndex);
  }
  // This comes after the loop, so it replaces whatever hint the table gave smazatvse1.
  c.smazatvse1->setHint("Smazat všechny záznamy");
}

// The state of the commands as the window starts: the record commands wait
// for a record (all but "Vzhled stránky"), "Uložit" for a named document.
void disableRecordCommands(MainWindowCommands& c) {
  // Each button here has its main-menu twin in the next list, so buttons and menu items start
  // disabled in step.
  for (ToolButton* b : {c.editovatzaznam1, c.smazatzaznam1, c.smazatvse1, c.vymenadat1, c.presunz1,
                        c.Hledatbutton2, c.prehledkc2, c.me2, c.ulozit1, c.nahledbutton2, c.tisk1,
                        c.grafbutton, c.vypisp, c.doklad2})
    b->setEnabled(false);
  // The pop-up record items are disabled too, all but popnovy, which matches the enabled
  // Novyzaznam.
  for (MenuItem* m : {c.Editovatzaznam, c.Smazatzaznam, c.smazatvse, c.Vymenadat, c.presunz, c.Hledatbutton1,
                      c.prehledkc1, c.me1, c.Ulozit, c.Nahledbutton1, c.Tisk, c.Graf1, c.vypismenu, c.Doklad1,
                      c.popeditovat, c.popsmazat, c.popsmazatvse, c.popVymenadat, c.poppresunz, c.popvypis,
                      c.popdoklad, c.pophledat})
    m->setEnabled(false);
}

}  // namespace

void buildMainWindowCommands(platform::Form& owner, MainWindowCommands& c) {
  // Resets every pointer to null, so nothing from an earlier build stays in the struct.
  c = MainWindowCommands{};
  // ImageList3 is made but not filled here, while lists 1 and 2 get icon sets 1 and 2.
  c.ImageList1 = &owner.make<platform::ImageList>("ImageList1");
  c.ImageList2 = &owner.make<platform::ImageList>("ImageList2");
  c.ImageList3 = &owner.make<platform::ImageList>("ImageList3");
  fillIconSet(*c.ImageList1, 1);
  fillIconSet(*c.ImageList2, 2);

  c.MainMenu1 = &owner.make<platform::MainMenu>("MainMenu1");
  // The main menu is attached to the window before its columns are added.
  owner.setMenu(c.MainMenu1);
  MenuItem* root = &c.MainMenu1->items();
  // The columns are added in this order: Soubor, Nastavení, Zobrazení, Formát, Ostatní, Nápověda.
  buildFileMenu(root, c);
  buildSettingsMenu(root, c);
  buildViewMenu(root, c);
  buildFormatMenu(root, c);
  buildOtherMenu(root, c);
  buildHelpMenu(root, c);

  // The pop-ups must come before the standard tool bar (for mailvyber) and after the main menu,
  // whose items they forward to.
  buildPopupMenus(owner, c);
  buildStandardToolBar(owner, c);
  buildFormatToolBar(owner, c);
  // Hints and pictures need both bars, and disabling needs every pop-up item, which is why these
  // two calls follow the builders.
  giveToolBarItemsHintsAndPictures(c);
  disableRecordCommands(c);

  applyIconSet(c, 1);
  // Each bar arranges its items once they are all present.
  c.standardni->arrange();
  c.format->arrange();
}

}  // namespace kvelbor
