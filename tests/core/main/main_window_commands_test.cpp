/*
 * Tests what MainWindowCommands builds when the main window starts: its menus, pop-ups, tool bars,
 * colour buttons and image lists. Most tests compare each control with a table of expected rows
 * covering name, owner, position, caption, shortcut, enabled, checked and image. Commands wraps
 * testing::BuiltCommands, which provides the built commands as `c` and the window as `form`, and
 * adds a walk over the whole main menu. The later tests replace every main-menu click handler with
 * a recorder to check which menu item a tool button, pop-up item or shortcut reaches. Each test,
 * and each shortcut case, builds its own Commands, so handlers or enabled states changed in one
 * cannot leak into another.
 */
#include "main/main_window_commands.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "built_commands.h"
#include "main/icon_sets.h"
#include "platform/ui/color_button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include "platform/ui/menu.h"
#include "platform/ui/panel.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using platform::ctrlKey;
using platform::functionKey;
using platform::MenuItem;
using platform::ShortCut;
using platform::ToolButton;

// Test fixture over the built commands; the members `c` and `form` used throughout come from
// testing::BuiltCommands, and this struct only adds a name-indexed view of the main menu.
struct Commands : testing::BuiltCommands {

  // Every item of the main menu, by name.
  std::map<std::string, MenuItem*> mainMenuItems() const {
    // Filled by the recursive walk below; keyed by item name, so the map's order is alphabetical,
    // not menu order.
    std::map<std::string, MenuItem*> found;
    // A lambda cannot name itself, so it takes itself as `self` to recurse; this reaches nested
    // submenus such as Odeslat1's and Zarovnanitextu1's children, not just the six headings.
    const auto walk = [&](auto& self, MenuItem& parent) -> void {
      for (MenuItem* child : parent.items()) {
        // emplace reports false for a name already present, and the map keeps the first item; the
        // expectation flags the duplicate but lets the walk go on, since a hidden item would make
        // the click tests below miss a handler.
        EXPECT_TRUE(found.emplace(child->name(), child).second) << "two items named " << child->name();
        self(self, *child);
      }
    };
    // Starts from the main menu's root item, which is not itself added, so the map holds the
    // headings and everything under them.
    walk(walk, c.MainMenu1->items());
    return found;
  }
};

// The names of a tool bar's children in order, "|" for a separator.
std::string barContents(const platform::ToolBar& bar) {
  // Built as a space-separated list so a whole bar can be compared with one string, e.g. "a b |
  // c".
  std::string s;
  for (const platform::Control* child : bar.children()) {
    // Children that are not ToolButtons, such as the format bar's panels and colour buttons, give
    // null here and are listed by name.
    auto* button = dynamic_cast<const ToolButton*>(child);
    // A space goes before every entry except the first, so the string has no leading or trailing
    // blank.
    if (!s.empty()) s += " ";
    // Only a ToolButton styled as a separator becomes "|"; every other child, including ordinary
    // buttons, contributes its name.
    s += button && button->style() == platform::ToolButtonStyle::Separator ? "|" : child->name();
  }
  return s;
}

