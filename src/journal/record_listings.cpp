/*
 * Builds the cash and bank listings of a tax-base journal from two grids: the journal grid gives
 * each record's number and date, and the companion grid gives its movements. journalInfo supplies
 * the field names and the header panels that apply. The totals come from cashBankTotals, which
 * reads the main window's fields, and both listings pass them through unchanged. The one-record
 * listing takes its two balances from those totals, not from the record's row. The all-records
 * listing hands back a lambda that reads one row per call, so the grids it captures must outlive
 * it and stay unchanged while it is used.
 */
#include "journal/record_listings.h"

#include <stdexcept>

#include "journal/journal_rows.h"

namespace kvelbor {

using namespace platform;

namespace {

// The placeholder for a missing movement. allRecordsLines compares against it by text, so a
// companion cell that itself holds "/" also counts as missing there.
constexpr std::string_view kNone = "/";

// The companion column of each listing figure.
constexpr std::array<int, 6> kCompanionColumns = {kCashIncomeColumn, kCashExpenseColumn, kCashBalanceColumn,
                                                  kBankIncomeColumn, kBankExpenseColumn, kBankBalanceColumn};

// Only a tax-base journal carries companion info, and asking for another journal raises
// std::logic_error rather than returning an empty result.
const CompanionInfo& companionOf(Journal journal) {
  const JournalInfo& info = journalInfo(journal);
  if (!info.companion) throw std::logic_error("Only a tax-base journal has cash and bank listings");
  return *info.companion;
}

// No movement: exactly "0", as the companion grid writes it. Any other text,
// another form of zero included, is shown as it stands.
bool noMovement(std::string_view cell) { return cell == "0"; }

// Turns an exact "0" into "/" and copies any other text as it stands, so "0.00" stays "0.00".
std::string movementOrNone(std::string_view cell) { return std::string(noMovement(cell) ? std::string_view(kNone) : cell); }

// The main income or expense column of a tax-base journal.
const AmountColumn& mainColumn(Journal journal, Side side) {
  // Searches the amount columns of the journal's widest set for the main column of the given side,
  // and throws if no column matches.
  for (const AmountColumn& column : columnSetInfo(journalInfo(journal).widestSet).amountColumns)
    if (column.role == ColumnRole::Main && column.side == side) return column;
  throw std::logic_error("A tax-base journal has a main income and expense column");
}

}  // namespace

// Only the exact text "0" picks the payer journal; any other value, the empty text included, picks
// the non-payer journal.
Journal listingJournal(std::string_view ndph) { return ndph == "0" ? Journal::PayerTaxBase : Journal::NonPayerTaxBase; }

CashBankFigures cashBankTotals(Journal journal, const FieldReader& field) {
  // The six field names are read in listing order, so the result can be indexed with
  // kCashIncome..kBankBalance.
  const CompanionInfo& names = companionOf(journal);
  return {field(names.cashIncomeTotal), field(names.cashExpenseTotal), field(names.cashBalance),
          field(names.bankIncomeTotal), field(names.bankExpenseTotal), field(names.bankBalance)};
}

ListingTitles listingTitles(Journal journal, const FieldReader& field) {
  return {field(mainColumn(journal, Side::Income).headerPanel), field(mainColumn(journal, Side::Expense).headerPanel)};
}

std::string recordHeading(std::string_view number) { return "Záznam číslo: " + std::string(number); }

std::string recordDateLine(std::string_view date) { return "[ Datum: " + std::string(date) + " ]"; }

RecordListing recordListing(const StringGrid& journal, const StringGrid& companion, int row,
                            const CashBankFigures& totals) {
  RecordListing listing;
  // The number cell is read once and used for both the heading and the caption.
  const std::string number(journal.cell(0, row));
  listing.heading = recordHeading(number);
  listing.dateLine = recordDateLine(journal.cell(1, row));
  listing.caption = "Výpis záznamu číslo: " + number;
  // Only the four movements come from the record's row; the two balances below are the totals over
  // all records, not this row's running balance.
  for (int figure : {kCashIncome, kCashExpense, kBankIncome, kBankExpense})
    listing.values[figure] = movementOrNone(companion.cell(kCompanionColumns[figure], row));
  listing.values[kCashBalance] = totals[kCashBalance];
  listing.values[kBankBalance] = totals[kBankBalance];
  return listing;
}

AllRecordsLines allRecordsLines(const StringGrid& journal, const StringGrid& companion,
                                const CashBankFigures& totals) {
  AllRecordsLines lines;
  // recordCount limits the listing to the journal's own records, so companion rows beyond them,
  // the spare row among them, are never read.
  lines.records = recordCount(journal);
  lines.line = [&journal, &companion](int row) {
    ListingRow line;
    line.number = journal.cell(0, row);
    line.date = journal.cell(1, row);
    // All six companion columns are copied first and the four movements are then replaced. A
    // balance keeps the companion's text unless both movements on its side are missing: cash
    // income "0", cash expense "0" and cash balance "1200" show as "/", "/" and "/".
    for (std::size_t figure = 0; figure < kCompanionColumns.size(); ++figure)
      line.figures[figure] = companion.cell(kCompanionColumns[figure], row);
    for (int figure : {kCashIncome, kCashExpense, kBankIncome, kBankExpense})
      line.figures[figure] = movementOrNone(line.figures[figure]);
    if (line.figures[kCashIncome] == kNone && line.figures[kCashExpense] == kNone) line.figures[kCashBalance] = kNone;
    if (line.figures[kBankIncome] == kNone && line.figures[kBankExpense] == kNone) line.figures[kBankBalance] = kNone;
    return line;
  };
  lines.totals = totals;
  return lines;
}

}  // namespace kvelbor
