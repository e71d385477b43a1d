#pragma once

// The printed one-record listing ("Výpis záznamu"): on paper 168 × 92 mm the
// record's number and date, and two boxes, "v hotovosti" and "u peněžního
// ústavu", each with the record's income and expense on that side and the
// balance over all records.
//
// The report takes every text from the listing dialog that made it, read
// anew at each generation; the window takes the dialog's caption
// ("Výpis záznamu číslo: 7"), so printing from the preview is titled
// "Výpis záznamu číslo: 7 - Kvelbor 1.4".

#include <functional>
#include <string>
#include <string_view>

#include "platform/bands/report_label.h"
#include "journal/record_listings.h"
#include "reports/report_preview_window.h"

namespace kvelbor {

// What the one-record report shows: the dialog's captions and values.
struct RecordListingPrint {
  std::string incomeCaption;   // "Příjmy:" (both boxes)
  std::string expenseCaption;  // "Výdaje:"
  RecordListing listing;
};

class RecordListingPage : public ReportPreviewWindow {
 public:
  RecordListingPage(std::string_view iconSet, std::function<RecordListingPrint()> source);

  // The report's labels.
  platform::ReportLabel* QRLabel2 = nullptr;  // "Záznam číslo: 7"
  platform::ReportLabel* QRLabel3 = nullptr;  // "[ Datum: ... ]"
  platform::ReportLabel* prijmy1 = nullptr;
  platform::ReportLabel* vydaje1 = nullptr;
  platform::ReportLabel* prijmy2 = nullptr;
  platform::ReportLabel* vydaje2 = nullptr;
  // hodnota1..hodnota6: cash income, expense, balance; bank income, expense, balance.
  std::array<platform::ReportLabel*, 6> hodnota{};

  // The before-print step: every text from the dialog, and its caption.
  void QuickRep1BeforePrint(platform::Component* sender = nullptr);

 private:
  void buildReport();

  std::function<RecordListingPrint()> source_;
};

// The report window's class name: "T" and its page's name.
using Tvypis1nahled = RecordListingPage;

}  // namespace kvelbor