// Table-driven check of every listed menu item's initial state; positions with gaps, such as
// Soubor index 10 or 16, are items the table leaves out, so menuIndex is checked directly rather
// than inferred from row order.
TEST(MainWindowCommands, MenuItemsAsTheWindowStarts) {
  // A default ShortCut stands for an item with no key.
  constexpr ShortCut none{};
  struct Row {
    // Pointer to member of MainWindowCommands, so one table can address a different field per row
    // and read it from any built instance.
    MenuItem* MainWindowCommands::*member;
    const char* name;
    const char* menu;
    // Top-level items still have a parent item, the menu's unnamed root.
    const char* parent;  // "" for a top-level item
    int position;
    const char* caption;
    // Number of blanks the caption ends with; e.g. Novyzaznam's caption is "Nový záznam" followed
    // by 8 spaces.
    int trailingBlanks;
    ShortCut shortCut;
    bool enabled;
    bool checked;
    // -1 means the item shows no image; other values index the menu's image list.
    int image;
  };
  using C = MainWindowCommands;
  // Grouped by owning menu: main menu headings, their items, then the pop-up menus PopupMenu1,
  // email, panely and vnejsinastaveni.
  const Row rows[] = {
      {&C::Soubor, "Soubor", "MainMenu1", "", 0, "&Soubor", 0, none, true, false, -1},
      {&C::Nastaveni, "Nastaveni", "MainMenu1", "", 1, "&Nastavení", 0, none, true, false, -1},
      {&C::Zobrazeni, "Zobrazeni", "MainMenu1", "", 2, "&Zobrazení", 0, none, true, false, -1},
      {&C::Formatmenu, "Formatmenu", "MainMenu1", "", 3, "&Formát", 0, none, true, false, -1},
      {&C::Ostatni1, "Ostatni1", "MainMenu1", "", 4, "&Ostatní", 0, none, true, false, -1},
      {&C::Napoveda, "Napoveda", "MainMenu1", "", 5, "Nápo&věda", 0, none, true, false, -1},
      // File menu
      {&C::Novyzaznam, "Novyzaznam", "MainMenu1", "Soubor", 0, "Nový záznam", 8, functionKey(3), true, false, 1},
      {&C::Editovatzaznam, "Editovatzaznam", "MainMenu1", "Soubor", 1, "Editovat záznam", 0, functionKey(4), false, false, 2},
      {&C::Smazatzaznam, "Smazatzaznam", "MainMenu1", "Soubor", 2, "Smazat záznam", 0, functionKey(5), false, false, 3},
      {&C::smazatvse, "smazatvse", "MainMenu1", "Soubor", 3, "Smazat všechny záznamy", 19, functionKey(6), false, false, 4},
      {&C::Vymenadat, "Vymenadat", "MainMenu1", "Soubor", 4, "Výměna dat mezi záznamy", 0, functionKey(7), false, false, 5},
      {&C::presunz, "presunz", "MainMenu1", "Soubor", 5, "Přesouvání záznamů", 0, functionKey(8), false, false, 6},
      {&C::N1, "N1", "MainMenu1", "Soubor", 6, "-", 0, none, true, false, -1},
      {&C::Hledatbutton1, "Hledatbutton1", "MainMenu1", "Soubor", 7, "Hledat...", 0, ctrlKey('F'), false, false, 7},
      {&C::prehledkc1, "prehledkc1", "MainMenu1", "Soubor", 8, "Přehled Kč za určité období", 0, ctrlKey('K'), false, false, 29},
      {&C::Odeslat1, "Odeslat1", "MainMenu1", "Soubor", 9, "Odeslat", 0, none, true, false, -1},
      {&C::DisketaA1, "DisketaA1", "MainMenu1", "Odeslat1", 0, "na disketu", 0, none, true, false, 32},
      {&C::me1, "me1", "MainMenu1", "Odeslat1", 1, "do Microsoft Excel", 0, none, false, false, 31},
      {&C::novystavnaucte, "novystavnaucte", "MainMenu1", "Soubor", 11, "Nový stav na učtě", 0, ctrlKey('N'), true, false, -1},
      {&C::Novylist, "Novylist", "MainMenu1", "Soubor", 12, "Nový prázdný list", 0, none, true, false, 8},
      {&C::Otevrit, "Otevrit", "MainMenu1", "Soubor", 13, "Otevřít", 0, ctrlKey('O'), true, false, 9},
      {&C::Ulozit, "Ulozit", "MainMenu1", "Soubor", 14, "Uložit", 0, ctrlKey('S'), false, false, 10},
      {&C::Ulozitjako, "Ulozitjako", "MainMenu1", "Soubor", 15, "Uložit jako", 0, none, true, false, 11},
      {&C::Vzhledstranky1, "Vzhledstranky1", "MainMenu1", "Soubor", 17, "Vzhled stránky", 0, none, true, false, 12},
      {&C::Nahledbutton1, "Nahledbutton1", "MainMenu1", "Soubor", 18, "Náhled", 0, none, false, false, 13},
      {&C::Tisk, "Tisk", "MainMenu1", "Soubor", 19, "Tisk", 0, ctrlKey('P'), false, false, 14},
      {&C::Graf1, "Graf1", "MainMenu1", "Soubor", 20, "Graf", 0, ctrlKey('G'), false, false, 28},
      {&C::N3, "N3", "MainMenu1", "Soubor", 21, "-", 0, none, true, false, -1},
      {&C::Konec, "Konec", "MainMenu1", "Soubor", 22, "Konec", 0, functionKey(12), true, false, 15},
      {&C::N5, "N5", "MainMenu1", "Soubor", 23, "-", 0, none, true, false, -1},
      // Settings, View, Format, Other, Help
      {&C::nastavenip, "nastavenip", "MainMenu1", "Nastaveni", 0, "Nastavení programu", 0, functionKey(9), true, false, 17},
      {&C::smazatm, "smazatm", "MainMenu1", "Nastaveni", 1, "Smazat", 0, none, true, false, 16},
      {&C::Heslo, "Heslo", "MainMenu1", "Nastaveni", 2, "Zaheslování", 0, none, true, false, 30},
      {&C::Zamek, "Zamek", "MainMenu1", "Nastaveni", 3, "Zamknout Kvelbor", 0, none, true, false, 30},
      {&C::standardni1, "standardni1", "MainMenu1", "Zobrazeni", 0, "panel ( Standardní )", 0, none, true, true, -1},
      {&C::Format1, "Format1", "MainMenu1", "Zobrazeni", 1, "panel ( Formát )", 0, none, true, true, -1},
      {&C::Stavovyradek1, "Stavovyradek1", "MainMenu1", "Zobrazeni", 2, "Stavový řádek", 0, none, true, true, -1},
      {&C::Informace1, "Informace1", "MainMenu1", "Zobrazeni", 3, "panel ( Informace )", 0, none, true, true, -1},
      {&C::Vlastnin, "Vlastnin", "MainMenu1", "Zobrazeni", 5, "Vlastní", 0, none, true, false, -1},
      {&C::Pismo, "Pismo", "MainMenu1", "Formatmenu", 0, "Písmo", 0, none, true, false, -1},
      {&C::Tucne1, "Tucne1", "MainMenu1", "Stylpisma1", 0, "Tučné", 0, none, true, false, -1},
      {&C::Podtrzene1, "Podtrzene1", "MainMenu1", "Stylpisma1", 2, "Podtržené", 0, none, true, false, -1},
      {&C::boznacr1, "boznacr1", "MainMenu1", "Barva1", 0, "Aktuálního záznamu", 0, none, true, false, -1},
      {&C::Pozadnazevsl1, "Pozadnazevsl1", "MainMenu1", "Barva1", 4, "Pozadí názvu sloupců", 0, none, true, false, -1},
      {&C::Pismatiutlku1, "Pismatiutlku1", "MainMenu1", "Barva1", 7, "Písma tiutlku", 0, none, true, false, -1},
      {&C::PismapaneluI1, "PismapaneluI1", "MainMenu1", "Barva1", 9, "Písma panelu ( Informace )", 0, none, true, false, -1},
      {&C::Zarovnanitextu1, "Zarovnanitextu1", "MainMenu1", "Formatmenu", 3, "Zarovnání textu", 0, none, true, false, -1},
      {&C::Doleva1, "Doleva1", "MainMenu1", "Zarovnanitextu1", 0, "Doleva", 0, none, true, false, -1},
      {&C::Nastred1, "Nastred1", "MainMenu1", "Zarovnanitextu1", 1, "Nastřed", 0, none, true, true, -1},
      {&C::editor1, "editor1", "MainMenu1", "Ostatni1", 0, "Editor textů v záznamech", 0, ctrlKey('E'), true, false, 33},
      {&C::vypismenu, "vypismenu", "MainMenu1", "Ostatni1", 1, "Výpis", 0, ctrlKey('V'), false, false, 35},
      {&C::Doklad1, "Doklad1", "MainMenu1", "Ostatni1", 2, "Příjmový, výdajový doklad", 0, none, false, false, 34},
      {&C::infoosouboru, "infoosouboru", "MainMenu1", "Ostatni1", 3, "Informace o souboru", 0, ctrlKey('I'), true, false, 36},
      {&C::HtmlHelp1, "HtmlHelp1", "MainMenu1", "Nastaveninapovedy1", 0, "Html Help", 0, none, true, true, -1},
      {&C::WinHelp1, "WinHelp1", "MainMenu1", "Nastaveninapovedy1", 1, "Win Help", 0, none, true, false, -1},
      {&C::N7, "N7", "MainMenu1", "Napoveda", 1, "-", 0, none, true, false, -1},
      {&C::Tematanapovedy, "Tematanapovedy", "MainMenu1", "Napoveda", 2, "Témata nápovědy", 0, functionKey(1), true, false, 18},
      {&C::www1, "www1", "MainMenu1", "Napoveda", 4, "Internetová stránka", 0, none, true, false, 21},
      {&C::Chyby1, "Chyby1", "MainMenu1", "Napoveda", 8, "Ohlášení chyb", 0, none, true, false, 19},
      {&C::Dotace1, "Dotace1", "MainMenu1", "Napoveda", 9, "Dotace", 0, none, true, false, 0},
      {&C::N10, "N10", "MainMenu1", "Napoveda", 10, "-", 0, none, true, false, -1},
      {&C::Oprogramum, "Oprogramum", "MainMenu1", "Napoveda", 11, "O programu Kvelbor", 6, functionKey(2), true, false, 20},
      // Pop-up menus
      {&C::popnovy, "popnovy", "PopupMenu1", "", 0, "Nový záznam", 0, none, true, false, 1},
      {&C::popsmazatvse, "popsmazatvse", "PopupMenu1", "", 3, "Smazat všechny záznamy", 0, none, false, false, 4},
      {&C::popvypis, "popvypis", "PopupMenu1", "", 7, "Výpis", 0, none, false, false, 35},
      {&C::popdoklad, "popdoklad", "PopupMenu1", "", 8, "Příjmový, výdajový doklad", 0, none, false, false, 34},
      {&C::pophledat, "pophledat", "PopupMenu1", "", 10, "Hledat...", 0, none, false, false, 7},
      {&C::ohlaschyb, "ohlaschyb", "email", "", 2, "Ohlášení chyb", 0, none, true, false, -1},
      {&C::standardt, "standardt", "panely", "", 0, "Panel ( Standardní )", 0, none, true, true, -1},
      {&C::formatt, "formatt", "panely", "", 1, "Panel ( Formát )", 0, none, true, true, -1},
      {&C::vlastnipop, "vlastnipop", "panely", "", 3, "&Vlastní", 0, none, true, false, -1},
      {&C::tn, "tn", "vnejsinastaveni", "", 0, "tucnenastaveni", 0, none, true, false, -1},
      {&C::pn, "pn", "vnejsinastaveni", "", 2, "podtrzenenastaveni", 0, none, true, false, -1},
  };
  // One instance serves every row, since this test only reads state.
  Commands w;
  for (const Row& r : rows) {
    // Labels any failure below with the row's expected name, because the loop otherwise gives no
    // clue which row broke.
    SCOPED_TRACE(r.name);
    // Applies the row's member pointer to the built commands to fetch that item.
    const MenuItem* item = w.c.*r.member;
    // ASSERT returns from the whole test on null, so later rows are not checked but the
    // dereferences below never run on a null item.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name(), r.name);
    EXPECT_EQ(item->menu()->name(), r.menu);
    // For a top-level row this compares the root item's name with "".
    EXPECT_EQ(item->parentItem()->name(), r.parent);
    EXPECT_EQ(item->menuIndex(), r.position);
    // Rebuilds the padded caption; for Oprogramum that is "O programu Kvelbor" plus 6 spaces, and
    // for smazatvse its caption plus 19.
    EXPECT_EQ(item->caption(), r.caption + std::string(static_cast<std::size_t>(r.trailingBlanks), ' '));
    // The streamed text shows the actual key in readable form when the comparison fails.
    EXPECT_EQ(item->shortCut(), r.shortCut) << platform::shortCutText(item->shortCut());
    EXPECT_EQ(item->enabled(), r.enabled);
    // No listed item starts hidden; only recent-file entries do, checked in the next test.
    EXPECT_TRUE(item->visible());
    EXPECT_EQ(item->checked(), r.checked);
    EXPECT_EQ(item->imageIndex(), r.image);
  }
  // Six headings, matching the six top-level rows of the table.
  EXPECT_EQ(w.c.MainMenu1->items().count(), 6);
  // Soubor holds 34 items: indexes 0 to 23 end with separator N5, and posledni1 to posledni10 take
  // 24 to 33.
  EXPECT_EQ(w.c.Soubor->count(), 34);
}

