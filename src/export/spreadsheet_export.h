#pragma once

// The two exports of the main window ("Odeslat" -> "do Microsoft Excel"):
// the active journal, or the all-records listing of a tax-base journal. Each
// starts the spreadsheet program, fills the one worksheet of a new workbook
// and shows it. The document is only read.
//
// When the program gives nothing, the user is warned and nothing is written.
// An error of the program or of writing the file ends the export and goes on
// to the caller (the application's error report); nothing half-written is
// left. When the file is written but cannot be opened, the user is told
// where it is, also when the opener fails long after the export ended.

#include <optional>
#include <string_view>

#include "journal/column_sets.h"
#include "platform/workbook/spreadsheet_program.h"

namespace kvelbor {

class MainWindowPort;

// The column set the journal export sends for the switches: the payer's
// journals for `ndph` "0" (tax base for `dan` item 0, else outside it);
// otherwise the non-payer's, by item count "3".."8" for item 0 and outside
// the tax base for item 1. Any other combination exports nothing.
std::optional<ColumnSet> journalExportSet(std::string_view ndph, int danItem, std::string_view pocetp);

void exportJournal(MainWindowPort& main, ColumnSet set, const platform::SpreadsheetFactory& spreadsheet);
// The listing as the journal's companion grid and totals stand; the caller
// recomputes the running balances first.
void exportListing(MainWindowPort& main, Journal journal, const platform::SpreadsheetFactory& spreadsheet);

// The message of a spreadsheet program that cannot be reached.
inline constexpr std::string_view kSpreadsheetUnavailable = "Propojení na aplikaci Microsoft Excel není dostupné.";

}  // namespace kvelbor
