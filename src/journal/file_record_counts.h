#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/ui/string_grid.h"

namespace kvelbor {

// How many records of each kind a document holds, over the two journals of
// its payer kind. An income record is one whose expense amounts are all
// "0", an expense record one whose income amounts are all "0" (so a record
// with nothing but zeros counts as both); only the exact text "0" is zero.
struct FileRecordCounts {
  // The tax-base journal.
  int taxBaseRecords = 0;
  int taxBaseIncome = 0;   // the expense column (5) is zero
  int taxBaseExpense = 0;  // the income column (4) is zero
  int cash = 0;            // companion bank columns (3 and 4) zero
  int bank = 0;            // companion cash columns (0 and 1) zero
  // The journal outside the tax base.
  int nonTaxRecords = 0;
  int nonTaxIncome = 0;
  int nonTaxExpense = 0;
};

// Counts the record rows (never the spare row) of the tax-base journal with
// its companion grid and of the non-tax journal of one payer kind: the
// non-payer journals prehled, prehled2, prehlednd or the payer journals
// prehledpl, prehled3, prehledpln.
FileRecordCounts countFileRecords(const platform::StringGrid& taxBase, const platform::StringGrid& companion,
                                  const platform::StringGrid& nonTax, bool payer);

// A row of the file information list: caption and value.
struct FileInformationRow {
  std::string caption;
  std::string value;
};
inline constexpr int kFileInformationRows = 10;
// The two heading rows, drawn apart from the rest.
inline constexpr std::string_view kTaxBaseHeading = "Ovlivňující základ daně >";
inline constexpr std::string_view kNonTaxHeading = "Neovlivňující základ daně >";

// The ten rows of the file information list: the creation and last-change
// stamps, then the counts under their two headings; a journal without a
// record shows "-" for its counts.
std::array<FileInformationRow, kFileInformationRows> fileInformationRows(const FileRecordCounts& counts,
                                                                         const std::string& created,
                                                                         const std::string& lastChange);

}  // namespace kvelbor
