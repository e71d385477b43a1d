/*
 * Holds the fifty tool bar items in tool bar order. A show flag from 1 to 50 maps to its row
 * through an index built at compile time. The same flag maps to its control through a list of the
 * command pointers in flag order. setToolBarItemShown sets the control's visibility, resizes the
 * holder panel of the two combo items and asks the `format` bar to arrange.
 */
#include "main/tool_bar_items.h"

#include <array>
#include <stdexcept>
#include <string>

#include "main/main_window_commands.h"
#include "platform/ui/color_button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

namespace {

// Short names for the bar kind, which keep each table row on one line.
constexpr auto S = ToolBarKind::Standard;
constexpr auto F = ToolBarKind::Format;

// Each row holds flag, control name, bar, hint, shortcut suffix and image index. Each flag from 1
// to 50 occurs once, though not in row order: 41 and 42 sit between 24 and 25, and 39 and 40
// follow 28. Some items share a picture, such as flags 21 and 22 with image 30. The two combo
// boxes and the colour buttons use -1, meaning no picture.
constexpr std::array<ToolBarItem, 50> items{{
    {1, "novyzaznam1", S, "Nový záznam", " ( F3 )", 1},
    {2, "editovatzaznam1", S, "Editovat záznam", " ( F4 )", 2},
    {3, "smazatzaznam1", S, "Smazat záznam", " ( F5 )", 3},
    {4, "smazatvse1", S, "Smazat vše", " ( F6 )", 4},
    {5, "vymenadat1", S, "Výměna dat", " ( F7 )", 5},
    {6, "presunz1", S, "Přesouvání záznamů", " ( F8 )", 6},
    {7, "Hledatbutton2", S, "Hledat", "  ( Ctrl+F )", 7},
    {8, "prehledkc2", S, "Přehled Kč za určité období", " ( Ctrl+K )", 29},
    {9, "DisketaA2", S, "Odeslat data na disketu", "", 32},
    {10, "me2", S, "Odeslat data do Microsoft Excelu", "", 31},
    {11, "novylist1", S, "Nový prázdný list", " ( Ctrl+N )", 8},
    {12, "otevrit1", S, "Otevřít", " ( Ctrl+O )", 9},
    {13, "ulozit1", S, "Uložit", " ( Ctrl+S )", 10},
    {14, "ulozitjako1", S, "Uložit jako", "", 11},
    {15, "vzhledstranky2", S, "Vzhled stránky", "", 12},
    {16, "nahledbutton2", S, "Náhled před tiskem", "", 13},
    {17, "tisk1", S, "Tisk stránky", " ( Ctrl+P )", 14},
    {18, "grafbutton", S, "Graf", " ( Ctrl+G )", 28},
    {19, "smazat", S, "Smazat", "", 16},
    {20, "nastaveniprogramu1", S, "Nastavení programu", " ( F9 )", 17},
    {21, "zaheslovani", S, "Zaheslování", "", 30},
    {22, "zamek1", S, "Zamknout Kvelbor", "", 30},
    {23, "editor2", S, "Editor textů v záznamech", " ( Ctrl+E )", 33},
    {24, "vypisp", S, "Výpis", " ( Ctrl+V )", 35},
    {41, "doklad2", S, "Příjmový, výdajový doklad", "", 34},
    {42, "infoosouboru1", S, "Informace o souboru", " ( Ctrl+I )", 36},
    {25, "Oaplikaci", S, "O programu", " ( F2 )", 20},
    {26, "Tematanapovedy1", S, "Témata nápovědy", " ( F1 )", 18},
    {27, "www2", S, "WWW stránka", "", 21},
    {28, "mailvyber", S, "Poslat zprávu", "", 19},
    {39, "dotace", S, "Dotace", "", 0},
    {40, "Konec1", S, "Konec", " ( F12 )", 15},
    {29, "dan", F, "Základ daně", "", -1},
    {30, "ComboBox1", F, "Písmo", "", -1},
    {31, "tucnes", F, "Tučné", "", 25},
    {32, "kurzivas", F, "Kurzíva", "", 26},
    {33, "podtrzenes", F, "Podtržené", "", 27},
    {34, "doleva", F, "Zarovnat vlevo", "", 22},
    {35, "nastred", F, "Zarovnat na střed", "", 24},
    {36, "doprava", F, "Zarovnat vpravo", "", 23},
    {37, "barvaor", F, "Barva aktuálního záznamu", "", -1},
    {38, "barvasr", F, "Barva stavového řádku", "", -1},
    {43, "barvapozadi", F, "Barva pozadí", "", -1},
    {44, "barvat", F, "Barva pozadí titulku", "", -1},
    {45, "barvans", F, "Barva pozadí názvů sloupců", "", -1},
    {46, "barvapi", F, "Barva pozadí panelu ( Informace )", "", -1},
    {47, "barvap", F, "Barva písma", "", -1},
    {48, "barvapt", F, "Barva písma titulku", "", -1},
    {49, "barvapns", F, "Barva písma názvů sloupců", "", -1},
    {50, "barvappi", F, "Barva písma panelu ( Informace )", "", -1},
}};

// Position in `items` of each flag, built once from the table itself.
constexpr std::array<int, 51> positionsByFlag() {
  // Index 0 stays 0 and is never read, since checkFlag rejects 0. A flag absent from the table
  // would also map to 0, the first row, and a duplicated flag would keep its last row.
  std::array<int, 51> positions{};
  for (int i = 0; i < static_cast<int>(items.size()); ++i) positions[static_cast<std::size_t>(items[i].flag)] = i;
  return positions;
}
// The constexpr variable forces evaluation at compile time, so a lookup is one array index.
constexpr auto flagPositions = positionsByFlag();

void checkFlag(int flag) {
  // Both lookups below index by flag, so anything outside 1..50 throws before any array access;
  // flag 51 reports "no tool bar item m51".
  if (flag < 1 || flag > 50) throw std::out_of_range("no tool bar item m" + std::to_string(flag));
}

}  // namespace

