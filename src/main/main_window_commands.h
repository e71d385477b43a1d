#pragma once

#include <array>

namespace kvelbor::platform {
class ColorButton;
class ComboBox;
class Form;
class ImageList;
class MainMenu;
class MenuItem;
class Panel;
class PopupMenu;
class ToolBar;
class ToolButton;
}  // namespace kvelbor::platform

namespace kvelbor {

// The commands of the cash book's main window: the main menu, the pop-up
// menus, the two tool bars and the image lists they draw from. Every member
// carries the component's own name; all components belong to the window the
// builder was given (menu items through their menu, tool bar items directly).
//
// The builder gives every command its caption, shortcut, picture, hint and
// its checked, visible and enabled state as the window starts. A tool button
// or pop-up item that runs the same command as a main-menu item forwards to
// that item: clicking it runs whatever the menu item's onClick is at that
// moment, so the window assigns the menu items' handlers only. The other
// commands are left without a handler for the window to assign:
// doklad2, nahledbutton2 (their own routines), standardt and formatt (they
// differ from the View menu's items), and every main-menu item.
struct MainWindowCommands {
  // ---- Main menu ----
  platform::MainMenu* MainMenu1 = nullptr;

  // "&Soubor", positions 0..33: the record commands, search and overview,
  // "Odeslat", the document commands, the sheet commands, "Konec" (22) and
  // the ten recent files (24..33).
  platform::MenuItem* Soubor = nullptr;
  platform::MenuItem* Novyzaznam = nullptr;      // F3
  platform::MenuItem* Editovatzaznam = nullptr;  // F4
  platform::MenuItem* Smazatzaznam = nullptr;    // F5
  platform::MenuItem* smazatvse = nullptr;       // F6
  platform::MenuItem* Vymenadat = nullptr;       // F7
  platform::MenuItem* presunz = nullptr;         // F8
  platform::MenuItem* N1 = nullptr;
  platform::MenuItem* Hledatbutton1 = nullptr;  // Ctrl+F
  platform::MenuItem* prehledkc1 = nullptr;     // Ctrl+K
  platform::MenuItem* Odeslat1 = nullptr;       // "Odeslat" ›
  platform::MenuItem* DisketaA1 = nullptr;
  platform::MenuItem* me1 = nullptr;
  platform::MenuItem* N2 = nullptr;
  platform::MenuItem* novystavnaucte = nullptr;  // Ctrl+N
  platform::MenuItem* Novylist = nullptr;
  platform::MenuItem* Otevrit = nullptr;  // Ctrl+O
  platform::MenuItem* Ulozit = nullptr;   // Ctrl+S
  platform::MenuItem* Ulozitjako = nullptr;
  platform::MenuItem* N4 = nullptr;
  platform::MenuItem* Vzhledstranky1 = nullptr;
  platform::MenuItem* Nahledbutton1 = nullptr;
  platform::MenuItem* Tisk = nullptr;   // Ctrl+P
  platform::MenuItem* Graf1 = nullptr;  // Ctrl+G
  platform::MenuItem* N3 = nullptr;
  platform::MenuItem* Konec = nullptr;  // F12
  platform::MenuItem* N5 = nullptr;
  // posledni[0] is posledni1 ... posledni[9] is posledni10.
  std::array<platform::MenuItem*, 10> posledni{};

  // "&Nastavení"
  platform::MenuItem* Nastaveni = nullptr;
  platform::MenuItem* nastavenip = nullptr;  // F9
  platform::MenuItem* smazatm = nullptr;
  platform::MenuItem* Heslo = nullptr;
  platform::MenuItem* Zamek = nullptr;

  // "&Zobrazení"
  platform::MenuItem* Zobrazeni = nullptr;
  platform::MenuItem* standardni1 = nullptr;
  platform::MenuItem* Format1 = nullptr;
  platform::MenuItem* Stavovyradek1 = nullptr;
  platform::MenuItem* Informace1 = nullptr;
  platform::MenuItem* N6 = nullptr;
  platform::MenuItem* Vlastnin = nullptr;

