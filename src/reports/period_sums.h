#pragma once

// The period overview "Přehled Kč za určité období": the sums of the active
// journal's amount columns over the records of one calendar month, each beside
// its column title, and the journal's totals for that month.
//
// Every column set has one overview layout: a result row per amount column
// (its caption is the caption of the column's header panel with ":"), then
// the totals - for a tax-base journal the difference "Celkem:" (income column
// less expense column), for a non-tax journal "Celkem - Příjmy:" and
// "Celkem - Výdaje:" (the sums of its income and of its expense columns). The
// rows are also the rows of the printed overview, in the same order.
//
// The sums are exact. A record belongs to a month by the month of its date
// text alone, whatever the year. Only the records of the month are read: an
// empty amount cell of theirs counts as 0, any other text that is not a number
// raises the platform's ConversionError and nothing is returned.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

// "Leden" .. "Prosinec": month 1..12, items 0..11 of the month list.
std::span<const std::string_view> monthNames();

// The month of a journal date text: the digits between its first and its
// second "." ("05.03.2004" is 3, "17.11.2004" is 11). None for a text without
// two dots, without digits there or with a month outside 1..12.
std::optional<int> monthOfDate(std::string_view date);

// The warning for a month without records, shown with the caption "Upozornění".
inline constexpr std::string_view kNoRecordsCaption = "Upozornění";
std::string noRecordsMessage(std::string_view monthName);  // "Za měsíc Březen nebyly ..."

// The caption of the printed overview of a month: "Přehled kč za měsíc Březen".
std::string periodPageCaption(std::string_view monthName);

enum class PeriodResult {
  Column,        // the sum of one amount column
  Difference,    // main income column less main expense column
  IncomeTotal,   // the sums of every income column
  ExpenseTotal,  // the sums of every expense column
};

struct PeriodRowLayout {
  PeriodResult result;
  int column;                     // the journal column of a Column row, -1 otherwise
  std::string_view captionLabel;  // "Label2", ...
  std::string_view resultPanel;   // "castka1", ..., "polozka1", ..., "castkacelkem", "celkemx1", "celkemx2"
  // A Column row is captioned by the main window's header panel over its
  // column (its caption with ":"); a total by its fixed caption.
  std::string_view headerPanel;   // "" for a total
  std::string_view fixedCaption;  // "" for a Column row
  bool emphasised;                // a total: red and bold; a column sum: black, not bold
};

struct PeriodOverviewLayout {
  ColumnSet set;
  std::string_view form;        // "Tobdobibez", "Tobdobi1".."Tobdobi5", "Tobdobipon"
  std::string_view reportPage;  // "Tkczaobdobi", "Tkczaobdobi1p".."Tkczaobdobi5p", "Tkczaobdobipon"
  int clientHeight;             // of the form, in pixels
  std::vector<PeriodRowLayout> rows;  // top to bottom
};

const PeriodOverviewLayout& periodOverviewLayout(ColumnSet set);

// The sums of the month (1..12) over the records of a journal of the set, one
// amount text per layout row ("-300" for a negative difference, "0" for a
// column without amounts); none when no record lies in the month. Throws
// ConversionError as above and std::out_of_range for a month outside 1..12.
std::optional<std::vector<std::string>> monthSums(ColumnSet set, const platform::StringGrid& journal, int month);

struct PeriodRow {
  std::string_view captionLabel;
  std::string_view resultPanel;
  std::string caption;
  std::string value;  // empty until a month with records is chosen
  bool emphasised;
};

// The rows of the set's overview with their captions and empty values; the
// header panel captions are read through `captions`.
std::vector<PeriodRow> periodRows(ColumnSet set, const FieldReader& captions);

struct PeriodOverview {
  int month;
  std::string monthName;    // "Březen"
  std::string pageCaption;  // "Přehled kč za měsíc Březen"
  std::vector<PeriodRow> rows;
  // Set when no record lies in the month: the caller shows it, the rows keep
  // empty values and nothing can be previewed or printed.
  std::optional<std::string> message;
};

// Everything the overview shows after the month (1..12) was picked. Throws as
// monthSums.
PeriodOverview periodOverview(ColumnSet set, const platform::StringGrid& journal, int month,
                              const FieldReader& captions);

}  // namespace kvelbor