// Recent-file entries come after separator N5 at index 23, so entry i sits at index 23 + i, from
// 24 up to 33.
TEST(MainWindowCommands, RecentFileItemsCloseTheFileMenuAndStartDisabledWithSixToTenHidden) {
  Commands w;
  for (int i = 1; i <= 10; ++i) {
    // The array is zero-based while the names and captions count from 1, so entry i is element i -
    // 1.
    const MenuItem* item = w.c.posledni[static_cast<std::size_t>(i - 1)];
    SCOPED_TRACE(i);
    EXPECT_EQ(item->name(), "posledni" + std::to_string(i));
    EXPECT_EQ(item->caption(), "Poslední soubor " + std::to_string(i));
    EXPECT_EQ(item->menuIndex(), 23 + i);
    EXPECT_EQ(item->parentItem(), w.c.Soubor);
    EXPECT_FALSE(item->enabled());
    // Entries 1 to 5 start visible and 6 to 10 hidden, though all ten start disabled.
    EXPECT_EQ(item->visible(), i <= 5);
  }
}

// Compares each bar's whole child sequence, separators included, so a moved or missing button
// changes the string.
TEST(MainWindowCommands, ToolBarsHoldTheirItemsInOrderWithTheirGroups) {
  Commands w;
  EXPECT_EQ(barContents(*w.c.standardni),
            "novyzaznam1 editovatzaznam1 smazatzaznam1 smazatvse1 vymenadat1 presunz1 | "
            "Hledatbutton2 prehledkc2 DisketaA2 me2 | novylist1 otevrit1 ulozit1 ulozitjako1 | "
            "vzhledstranky2 nahledbutton2 tisk1 grafbutton | smazat nastaveniprogramu1 zaheslovani zamek1 | "
            "editor2 vypisp doklad2 infoosouboru1 | Oaplikaci Tematanapovedy1 www2 mailvyber dotace | Konec1");
  // Panel22 and Panel19 are named here because they are not tool buttons; they hold the dan and
  // ComboBox1 drop-downs checked below.
  EXPECT_EQ(barContents(*w.c.format),
            "Panel22 Panel19 tucnes kurzivas podtrzenes doleva nastred doprava "
            "barvaor barvasr barvapozadi barvat barvans barvapi | barvap barvapt barvapns barvappi");
  EXPECT_EQ(w.c.dan->parent(), w.c.Panel22);
  EXPECT_EQ(w.c.ComboBox1->parent(), w.c.Panel19);
  // The mail button is a drop-down rather than a plain button, and opens the email pop-up.
  EXPECT_EQ(w.c.mailvyber->style(), platform::ToolButtonStyle::DropDown);
  EXPECT_EQ(w.c.mailvyber->dropdownMenu(), w.c.email);

  // Everything belongs to the window and is found there by name.
  for (const char* name : {"MainMenu1", "PopupMenu1", "email", "panely", "vnejsinastaveni", "standardni", "format",
                           "novyzaznam1", "Konec1", "dan", "ComboBox1", "Panel22", "tucnes", "barvappi",
                           "ImageList1", "ImageList2", "ImageList3"})
    EXPECT_NE(w.form.findComponent(name), nullptr) << name;
  // The form's menu bar is the main menu, not one of the pop-ups.
  EXPECT_EQ(w.form.menu(), w.c.MainMenu1);
}

