#pragma once

#include <string>

#include "journal/column_sets.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

// The info strip under the journal: `aktual`, `pocetz` and
// `serazenopodleinformace`, and whether the journal's sort panels
// (JournalInfo::sortPanels) are enabled.
struct InfoStripTexts {
  std::string currentRecord;   // `aktual`
  std::string recordCount;     // `pocetz`
  std::string sortedBy;        // `serazenopodleinformace`
  bool sortPanelsEnabled = false;
};

// "Aktuální záznam: " and the record number in column 0 of the current row,
// read as a whole number and written back in decimal. While the current row
// holds no record (the spare row) or its number is not a whole number, the
// bare "Aktuální záznam: ".
std::string currentRecordCaption(const platform::StringGrid& journal);

// The refresh of one journal's info strip. Without records: the three bare
// captions and the sort panels disabled. With records: the current record, the
// record count, and the stored sort named by the journal's sort code and date
// direction fields (read through `field`, as are the header panel captions):
// "Datum ( Rok, měsíc, den )" for code "0" with direction "0", "Datum (
// Nejnovější > nejstarší )" for "0" with any other direction, "Číslo dokladu"
// for "1", "Text" for "2", the caption of the header panel of the journal's
// amount column with that code, and nothing after the colon for any other code.
InfoStripTexts infoStripTexts(Journal journal, const platform::StringGrid& grid, const FieldReader& field);

}  // namespace kvelbor
