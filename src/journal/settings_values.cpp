/*
 * Checks by exact text whether a stored value is one that the switch or sort it chooses accepts;
 * no trimming or number parsing is done.
 */
#include "journal/settings_values.h"

#include <algorithm>
#include <string>

namespace kvelbor {

bool isVatPayerValue(std::string_view text) { return text == "0" || text == "1"; }

bool isTaxBaseItem(std::string_view index) { return index == "0" || index == "1"; }

bool isPerDocumentValue(std::string_view text) { return text == "0" || text == "1"; }

// Exactly one character from '3' to '8', so "03", "10" and "" all fail.
bool isItemCountValue(std::string_view text) { return text.size() == 1 && text[0] >= '3' && text[0] <= '8'; }

bool isSortCode(Journal journal, std::string_view code) {
  // A column with a negative sort code has no sort code, so no text matches it.
  auto is = [code](int sortCode) { return sortCode >= 0 && code == std::to_string(sortCode); };
  const auto& fixed = fixedColumns();
  if (std::any_of(fixed.begin(), fixed.end(), [&](const FixedColumn& c) { return is(c.sortCode); })) return true;
  // The amount columns come from the set named by the journal's widestSet.
  const auto& amounts = columnSetInfo(journalInfo(journal).widestSet).amountColumns;
  return std::any_of(amounts.begin(), amounts.end(), [&](const AmountColumn& c) { return is(c.sortCode); });
}

}  // namespace kvelbor