// Table of every standard-bar button's hint, image index and initial enabled state; record-bound
// buttons start disabled like their menu items.
TEST(MainWindowCommands, StandardButtonsAsTheWindowStarts) {
  struct Row {
    ToolButton* MainWindowCommands::*member;
    const char* hint;
    int image;
    bool enabled;
  };
  using C = MainWindowCommands;
  const Row rows[] = {
      {&C::novyzaznam1, "Nový záznam", 1, true},
      {&C::editovatzaznam1, "Editovat záznam", 2, false},
      {&C::smazatzaznam1, "Smazat záznam", 3, false},
      {&C::smazatvse1, "Smazat všechny záznamy", 4, false},
      {&C::vymenadat1, "Výměna dat", 5, false},
      {&C::presunz1, "Přesouvání záznamů", 6, false},
      {&C::Hledatbutton2, "Hledat", 7, false},
      {&C::prehledkc2, "Přehled Kč za určité období", 29, false},
      {&C::DisketaA2, "Odeslat data na disketu", 32, true},
      {&C::me2, "Odeslat data do Microsoft Excelu", 31, false},
      {&C::novylist1, "Nový prázdný list", 8, true},
      {&C::otevrit1, "Otevřít", 9, true},
      {&C::ulozit1, "Uložit", 10, false},
      {&C::ulozitjako1, "Uložit jako", 11, true},
      {&C::vzhledstranky2, "Vzhled stránky", 12, true},
      {&C::nahledbutton2, "Náhled před tiskem", 13, false},
      {&C::tisk1, "Tisk stránky", 14, false},
      {&C::grafbutton, "Graf", 28, false},
      {&C::smazat, "Smazat", 16, true},
      {&C::nastaveniprogramu1, "Nastavení programu", 17, true},
      {&C::zaheslovani, "Zaheslování", 30, true},
      {&C::zamek1, "Zamknout Kvelbor", 30, true},
      {&C::editor2, "Editor textů v záznamech", 33, true},
      {&C::vypisp, "Výpis", 35, false},
      {&C::doklad2, "Příjmový, výdajový doklad", 34, false},
      {&C::infoosouboru1, "Informace o souboru", 36, true},
      {&C::Oaplikaci, "O programu", 20, true},
      {&C::Tematanapovedy1, "Témata nápovědy", 18, true},
      {&C::www2, "WWW stránka", 21, true},
      {&C::mailvyber, "Poslat zprávu", 19, true},
      {&C::dotace, "Dotace", 0, true},
      {&C::Konec1, "Konec", 15, true},
  };
  Commands w;
  for (const Row& r : rows) {
    const ToolButton* b = w.c.*r.member;
    // Labels failures with the button's name so a row can be found.
    SCOPED_TRACE(b->name());
    EXPECT_EQ(b->parent(), w.c.standardni);
    EXPECT_EQ(b->hint(), r.hint);
    EXPECT_TRUE(b->showHint());
    EXPECT_EQ(b->imageIndex(), r.image);
    // The picture must be icon set 1's image at the same index, e.g. tisk1 at index 14.
    EXPECT_EQ(b->picture(), iconPicture(1, r.image));
    EXPECT_EQ(b->enabled(), r.enabled);
    EXPECT_TRUE(b->visible());
  }
}

