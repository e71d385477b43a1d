#pragma once

// "Hledat": the modal window that finds the records of the active journal
// whose cell in one chosen column equals a value the user gives, lists their
// record numbers and, when the user clicks a number, selects that record in
// the main window as a click on it would. It only reads the document.
//
// - The column list holds the journal's columns under their current titles,
//   which the opener writes into the hidden labels n5..n16 before it runs
//   nazvyClick; the first column is chosen when the window opens.
// - Choosing a column shows the field of its kind (record number, date,
//   document number, text, amount) with its prompt and empties the results.
// - "Hledat" (Enter) lists the matching record numbers, in row order and
//   each once, or says "Žádný záznam nebyl nalezen"; the focus goes back to
//   the field. The results stand beside the search and are shown or hidden
//   by "&Zobrazit výsledky hledání >" / "< &Skrýt výsledky hledání".
// - A click beside the listed numbers is reported as "Kliknuto mimo".
// - "Ok", Esc and the close box close it; closing runs the main window's
//   command enabling.

#include <array>
#include <string>

#include "journal/column_sets.h"
#include "platform/ui/button.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/string_grid.h"
#include "reports/journal_search.h"

namespace kvelbor {

class MainWindowPort;

class SearchWindow : public platform::Form {
 public:
  SearchWindow(MainWindowPort& main, ColumnSet set);

  ColumnSet columnSet() const { return set_; }

  platform::Label* label1 = nullptr;        // "- Hledat podle -"
  platform::ListBox* ListBox1 = nullptr;    // the columns
  platform::Panel* titulek = nullptr;       // " < Hledat podle sloupce: ... >"
  platform::Panel* format = nullptr;        // the prompt and the input panels
  platform::Panel* Panel1 = nullptr;        // the prompt
  platform::Button* zobrazskryj = nullptr;  // shows or hides the results
  // The input panels, one per kind of column, at one place.
  platform::Panel* p1 = nullptr;  // record number
  platform::SpinEdit* SpinEdit1 = nullptr;
  platform::Button* Button1 = nullptr;
  platform::Panel* p2 = nullptr;  // date
  platform::DateEdit* datum = nullptr;
  platform::Button* Button2 = nullptr;
  platform::Button* Button3 = nullptr;  // "Aktuální datum"
  platform::Panel* p3 = nullptr;        // document number
  platform::Edit* Edit1 = nullptr;
  platform::Button* Button6 = nullptr;
  platform::Button* Button7 = nullptr;  // "Smazat"
  platform::Panel* p4 = nullptr;        // text
  platform::Edit* Edit2 = nullptr;
  platform::Button* Button4 = nullptr;
  platform::Button* Button5 = nullptr;  // "Smazat"
  platform::Panel* p5 = nullptr;        // amount
  platform::Edit* Edit3 = nullptr;
  platform::Button* Button8 = nullptr;
  platform::Button* Button9 = nullptr;  // "Smazat"
  // The results.
  platform::Panel* Panel2 = nullptr;  // " < Výsledky hledání >"
  platform::Panel* vysledky = nullptr;
  platform::ListBox* ListBox2 = nullptr;  // the record numbers found
  platform::Button* Button17 = nullptr;   // "Ok"
  // n1..n16: the column titles the list is built from (n[0] is unused).
  std::array<platform::Label*, 17> n{};
  platform::Button* nazvy = nullptr;

  // Handlers.
  void FormCreate(platform::Component* sender = nullptr);
  // Builds the column list from n1.. and chooses the first column.
  void nazvyClick(platform::Component* sender = nullptr);
  void ListBox1Click(platform::Component* sender = nullptr);
  // The "Hledat" buttons: Button1 the number, Button2 the date, Button6 the
  // document number, Button4 the text, Button8 the chosen amount column.
  void searchClick(SearchKind kind);
  void Button3Click(platform::Component* sender = nullptr);  // "Aktuální datum"
  void zobrazskryjClick(platform::Component* sender = nullptr);
  void ListBox2Click(platform::Component* sender = nullptr);
  void Button17Click(platform::Component* sender = nullptr);  // "Ok"

 private:
  void buildWindow();
  // The journal searched, as the main window holds it now.
  platform::StringGrid& journal() const;
  // The input field of a kind, and the text searched for.
  platform::Control& field(SearchKind kind) const;
  std::string searchValue(SearchKind kind) const;
  void showInputPanel(int column);

  MainWindowPort& main_;
  ColumnSet set_;
};

// The window's class name: "T" and its form's name, as the program names its windows.
using Thledat = SearchWindow;

}  // namespace kvelbor
