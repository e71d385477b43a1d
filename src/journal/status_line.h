#pragma once

#include <array>
#include <string>
#include <string_view>

#include "journal/column_sets.h"

namespace kvelbor {

// The texts of the status line under a journal.
struct StatusLineTexts {
  int barCount = 1;                                      // 1: `stav` only; 2: `stav` above `stav2`
  std::array<std::string, kUpperStatusPanels> upper;     // panels of `stav`
  std::array<std::string, kLowerStatusPanels> lower;     // panels of `stav2`; empty with one bar
};

// An amount text re-printed as a number ("1500,50" -> "1500,5"); throws the
// platform's ConversionError when it is not a number.
std::string reprintAmount(std::string_view amountText);

// The status line of a set: every panel of the bars in use is written, empty
// while the journal has no record. With records, a column panel reads its
// header panel's caption, ": " and the column total re-printed; the balance
// panels read "Celkem: " (main income minus main expense), "Celkem - Příjmy: "
// (sum of the income totals) and "Celkem - Výdaje: " (sum of the expense
// totals). Captions and totals are read by name through `field`.
//
// All totals are converted first: one that is not a number raises the
// platform's ConversionError and nothing is returned.
StatusLineTexts statusLineTexts(ColumnSet set, bool hasRecords, const FieldReader& field);

}  // namespace kvelbor
