/*
 * Maps search column indices to search kinds, builds the column titles and prompts of the search
 * window, and finds records whose cell in a column equals a value, ignoring case. A record number
 * from the result list is turned back into its journal row.
 */
#include "reports/journal_search.h"

#include <cstdint>
#include <unordered_set>

#include "journal/journal_rows.h"
#include "platform/text/compare.h"
#include "platform/text/integer_text.h"

namespace kvelbor {

using namespace platform;

// Columns 0–3 are the fixed columns; every other index, negatives included, counts as an amount.
SearchKind searchKindOf(int column) {
  switch (column) {
    case 0:
      return SearchKind::Number;
    case 1:
      return SearchKind::Date;
    case 2:
      return SearchKind::DocumentNumber;
    case 3:
      return SearchKind::Text;
    default:
      return SearchKind::Amount;
  }
}

std::vector<std::string> searchColumnTitles(ColumnSet set, const FieldReader& field) {
  std::vector<std::string> titles;
  for (const FixedColumn& column : fixedColumns()) titles.emplace_back(column.title);
  for (const AmountColumn& column : columnSetInfo(set).amountColumns) titles.push_back(field(column.headerPanel));
  return titles;
}

FieldTexts searchTitleFields(ColumnSet set, const FieldReader& field) {
  FieldTexts texts;
  // Keys are one above the journal column: amount column 4 gets "n5".
  for (const AmountColumn& column : columnSetInfo(set).amountColumns)
    texts["n" + std::to_string(column.column + 1)] = field(column.headerPanel);
  return texts;
}

std::string searchPrompt(int column, std::string_view title) {
  switch (searchKindOf(column)) {
    case SearchKind::Number:
      return "Vyberte číslo a stiskněte \"Hledat\"";
    case SearchKind::Date:
      return "Vyberte datum a stiskněte \"Hledat\"";
    // The wording of the document number prompt is the program's own.
    case SearchKind::DocumentNumber:
      return "Zadejte Číslo dokaladu a stiskněte \"Hledat\"";
    case SearchKind::Text:
      return "Zadejte Text a stiskněte \"Hledat\"";
    case SearchKind::Amount:
      break;
  }
  return "Zadejte " + std::string(title) + " a stiskněte \"Hledat\"";
}

std::vector<std::string> findRecords(const StringGrid& journal, int column, std::string_view value) {
  // Both the sought value and each cell are uppercased with czechUpper, then compared as whole
  // texts.
  const std::string sought = czechUpper(value);
  std::vector<std::string> found;
  std::unordered_set<std::string> listed;
  const int records = recordCount(journal);
  for (int row = 0; row < records; ++row) {
    if (czechUpper(journal.cell(column, row)) != sought) continue;
    const std::string number(journal.cell(0, row));
    // A record number already listed is skipped, so each number appears once, at its first
    // matching row.
    if (listed.insert(number).second) found.push_back(number);
  }
  return found;
}

int recordRowOf(const StringGrid& journal, std::string_view recordNumber) {
  std::int32_t number = 0;
  if (!tryParseInteger(recordNumber, number)) return -1;
  // Record numbers run from 1 to recordCount and map to row number − 1: for example, "3" gives row
  // 2, while "0" or a non-number gives -1.
  if (number < 1 || number > recordCount(journal)) return -1;
  return number - 1;
}

}  // namespace kvelbor