  // "&Formát"
  platform::MenuItem* Formatmenu = nullptr;
  platform::MenuItem* Pismo = nullptr;
  platform::MenuItem* Stylpisma1 = nullptr;  // "Styl písma" ›
  platform::MenuItem* Tucne1 = nullptr;
  platform::MenuItem* Kurziva1 = nullptr;
  platform::MenuItem* Podtrzene1 = nullptr;
  platform::MenuItem* Barva1 = nullptr;  // "Barva" ›, the ten colours in their fixed order
  platform::MenuItem* boznacr1 = nullptr;
  platform::MenuItem* bstavr1 = nullptr;
  platform::MenuItem* Pozadi1 = nullptr;
  platform::MenuItem* Pozadititulku1 = nullptr;
  platform::MenuItem* Pozadnazevsl1 = nullptr;
  platform::MenuItem* PozadpaneluI1 = nullptr;
  platform::MenuItem* bpisma1 = nullptr;
  platform::MenuItem* Pismatiutlku1 = nullptr;
  platform::MenuItem* Pismanazevsl1 = nullptr;
  platform::MenuItem* PismapaneluI1 = nullptr;
  platform::MenuItem* Zarovnanitextu1 = nullptr;  // "Zarovnání textu" ›
  platform::MenuItem* Doleva1 = nullptr;
  platform::MenuItem* Nastred1 = nullptr;
  platform::MenuItem* Doprava1 = nullptr;

  // "&Ostatní"
  platform::MenuItem* Ostatni1 = nullptr;
  platform::MenuItem* editor1 = nullptr;       // Ctrl+E
  platform::MenuItem* vypismenu = nullptr;     // Ctrl+V
  platform::MenuItem* Doklad1 = nullptr;
  platform::MenuItem* infoosouboru = nullptr;  // Ctrl+I

  // "Nápo&věda"
  platform::MenuItem* Napoveda = nullptr;
  platform::MenuItem* Nastaveninapovedy1 = nullptr;  // "Nastavení nápovědy" ›
  platform::MenuItem* HtmlHelp1 = nullptr;
  platform::MenuItem* WinHelp1 = nullptr;
  platform::MenuItem* N7 = nullptr;
  platform::MenuItem* Tematanapovedy = nullptr;  // F1
  platform::MenuItem* N8 = nullptr;
  platform::MenuItem* www1 = nullptr;
  platform::MenuItem* N9 = nullptr;
  platform::MenuItem* navrh1 = nullptr;
  platform::MenuItem* Dotazy1 = nullptr;
  platform::MenuItem* Chyby1 = nullptr;
  platform::MenuItem* Dotace1 = nullptr;
  platform::MenuItem* N10 = nullptr;
  platform::MenuItem* Oprogramum = nullptr;  // F2

  // ---- Record pop-up menu of the journal grids (always picture set 1) ----
  platform::PopupMenu* PopupMenu1 = nullptr;
  platform::MenuItem* popnovy = nullptr;
  platform::MenuItem* popeditovat = nullptr;
  platform::MenuItem* popsmazat = nullptr;
  platform::MenuItem* popsmazatvse = nullptr;
  platform::MenuItem* popVymenadat = nullptr;
  platform::MenuItem* poppresunz = nullptr;
  platform::MenuItem* N11 = nullptr;
  platform::MenuItem* popvypis = nullptr;
  platform::MenuItem* popdoklad = nullptr;
  platform::MenuItem* N12 = nullptr;
  platform::MenuItem* pophledat = nullptr;

  // ---- E-mail pop-up menu (the arrow of mailvyber) ----
  platform::PopupMenu* email = nullptr;
  platform::MenuItem* navrh = nullptr;
  platform::MenuItem* dotazy = nullptr;
  platform::MenuItem* ohlaschyb = nullptr;

  // ---- Tool bar pop-up menu (both tool bars and the header area) ----
  platform::PopupMenu* panely = nullptr;
  platform::MenuItem* standardt = nullptr;
  platform::MenuItem* formatt = nullptr;
  platform::MenuItem* N13 = nullptr;
  platform::MenuItem* vlastnipop = nullptr;

  // ---- Hidden pop-up menu whose ticks are the journal font's style marks ----
  platform::PopupMenu* vnejsinastaveni = nullptr;
  platform::MenuItem* tn = nullptr;  // bold
  platform::MenuItem* kn = nullptr;  // italic
  platform::MenuItem* pn = nullptr;  // underline

