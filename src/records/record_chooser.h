#pragma once

#include "journal/column_sets.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace kvelbor {

class MainWindowPort;

// The record chooser "Výběr záznamu": every new record starts here. The
// user answers whether it is an income or an expense; the chooser then opens
// the entry form of the active column set for a new record of that side,
// modally above itself, and closes when that form closes, stored or not.
// It refuses nothing and shows no message: switches that choose no column
// set leave it open.
class TVyber : public platform::Form {
 public:
  explicit TVyber(MainWindowPort& main);

  platform::Button* prijembutton = nullptr;  // "- &Příjmy -"
  platform::Button* vydajebutton = nullptr;  // "- &Výdaje -"
  platform::Button* zrusitvyber = nullptr;   // "&Zrušit"
  // The item count of the non-payer tax-base journal, copied in by the opener.
  platform::Label* pocetp = nullptr;
  // The system version flag, which the entry forms read to place their
  // preset button; there is no Windows version here, so it keeps "K".
  platform::Label* kontrola = nullptr;

  void prijembuttonClick(platform::Component* sender = nullptr);
  void vydajebuttonClick(platform::Component* sender = nullptr);
  // Runs the main window's command enabling and journal layout, then closes.
  void zrusitvyberClick(platform::Component* sender = nullptr);

 private:
  // The column set of the main window's switches at this moment and the
  // chooser's own item count.
  void openNewRecord(Side side);

  MainWindowPort& main_;
};

// The main window's command "Nový záznam": a chooser for the main window's
// item count, shown modally and freed after it has closed.
void OpenRecordChooser(MainWindowPort& main);

}  // namespace kvelbor
