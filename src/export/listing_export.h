#pragma once

// The export of the all-records listing of a tax-base journal to a new
// workbook: for every record its number, date and, in a cash block and a
// bank block, its income, expense and running balance ("/" where it has
// none, as the listing window shows it); the six cash and bank totals under
// the records. Headings name the blocks above the captions and above the
// totals.

#include <array>
#include <string>

#include "journal/column_sets.h"
#include "journal/record_listings.h"
#include "platform/ui/color.h"
#include "platform/workbook/worksheet.h"

namespace kvelbor {

class MainWindowPort;

struct ListingExportView {
  // The caption row: number, date, then income, expense, "Zůstatek" twice.
  std::array<std::string, 8> captions;
  // The records' lines, made one at a time as the sheet takes them.
  AllRecordsLines listing;
  platform::Color titleColor = platform::clRed;  // "Barva písma názvů sloupců"
};

// The listing of a tax-base journal from its companion grid and totals as
// they stand; the caller brings the running balances up to date first. Its
// lines read the window's grids, which must stay as they are until the
// sheet is filled.
ListingExportView listingExportView(const MainWindowPort& main, Journal journal);

// Fills an empty worksheet. With R the number of records + 1: row 1 the
// block headings, row 2 the captions, rows 3..R + 1 the records, row R + 2
// the totals headings, row R + 3 the totals.
void writeListingSheet(platform::Worksheet& sheet, const ListingExportView& view);

}  // namespace kvelbor
