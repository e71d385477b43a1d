#pragma once

// The record listings ("Výpis"): how the records of a tax-base journal split
// into cash ("v hotovosti") and bank ("u peněžního ústavu") movements.
//
// The source is the tax-base journal of the VAT payer kind - the payer's
// when `ndph` is "0", the non-payer's otherwise - with its companion grid
// (cash income 0, cash expense 1, bank income 3, bank expense 4, cash running
// balance 5, bank running balance 6) and the six cash and bank totals that
// the recomputation of its running balances writes. Only the journal's own
// records are listed; companion rows beyond them are ignored.
//
// A movement the record does not have (exactly "0") shows as "/". The
// functions only read; the listing dialogs and their reports show what they
// return.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

// The journal a listing reads, by the VAT payer switch.
Journal listingJournal(std::string_view ndph);

// The six cash and bank figures in listing order: cash income, cash expense,
// cash balance, bank income, bank expense, bank balance.
using CashBankFigures = std::array<std::string, 6>;
inline constexpr int kCashIncome = 0;
inline constexpr int kCashExpense = 1;
inline constexpr int kCashBalance = 2;
inline constexpr int kBankIncome = 3;
inline constexpr int kBankExpense = 4;
inline constexpr int kBankBalance = 5;

// The totals of a tax-base journal's companion grid as the main window's
// fields hold them (read through `field`).
CashBankFigures cashBankTotals(Journal journal, const FieldReader& field);

// The titles of a tax-base journal's income and expense columns, as their
// header panels read now.
struct ListingTitles {
  std::string income;
  std::string expense;
};
ListingTitles listingTitles(Journal journal, const FieldReader& field);

// The one-record listing of the record in `row`.
struct RecordListing {
  std::string heading;   // "Záznam číslo: 7"
  std::string dateLine;  // "[ Datum: 05.03.2004 ]"
  std::string caption;   // "Výpis záznamu číslo: 7"
  // The record's cash income and expense, bank income and expense (each
  // "/" when it has none), and both balances over all records.
  CashBankFigures values;
};
RecordListing recordListing(const platform::StringGrid& journal, const platform::StringGrid& companion, int row,
                            const CashBankFigures& totals);

// The heading lines of a record: "Záznam číslo: " + number and
// "[ Datum: " + date + " ]".
std::string recordHeading(std::string_view number);
std::string recordDateLine(std::string_view date);

// One row of the all-records listing: the record's number and date and its
// six figures (amounts "/" where the record has none; a running balance "/"
// when the record has neither amount on that side).
struct ListingRow {
  std::string number;
  std::string date;
  CashBankFigures figures;
};
// The all-records listing of the journal's records, read from the grids a
// line at a time: the listing window and the workbook fill themselves from
// it without a year's listing held whole beside them. The lines read the
// grids, which must stay as they are while they are read.
struct AllRecordsLines {
  int records = 0;
  std::function<ListingRow(int record)> line;  // record from 0
  CashBankFigures totals;
};
AllRecordsLines allRecordsLines(const platform::StringGrid& journal, const platform::StringGrid& companion,
                                const CashBankFigures& totals);

// The title of both balance columns of the all-records listing.
inline constexpr std::string_view kBalanceTitle = "Zůstatek";
// The section titles of both listings.
inline constexpr std::string_view kCashSection = "v hotovosti";
inline constexpr std::string_view kBankSection = "u peněžního ústavu";

}  // namespace kvelbor
