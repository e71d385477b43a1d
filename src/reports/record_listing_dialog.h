#pragma once

// "Výpis záznamu": the modal dialog that shows one record's income and
// expense in cash and at the bank ("/" where it has none), with buttons
// that tell the cash and the bank balance over all records, and previews or
// prints the one-record report.
//
// - "Náhled" opens one more report window beside the dialog (the dialog
//   owns it); "Tisk" asks the print dialog and prints the report directly
//   with the chosen copies, under no print title of its own.
// - "Ok", Esc and the close box close it.

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "reports/record_listing_report.h"
#include "journal/record_listings.h"

namespace kvelbor {

class MainWindowPort;

class RecordListingDialog : public platform::Form {
 public:
  explicit RecordListingDialog(MainWindowPort& main);

  platform::Label* zaznam = nullptr;        // "Záznam číslo: 7"
  platform::Label* datum = nullptr;         // "[ Datum: 05.03.2004 ]"
  platform::GroupBox* GroupBox1 = nullptr;  // "v hotovosti"
  platform::GroupBox* GroupBox2 = nullptr;  // "u peněžního ústavu"
  platform::Label* prijmy1 = nullptr;
  platform::Label* vydaje1 = nullptr;
  platform::Label* prijmy2 = nullptr;
  platform::Label* vydaje2 = nullptr;
  // udaje1..udaje6: cash income, cash expense, cash balance (hidden), bank
  // income, bank expense, bank balance (hidden); udaje[0] is unused.
  std::array<platform::Panel*, 7> udaje{};
  platform::Button* Button4 = nullptr;  // the cash balance
  platform::Button* Button5 = nullptr;  // the bank balance
  platform::Button* Button2 = nullptr;  // "Náhled"
  platform::Button* Button1 = nullptr;  // "Tisk"
  platform::Button* Button3 = nullptr;  // "Ok"
  platform::PrintDialog* PrintDialog1 = nullptr;

  // The fill: captions from the journal's column titles, the record's
  // figures, the caption "Výpis záznamu číslo: " + number.
  void showListing(const RecordListing& listing, const ListingTitles& titles);
  // What the report prints: the dialog's texts as they stand.
  RecordListingPrint printValues() const;

  void Button4Click(platform::Component* sender = nullptr);
  void Button5Click(platform::Component* sender = nullptr);
  void Button2Click(platform::Component* sender = nullptr);
  void Button1Click(platform::Component* sender = nullptr);
  void Button3Click(platform::Component* sender = nullptr);

 private:
  void showBalance(const std::string& text) const;

  MainWindowPort& main_;
};

// The window's class name: "T" and its form's name, as the program names its windows.
using Tvypisz = RecordListingDialog;

}  // namespace kvelbor