// Checks the tax-base drop-down, the font box, the check-style text buttons and the colour buttons
// on the format bar.
TEST(MainWindowCommands, FormatToolBarAsTheWindowStarts) {
  Commands w;
  EXPECT_EQ(w.c.dan->items().count(), 2);
  EXPECT_EQ(w.c.dan->items().item(0), "Ovlivňující základ daně");
  EXPECT_EQ(w.c.dan->items().item(1), "Neovlivňující základ daně");
  // -1 means no entry is selected yet.
  EXPECT_EQ(w.c.dan->itemIndex(), -1) << "the defaults choose the journal later";
  EXPECT_EQ(w.c.Panel22->width(), 160);
  EXPECT_EQ(w.c.Panel19->width(), 233);
  EXPECT_EQ(w.c.dan->hint(), "Základ daně");
  EXPECT_EQ(w.c.ComboBox1->hint(), "Písmo");

  struct StyleRow {
    ToolButton* MainWindowCommands::*member;
    const char* hint;
    int image;
    bool down;
  };
  using C = MainWindowCommands;
  const StyleRow styles[] = {
      {&C::tucnes, "Tučné", 25, false},         {&C::kurzivas, "Kurzíva", 26, false},
      {&C::podtrzenes, "Podtržené", 27, false}, {&C::doleva, "Zarovnat vlevo", 22, false},
      {&C::nastred, "Zarovnat na střed", 24, true}, {&C::doprava, "Zarovnat vpravo", 23, false},
  };
  // Each style button is a check button; only nastred starts down, matching the checked Nastred1
  // menu item.
  for (const StyleRow& r : styles) {
    const ToolButton* b = w.c.*r.member;
    SCOPED_TRACE(b->name());
    EXPECT_EQ(b->style(), platform::ToolButtonStyle::Check);
    EXPECT_EQ(b->hint(), r.hint);
    EXPECT_EQ(b->imageIndex(), r.image);
    EXPECT_EQ(b->down(), r.down);
  }

  struct ColourRow {
    platform::ColorButton* MainWindowCommands::*member;
    const char* hint;
    platform::Color colour;
  };
  const ColourRow colours[] = {
      {&C::barvaor, "Barva aktuálního záznamu", platform::clHighlight},
      {&C::barvasr, "Barva stavového řádku", platform::clBtnFace},
      {&C::barvapozadi, "Barva pozadí", platform::clWhite},
      {&C::barvat, "Barva pozadí titulku", platform::clBtnFace},
      {&C::barvans, "Barva pozadí názvů sloupců", platform::clBtnFace},
      {&C::barvapi, "Barva pozadí panelu ( Informace )", platform::clBtnFace},
      {&C::barvap, "Barva písma", platform::clBlack},
      {&C::barvapt, "Barva písma titulku", platform::clNavy},
      {&C::barvapns, "Barva písma názvů sloupců", platform::clRed},
      {&C::barvappi, "Barva písma panelu ( Informace )", platform::clBlack},
  };
  // A colour button starts with its active, target and automatic colour all the same, e.g. barvapt
  // all navy, and is a flat 34 by 22 button.
  for (const ColourRow& r : colours) {
    const platform::ColorButton* b = w.c.*r.member;
    SCOPED_TRACE(b->name());
    EXPECT_EQ(b->hint(), r.hint);
    EXPECT_EQ(b->activeColor(), r.colour);
    EXPECT_EQ(b->targetColor(), r.colour);
    EXPECT_EQ(b->automaticColor(), r.colour);
    EXPECT_TRUE(b->flat());
    EXPECT_EQ(b->width(), 34);
    EXPECT_EQ(b->height(), 22);
  }
}

