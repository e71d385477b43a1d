#pragma once

// The printed all-records listing ("Výpis všech záznamů"): A4 landscape, one
// line per record with its number, date and the cash and bank income,
// expense and running balance, under a page header ("Strana: ", "Datum: ",
// the two section titles) and the column titles on every page; the six
// totals follow the last record.
//
// The report takes its rows, titles and totals from the listing dialog that
// made it when a generation begins, keeping the rows' texts (not the dialog's
// grids) with the generation's pages, and feeds the rows one by one: a page
// drawn later shows what the dialog held when the preview began. While the
// window previews (`nahled` "JE NÁHLED") the row feeding keeps the page
// display up to date; a direct print ("NENÍ NÁHLED") leaves it alone.
// Printing from the preview prints the pages it shows.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bands/report_label.h"
#include "platform/ui/label.h"
#include "journal/record_listings.h"
#include "reports/report_preview_window.h"

namespace kvelbor {

// What the all-records report shows: the dialog's column titles, and its
// rows, read a line at a time, and totals.
struct AllRecordsPrint {
  ListingTitles titles;
  AllRecordsLines lines;
};

// Report geometry, in millimetres.
inline constexpr double kListingMarginTop = 5.0;
inline constexpr double kListingMarginSide = 5.0;
inline constexpr double kListingMarginBottom = 10.0;
// The left edges of the eight columns: number, date and the six figures.
inline constexpr std::array<double, 8> kListingColumnLefts = {0.3, 23.5, 61.4, 99.2, 137.1, 174.9, 212.7, 250.6};

inline constexpr std::string_view kPreviewing = "JE NÁHLED";
inline constexpr std::string_view kDirectPrint = "NENÍ NÁHLED";

class AllRecordsPage : public ReportPreviewWindow {
 public:
  AllRecordsPage(std::string_view iconSet, std::function<AllRecordsPrint()> source);

  // "JE NÁHLED" while the window previews, "NENÍ NÁHLED" for a direct print.
  platform::Label* nahled = nullptr;

  // The column titles (sekce1..sekce6), the detail labels (cislo, datum,
  // p1, v1, z1, p2, v2, z2) and the totals (c1..c6).
  std::array<platform::ReportLabel*, 6> sekce{};
  std::array<platform::ReportLabel*, 8> detail{};
  std::array<platform::ReportLabel*, 6> totals{};

  // The before-print step: the rows, titles and totals from the dialog, the
  // row cursor back to the first row; the first preview shows the page width.
  void QuickRep1BeforePrint(platform::Component* sender = nullptr);
  // The row feeding: the next row into the detail labels while rows are left.
  void QuickRep1NeedData(platform::Component* sender, bool& more);

 private:
  struct Kept;
  void buildReport();
  // What the generation prints: its own snapshot, or one taken from the source now.
  std::shared_ptr<const Kept> keptForGeneration();

  std::function<AllRecordsPrint()> source_;
  const Kept* kept_ = nullptr;  // the generation's, which its pages keep
  std::size_t cursor_ = 0;
};

// The report window's class name: "T" and its page's name.
using Tvypis2nahled = AllRecordsPage;

}  // namespace kvelbor
