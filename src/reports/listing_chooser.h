#pragma once

// "Výpis": the small modal chooser between the listing of the selected
// record ("Výpis záznamu") and the listing of all records ("Výpis všech
// záznamů") of a tax-base journal.
//
// - Creating it recomputes the journal's running balances and its cash and
//   bank totals, so that what the listings show is current.
// - "Výpis záznamu" is disabled until the opener enables it (while a record
//   of the journal is selected); it lists the journal's current record.
// - Each listing is a modal dialog owned by the chooser, filled anew from
//   the journal every time it opens and freed when it closes; its previews
//   belong to it and go with it.
// - "Ok", Esc and the close box close it; closing disables the main window's
//   record-selection marker `klikbutton` and runs its command enabling.

#include "journal/column_sets.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

class MainWindowPort;

class ListingChooser : public platform::Form {
 public:
  // `journal` is the tax-base journal the listings read.
  ListingChooser(MainWindowPort& main, Journal journal);

  Journal journal() const { return journal_; }

  platform::Button* Button1 = nullptr;  // "Výpis záznamu"
  platform::Button* Button2 = nullptr;  // "Výpis všech záznamů"
  platform::Button* Button3 = nullptr;  // "Ok"

  void FormCreate(platform::Component* sender = nullptr);
  void Button1Click(platform::Component* sender = nullptr);
  void Button2Click(platform::Component* sender = nullptr);
  void Button3Click(platform::Component* sender = nullptr);

 private:
  const platform::StringGrid& grid(std::string_view name) const;

  MainWindowPort& main_;
  Journal journal_;
};

// The window's class name: "T" and its form's name, as the program names its windows.
using Tmeziform = ListingChooser;

}  // namespace kvelbor