  // ---- Standard tool bar: 32 buttons, left to right ----
  platform::ToolBar* standardni = nullptr;
  platform::ToolButton* novyzaznam1 = nullptr;
  platform::ToolButton* editovatzaznam1 = nullptr;
  platform::ToolButton* smazatzaznam1 = nullptr;
  platform::ToolButton* smazatvse1 = nullptr;
  platform::ToolButton* vymenadat1 = nullptr;
  platform::ToolButton* presunz1 = nullptr;
  platform::ToolButton* Hledatbutton2 = nullptr;
  platform::ToolButton* prehledkc2 = nullptr;
  platform::ToolButton* DisketaA2 = nullptr;
  platform::ToolButton* me2 = nullptr;
  platform::ToolButton* novylist1 = nullptr;
  platform::ToolButton* otevrit1 = nullptr;
  platform::ToolButton* ulozit1 = nullptr;
  platform::ToolButton* ulozitjako1 = nullptr;
  platform::ToolButton* vzhledstranky2 = nullptr;
  platform::ToolButton* nahledbutton2 = nullptr;
  platform::ToolButton* tisk1 = nullptr;
  platform::ToolButton* grafbutton = nullptr;
  platform::ToolButton* smazat = nullptr;
  platform::ToolButton* nastaveniprogramu1 = nullptr;
  platform::ToolButton* zaheslovani = nullptr;
  platform::ToolButton* zamek1 = nullptr;
  platform::ToolButton* editor2 = nullptr;
  platform::ToolButton* vypisp = nullptr;
  platform::ToolButton* doklad2 = nullptr;
  platform::ToolButton* infoosouboru1 = nullptr;
  platform::ToolButton* Oaplikaci = nullptr;
  platform::ToolButton* Tematanapovedy1 = nullptr;
  platform::ToolButton* www2 = nullptr;
  platform::ToolButton* mailvyber = nullptr;  // drop-down: its arrow opens `email`
  platform::ToolButton* dotace = nullptr;
  platform::ToolButton* Konec1 = nullptr;
  // The separators after buttons 6, 10, 14, 18, 22, 26 and 31.
  std::array<platform::ToolButton*, 7> standardniSeparators{};

  // ---- Format tool bar: 18 items ----
  platform::ToolBar* format = nullptr;
  platform::Panel* Panel22 = nullptr;  // holds dan: 160 pixels wide, 1 while dan is hidden
  platform::ComboBox* dan = nullptr;   // tax base switch, no item selected at creation
  platform::Panel* Panel19 = nullptr;  // holds ComboBox1: 233 pixels wide, 1 while it is hidden
  platform::ComboBox* ComboBox1 = nullptr;  // journal font
  platform::ToolButton* tucnes = nullptr;
  platform::ToolButton* kurzivas = nullptr;
  platform::ToolButton* podtrzenes = nullptr;
  platform::ToolButton* doleva = nullptr;
  platform::ToolButton* nastred = nullptr;  // down at creation
  platform::ToolButton* doprava = nullptr;
  // The ten colour buttons in their fixed order, a separator after the sixth.
  platform::ColorButton* barvaor = nullptr;
  platform::ColorButton* barvasr = nullptr;
  platform::ColorButton* barvapozadi = nullptr;
  platform::ColorButton* barvat = nullptr;
  platform::ColorButton* barvans = nullptr;
  platform::ColorButton* barvapi = nullptr;
  platform::ToolButton* formatSeparator = nullptr;
  platform::ColorButton* barvap = nullptr;
  platform::ColorButton* barvapt = nullptr;
  platform::ColorButton* barvapns = nullptr;
  platform::ColorButton* barvappi = nullptr;

  // ---- Pictures: two icon sets of 37 pictures with the same numbering, and
  // an empty list for a main menu without pictures ----
  platform::ImageList* ImageList1 = nullptr;
  platform::ImageList* ImageList2 = nullptr;
  platform::ImageList* ImageList3 = nullptr;
};

// Creates every command of the main window owned by `owner` and fills `c`.
// The tool bars are children of `owner`; the window may move them into its
// holder panels. Icon set 1 is applied and the main menu shows pictures.
void buildMainWindowCommands(platform::Form& owner, MainWindowCommands& c);

}  // namespace kvelbor
