#pragma once

// Finding records in a journal: the records whose cell in one column equals a
// value the user gives, as whole texts and without regard to letter case
// (Czech capitals included: "nájem" finds "NÁJEM", but neither "Nájem za
// leden" nor, for amounts, "150,00" when "150" is sought).
//
// The columns a journal offers come from its column set: "Číslo", "Datum",
// "Číslo dokladu", "Text" and then each amount column under the title its
// header panel shows now. What the user types the value into depends on the
// column's kind.

#include <string>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

// What a column is searched by: the record number (a number field), the date
// (a date field), the document number, the text, or an amount (a field that
// takes digits and the comma).
enum class SearchKind { Number, Date, DocumentNumber, Text, Amount };

SearchKind searchKindOf(int column);

// The column list of a column set: the four fixed titles, then the title of
// each amount column as its header panel reads (through `field`) now.
std::vector<std::string> searchColumnTitles(ColumnSet set, const FieldReader& field);

// The hidden title labels of the search window that the opener fills from the
// header panels: "n5".. for journal columns 4.. of the set, each with the
// header panel's caption.
FieldTexts searchTitleFields(ColumnSet set, const FieldReader& field);

// The line that asks for the value of a column, given the column's title:
// "Vyberte číslo a stiskněte "Hledat"" and so on.
std::string searchPrompt(int column, std::string_view title);

// The record numbers (column 0 texts) of the journal's records, in row order
// and each once, whose cell in `column` equals `value` ignoring letter case.
// The spare row is never searched.
std::vector<std::string> findRecords(const platform::StringGrid& journal, int column, std::string_view value);

// The row of the record that a listed record number names, or -1 when the
// text is no whole number or names no record of the journal.
int recordRowOf(const platform::StringGrid& journal, std::string_view recordNumber);

// Texts of the search window.
inline constexpr std::string_view kSearchNoMatch = "Žádný záznam nebyl nalezen";
inline constexpr std::string_view kSearchNoMatchCaption = "Informace";
inline constexpr std::string_view kSearchClickBeside = "Kliknuto mimo";

}  // namespace kvelbor
