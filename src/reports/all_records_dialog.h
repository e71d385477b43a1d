#pragma once

// "Výpis všech záznamů": the modal dialog with a grid of every record's cash
// and bank income, expense and running balance ("/" where the record has
// none), the six totals in its status bar, and the number and date of the
// row the user clicks above the grid.
//
// - "Náhled" opens one more report window beside the dialog (the dialog
//   owns it); "Tisk" asks the print dialog and prints the report directly,
//   titled "Výpis všech záznamů - Kvelbor 1.4", with the chosen copies.
// - "Odeslat data do Microsoft Excelu" runs the main window's export of
//   this listing; the dialog stays open.
// - "Ok", Esc and the close box close it.

#include <array>

#include "platform/ui/button.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/string_grid.h"
#include "reports/all_records_report.h"
#include "journal/record_listings.h"

namespace kvelbor {

class MainWindowPort;

class AllRecordsDialog : public platform::Form {
 public:
  explicit AllRecordsDialog(MainWindowPort& main);

  platform::Label* zaznam = nullptr;  // "Záznam číslo: 1"
  platform::Label* datum = nullptr;   // "[ Datum: 01.01.2004 ]"
  // The column titles over the grid: Panel5, Panel7, Panel8 (cash income,
  // expense, balance) and Panel1, Panel2, Panel3 (bank).
  std::array<platform::Panel*, 6> columnTitles{};
  // The dialog's own grid (not the journal of that name): one row per
  // record, the six figures.
  platform::StringGrid* prehled = nullptr;
  // Hidden: the record number and date of each grid row.
  platform::StringGrid* pomocnyprehled = nullptr;
  // The six totals in panels 0..5; panel 6 stays empty.
  platform::StatusBar* stav = nullptr;
  platform::Button* Button2 = nullptr;  // "Náhled"
  platform::Button* Button1 = nullptr;  // "Tisk"
  platform::Button* Button4 = nullptr;  // "Odeslat data do Microsoft Excelu"
  platform::Button* Button3 = nullptr;  // "Ok"
  platform::PrintDialog* PrintDialog1 = nullptr;

  // The fill: the column titles, a grid row per listed record, the totals,
  // and the first row current.
  void showListing(const AllRecordsLines& listing, const ListingTitles& titles);
  // What the report prints: the dialog's titles, rows and totals as they
  // stand; the rows are read from its grids while the dialog lasts.
  AllRecordsPrint printValues() const;

  // A grid row was clicked: its number and date above the grid.
  void prehledClick(platform::Component* sender = nullptr);
  void Button2Click(platform::Component* sender = nullptr);
  void Button1Click(platform::Component* sender = nullptr);
  void Button4Click(platform::Component* sender = nullptr);
  void Button3Click(platform::Component* sender = nullptr);

 private:
  MainWindowPort& main_;
  int records_ = 0;  // grid rows that hold a record
};

// The window's class name: "T" and its form's name, as the program names its windows.
using Tvypisvz = AllRecordsDialog;

}  // namespace kvelbor
