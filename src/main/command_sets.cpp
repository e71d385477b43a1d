/*
 * Groups the main window's commands. The first part is a fixed table of fifteen record commands,
 * each pairing its caption with its tool button, its menu item and an optional pop-up item. The
 * second is a switch that enables or disables the menu headings, the record pop-up items and all
 * tool bar controls together.
 */
#include "main/command_sets.h"

#include "main/main_window_commands.h"
#include "main/tool_bar_items.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

std::array<RecordCommand, 15> recordCommands(const MainWindowCommands& c) {
  // Entries with a null pop-up item have no record pop-up entry, so callers must check popupItem
  // before use. The order of the entries is fixed.
  return {{
      {"Editovat záznam", c.editovatzaznam1, c.Editovatzaznam, c.popeditovat},
      {"Smazat záznam", c.smazatzaznam1, c.Smazatzaznam, c.popsmazat},
      {"Smazat všechny záznamy", c.smazatvse1, c.smazatvse, c.popsmazatvse},
      {"Výměna dat mezi záznamy", c.vymenadat1, c.Vymenadat, c.popVymenadat},
      {"Přesouvání záznamů", c.presunz1, c.presunz, c.poppresunz},
      {"Hledat...", c.Hledatbutton2, c.Hledatbutton1, c.pophledat},
      {"Přehled Kč za určité období", c.prehledkc2, c.prehledkc1, nullptr},
      {"do Microsoft Excel", c.me2, c.me1, nullptr},
      {"Uložit", c.ulozit1, c.Ulozit, nullptr},
      {"Vzhled stránky", c.vzhledstranky2, c.Vzhledstranky1, nullptr},
      {"Náhled", c.nahledbutton2, c.Nahledbutton1, nullptr},
      {"Tisk", c.tisk1, c.Tisk, nullptr},
      {"Graf", c.grafbutton, c.Graf1, nullptr},
      {"Výpis", c.vypisp, c.vypismenu, c.popvypis},
      {"Příjmový, výdajový doklad", c.doklad2, c.Doklad1, c.popdoklad},
  }};
}

void setWholeWindowCommandsEnabled(MainWindowCommands& c, bool enabled) {
  for (platform::MenuItem* heading : {c.Soubor, c.Nastaveni, c.Zobrazeni, c.Formatmenu, c.Ostatni1, c.Napoveda})
    heading->setEnabled(enabled);
  // The pop-up items are switched one by one, apart from their headings; popnovy is among them,
  // though it has no entry in recordCommands.
  for (platform::MenuItem* item : {c.popnovy, c.popeditovat, c.popsmazat, c.popsmazatvse, c.popVymenadat,
                                   c.poppresunz, c.popvypis, c.popdoklad, c.pophledat})
    item->setEnabled(enabled);
  // Every tool bar item: the 32 buttons and the Format tool bar's 18 controls.
  for (const ToolBarItem& item : toolBarItems()) toolBarItemControl(c, item.flag).setEnabled(enabled);
}

}  // namespace kvelbor