// Clicking a button or pop-up item runs the main-menu item's handler as it stands at click time,
// so handlers assigned after building are still reached.
TEST(MainWindowCommands, ForwardersRunTheMenuItemsCommandAsItIsWhenClicked) {
  Commands w;
  // The window assigns the main menu's handlers after building.
  std::string ran;
  // Every main-menu item gets a recorder; a click anywhere then shows which menu item's handler it
  // reached by the name appended to `ran`.
  for (auto& [name, item] : w.mainMenuItems())
    item->onClick = [&ran, item = item](platform::Component* sender) {
      // The forwarded call passes the menu item as sender, not the button or pop-up item that was
      // clicked.
      EXPECT_EQ(sender, item);
      ran += item->name();
    };

  struct ButtonRow {
    ToolButton* MainWindowCommands::*member;
    // Expected names of the menu items whose handlers a click should run.
    const char* runs;  // "" for a button with its own routine
  };
  using C = MainWindowCommands;
  const ButtonRow buttons[] = {
      {&C::novyzaznam1, "Novyzaznam"},       {&C::editovatzaznam1, "Editovatzaznam"},
      {&C::smazatzaznam1, "Smazatzaznam"},   {&C::smazatvse1, "smazatvse"},
      {&C::vymenadat1, "Vymenadat"},         {&C::presunz1, "presunz"},
      {&C::Hledatbutton2, "Hledatbutton1"},  {&C::prehledkc2, "prehledkc1"},
      {&C::DisketaA2, "DisketaA1"},          {&C::me2, "me1"},
      {&C::novylist1, "Novylist"},           {&C::otevrit1, "Otevrit"},
      {&C::ulozit1, "Ulozit"},               {&C::ulozitjako1, "Ulozitjako"},
      {&C::vzhledstranky2, "Vzhledstranky1"}, {&C::nahledbutton2, ""},
      {&C::tisk1, "Tisk"},                   {&C::grafbutton, "Graf1"},
      {&C::smazat, "smazatm"},               {&C::nastaveniprogramu1, "nastavenip"},
      {&C::zaheslovani, "Heslo"},            {&C::zamek1, "Zamek"},
      {&C::editor2, "editor1"},              {&C::vypisp, "vypismenu"},
      {&C::doklad2, ""},                     {&C::infoosouboru1, "infoosouboru"},
      {&C::Oaplikaci, "Oprogramum"},         {&C::Tematanapovedy1, "Tematanapovedy"},
      {&C::www2, "www1"},                    {&C::mailvyber, ""},
      {&C::dotace, "Dotace1"},               {&C::Konec1, "Konec"},
  };
  for (const ButtonRow& r : buttons) {
    // Cleared before each click so only that click's recorded names are compared.
    ran.clear();
    (w.c.*r.member)->click();
    // For nahledbutton2, doklad2 and mailvyber an empty result means the click reached no
    // main-menu recorder.
    EXPECT_EQ(ran, r.runs) << (w.c.*r.member)->name();
  }

  struct ItemRow {
    MenuItem* MainWindowCommands::*member;
    const char* runs;
  };
  // Pop-up items forward the same way; e.g. popvypis reaches vypismenu and ohlaschyb reaches
  // Chyby1.
  const ItemRow items[] = {
      {&C::popnovy, "Novyzaznam"},     {&C::popeditovat, "Editovatzaznam"}, {&C::popsmazat, "Smazatzaznam"},
      {&C::popsmazatvse, "smazatvse"}, {&C::popVymenadat, "Vymenadat"},     {&C::poppresunz, "presunz"},
      {&C::popvypis, "vypismenu"},     {&C::popdoklad, "Doklad1"},          {&C::pophledat, "Hledatbutton1"},
      {&C::navrh, "navrh1"},           {&C::dotazy, "Dotazy1"},             {&C::ohlaschyb, "Chyby1"},
      {&C::vlastnipop, "Vlastnin"},
  };
  for (const ItemRow& r : items) {
    ran.clear();
    (w.c.*r.member)->click();
    EXPECT_EQ(ran, r.runs) << (w.c.*r.member)->name();
  }
  // The View menu's tool bar items and the tool bar pop-up's differ: no forwarding.
  EXPECT_FALSE(w.c.standardt->onClick);
  EXPECT_FALSE(w.c.formatt->onClick);
}

