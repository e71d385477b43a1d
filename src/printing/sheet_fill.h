#pragma once

// Filling the sheet report and the account statement from a journal.
//
// A fill reads a read-only view of one journal (its grid, its column titles
// and totals, the document's name), brings the report back to its design,
// sets its texts and the rows it will hand out, and styles it from the
// layout block of the sheet or statement. The rows are handed to the report
// engine one by one through the report's need-data event.
//
// Totals and balances are exact: a total's amount text is read as a decimal
// number and written back in the general form ("12,50" prints "12,5"); the
// balance of the statement is computed on those numbers ("123456,78" −
// "123456,77" prints "0,01"). A total that is no number prints as it stands
// in its total line; a balance that cannot be computed raises the
// conversion error, which the windows report as "Chyba".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "journal/column_sets.h"
#include "journal/layout_block.h"
#include "platform/ui/string_grid.h"
#include "printing/sheet_reports.h"

namespace kvelbor {

struct KeptRows;

// What a fill reads of one journal: its grid as it is now, or the rows kept
// of it when `kept` is set.
struct JournalView {
  Journal journal = Journal::NonPayerTaxBase;
  int itemCount = 3;  // of the non-payer tax-base journal, 3..8
  const platform::StringGrid* grid = nullptr;
  FieldReader fields;  // column titles and totals by their component names
  std::string documentName;
  const KeptRows* kept = nullptr;

  // The records: every row but the spare last one.
  int recordCount() const;
  // A cell; a column or row the grid does not have reads as "".
  std::string cell(int column, int row) const;
  // The same without a copy; valid while the grid is unchanged.
  std::string_view cellText(int column, int row) const;
  // The column set of the journal at its item count.
  const ColumnSetInfo& columnSet() const;
};

// The texts of some columns of a journal's records as they were when they
// were kept; a column not kept reads as "". The texts lie one after the
// other in one block, row after row, each found by where it ends: a year's
// journal keeps about its bytes and four more per text.
struct KeptRows {
  std::vector<int> columns;  // the journal columns kept, in this order
  int count = 0;             // the records
  std::string bytes;
  std::vector<std::uint32_t> ends;  // where each text ends in `bytes`, row after row

  std::string_view cell(int column, int row) const;
};
// Keeps the texts of these columns (-1 keeps nothing) of the view's records.
KeptRows keepRows(const JournalView& view, const std::vector<int>& columns);

// The rows a generation hands out: journal columns per detail label (-1: an
// empty text), read from the grid while the report asks for them.
struct RowFeed {
  const JournalView* view = nullptr;
  std::vector<int> columns;
  int count = 0;
  int next = 0;
};

// The sheets and the statement of a journal, as the sheet chooser lists
// them: one entry per amount column, titled as the column is now, then
// "Stav na účtě".
inline constexpr std::string_view kStatementEntry = "Stav na účtě";
std::vector<std::string> sheetEntries(const ColumnSetInfo& set, const FieldReader& fields);
// The column set of a journal at an item count of the non-payer tax-base
// journal (3..8; the other journals have one set each).
const ColumnSetInfo& journalColumnSet(Journal journal, int itemCount);

// The statement's column pages (groups of up to five amount columns).
int statementColumnPages(Journal journal, int itemCount);
// The number of amount columns on a column page (0 when there is no such page).
int statementColumnsOnPage(Journal journal, int itemCount, int page);

// The general number form of a total's text; a text that is no number stays.
std::string totalText(const std::string& text);
// "Celkem " + title + ": " + the total in the general form.
std::string totalLine(const std::string& title, const std::string& total);

// Fills the sheet at `position` (0 = the first amount column) and styles it
// from `block`. A position the journal does not have leaves the report in its
// design and returns false.
bool fillSheet(const SheetReportParts& sheet, const JournalView& view, int position, const LayoutBlock& block,
               RowFeed& feed);
// Fills column page `page` of the statement and styles it from `block`.
// A page the journal does not have fills only the balance lines.
void fillStatement(const StatementReportParts& statement, const JournalView& view, int page,
                   const LayoutBlock& block, RowFeed& feed);

// Sizes the statement's table for n amount columns (1..5).
void sizeStatementColumns(const StatementReportParts& statement, int n);

// The balance lines of a journal: one for the tax-base journals, income and
// expense for the non-tax journals.
std::vector<std::string> balanceLines(const JournalView& view);

// Hands out the next row into the labels; false after the last one.
bool feedRow(RowFeed& feed, std::span<platform::ReportLabel* const> labels);

}  // namespace kvelbor
