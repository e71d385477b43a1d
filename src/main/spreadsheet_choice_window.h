#pragma once

#include "platform/ui/button.h"
#include "platform/ui/form.h"

namespace kvelbor {

class TForm1;

// "Odeslat data do Microsoft Excelu": which data go to the spreadsheet
// program, the active journal or the listing of all records. It stays open
// after an export; "Ok" or Esc closes it. Closing it by any way disables the
// edit command's mirror, runs the command enabling and scrolls the main
// window to its left edge.
class Todeslatme : public platform::Form {
 public:
  explicit Todeslatme(TForm1& main);

  platform::Button* Button1 = nullptr;  // "Data z přehledu záznamů": the active journal
  platform::Button* Button2 = nullptr;  // "Data z výpisu všech záznamů": the listing
  platform::Button* Button3 = nullptr;  // "Ok"
};

// The choice as the export command shows it: the listing cannot be chosen
// while the journal outside the tax base is shown; modally, freed when it closes.
void showSpreadsheetChoice(TForm1& main);

}  // namespace kvelbor
