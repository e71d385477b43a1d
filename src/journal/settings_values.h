#pragma once

#include <string_view>

#include "journal/column_sets.h"

namespace kvelbor {

// Settings values that choose a variant of the program. A settings file may
// hold anything, so every reader accepts only these and otherwise keeps the
// value it had.

// The VAT payer switch `ndph`: "1" non-payer, "0" payer.
bool isVatPayerValue(std::string_view text);
// The item index of the tax base switch `dan` as decimal text: "0" tax
// base, "1" outside it.
bool isTaxBaseItem(std::string_view index);
// Whether the column layout is per document, `uns`: "1" in each document's
// companion INI, "0" program-wide.
bool isPerDocumentValue(std::string_view text);
// The item count `pocetp`: "3".."8".
bool isItemCountValue(std::string_view text);
// A stored sort code of a journal: "0".."2" (date, document number, text)
// or the code of one of the journal's amount columns.
bool isSortCode(Journal journal, std::string_view code);

}  // namespace kvelbor