std::span<const ToolBarItem> toolBarItems() { return items; }

const ToolBarItem& toolBarItem(int flag) {
  checkFlag(flag);
  // Flag 25 gives position 26, the row of "Oaplikaci".
  return items[static_cast<std::size_t>(flagPositions[static_cast<std::size_t>(flag)])];
}

platform::Control& toolBarItemControl(const MainWindowCommands& c, int flag) {
  checkFlag(flag);
  // In flag order, m1..m50.
  const std::array<platform::Control*, 50> controls{
      c.novyzaznam1, c.editovatzaznam1, c.smazatzaznam1, c.smazatvse1, c.vymenadat1,
      c.presunz1, c.Hledatbutton2, c.prehledkc2, c.DisketaA2, c.me2,
      c.novylist1, c.otevrit1, c.ulozit1, c.ulozitjako1, c.vzhledstranky2,
      c.nahledbutton2, c.tisk1, c.grafbutton, c.smazat, c.nastaveniprogramu1,
      c.zaheslovani, c.zamek1, c.editor2, c.vypisp, c.Oaplikaci,
      c.Tematanapovedy1, c.www2, c.mailvyber, c.dan, c.ComboBox1,
      c.tucnes, c.kurzivas, c.podtrzenes, c.doleva, c.nastred,
      c.doprava, c.barvaor, c.barvasr, c.dotace, c.Konec1,
      c.doklad2, c.infoosouboru1, c.barvapozadi, c.barvat, c.barvans,
      c.barvapi, c.barvap, c.barvapt, c.barvapns, c.barvappi,
  };
  // The list is rebuilt on each call from the current pointers, so it reflects the commands as
  // they stand now. Flag 29 gives controls[28], c.dan, and flag 30 gives c.ComboBox1.
  platform::Control* control = controls[static_cast<std::size_t>(flag - 1)];
  // A null pointer means MainWindowCommands is not filled in yet; this throws std::logic_error
  // rather than dereferencing it.
  if (!control) throw std::logic_error("the main window's commands are not built");
  return *control;
}

void setToolBarItemShown(MainWindowCommands& c, int flag, bool shown) {
  toolBarItemControl(c, flag).setVisible(shown);
  // Flag 29 goes with Panel22 and flag 30 with Panel19.
  if (flag == 29) c.Panel22->setWidth(shown ? 160 : 1);
  if (flag == 30) c.Panel19->setWidth(shown ? 233 : 1);
  // This runs last, after the visibility and panel widths are set, so the layout uses the new
  // sizes.
  c.format->arrange();
}

}  // namespace kvelbor