// A main-menu shortcut fires while its heading is enabled; once the heading is disabled the key is
// not handled and runs nothing.
TEST(MainWindowCommands, ADisabledHeadingTakesTheShortCutsOfItsItems) {
  // Heading to disable, the key under it, and the item that key should run.
  struct Case {
    MenuItem* MainWindowCommands::*heading;
    ShortCut key;
    const char* runs;
  };
  using C = MainWindowCommands;
  const Case cases[] = {
      {&C::Soubor, functionKey(3), "Novyzaznam"},   {&C::Soubor, ctrlKey('O'), "Otevrit"},
      {&C::Soubor, ctrlKey('N'), "novystavnaucte"}, {&C::Soubor, functionKey(12), "Konec"},
      {&C::Nastaveni, functionKey(9), "nastavenip"}, {&C::Ostatni1, ctrlKey('E'), "editor1"},
      {&C::Ostatni1, ctrlKey('I'), "infoosouboru"},  {&C::Napoveda, functionKey(1), "Tematanapovedy"},
      {&C::Napoveda, functionKey(2), "Oprogramum"},
  };
  // A fresh instance per case, since each case disables its heading at the end.
  for (const Case& k : cases) {
    Commands w;
    std::string ran;
    for (auto& [name, item] : w.mainMenuItems())
      item->onClick = [&ran, item = item](platform::Component*) { ran += item->name(); };
    SCOPED_TRACE(k.runs);
    // handleShortCut returns true when the key ran an item; e.g. Ctrl+O under Soubor appends
    // "Otevrit".
    EXPECT_TRUE(w.c.MainMenu1->handleShortCut(k.key.key, k.key.shift));
    EXPECT_EQ(ran, k.runs);
    ran.clear();
    (w.c.*k.heading)->setEnabled(false);
    // With Soubor disabled, F3 reports false and no recorder runs.
    EXPECT_FALSE(w.c.MainMenu1->handleShortCut(k.key.key, k.key.shift)) << "the key passes on";
    EXPECT_EQ(ran, "");
  }

  // A record command waits for a record: its key passes on at start.
  Commands w;
  // A separate check: Editovatzaznam starts disabled, as in the first test's table.
  bool ran = false;
  w.c.Editovatzaznam->onClick = [&](platform::Component*) { ran = true; };
  // F4 is not handled while its item is disabled, even though its heading is enabled.
  EXPECT_FALSE(w.c.MainMenu1->handleShortCut(functionKey(4).key, 0));
  w.c.Editovatzaznam->setEnabled(true);
  // After enabling the item alone, the same key runs its handler.
  EXPECT_TRUE(w.c.MainMenu1->handleShortCut(functionKey(4).key, 0));
  EXPECT_TRUE(ran);
}

// All menus and bars share ImageList1 at start, loaded with icon set one; ImageList3 starts empty.
TEST(MainWindowCommands, MenusAndToolBarsStartWithIconSetOne) {
  Commands w;
  // ImageList1 and ImageList2 each hold one full icon set.
  EXPECT_EQ(w.c.ImageList1->count(), iconSetPictureCount);
  EXPECT_EQ(w.c.ImageList2->count(), iconSetPictureCount);
  EXPECT_EQ(w.c.ImageList3->count(), 0);
  EXPECT_EQ(w.c.MainMenu1->images(), w.c.ImageList1);
  EXPECT_EQ(w.c.PopupMenu1->images(), w.c.ImageList1);
  EXPECT_EQ(w.c.standardni->images(), w.c.ImageList1);
  EXPECT_EQ(w.c.format->images(), w.c.ImageList1);
  EXPECT_EQ(w.c.Tisk->picture(), iconPicture(1, 14));
  // iconPicture(1, 14) is the path of set 1's picture 14.
  EXPECT_EQ(w.c.Tisk->picture(), "icons/set1/14.png");
  // The image number in the path has two digits, so image 0 gives "00.png".
  EXPECT_EQ(w.c.Dotace1->picture(), "icons/set1/00.png");
}

}  // namespace
}  // namespace kvelbor
