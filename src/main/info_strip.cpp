/*
 * Builds the texts of the info strip under a journal. infoStripTexts starts from the bare captions
 * and fills them in only when the grid holds records. The sort caption comes from the journal's
 * stored sort code, read as text through the caller's FieldReader.
 */
#include "main/info_strip.h"

#include <cstdint>

#include "journal/journal_rows.h"
#include "platform/text/integer_text.h"

namespace kvelbor {

namespace {

constexpr std::string_view kCurrentRecord = "Aktuální záznam: ";
constexpr std::string_view kRecordCount = "Počet záznamů: ";
constexpr std::string_view kSortedBy = "Seřazeno podle sloupce: ";

std::string sortedByText(const JournalInfo& journal, const FieldReader& field) {
  const std::string code = field(journal.sortCodeField);
  std::string text(kSortedBy);
  // Codes are compared as text. Code "0" is the date sort, and its direction field chooses between
  // the two date captions.
  if (code == "0") return text + (field(journal.dateDirectionField) == "0" ? "Datum ( Rok, měsíc, den )"
                                                                           : "Datum ( Nejnovější > nejstarší )");
  if (code == "1") return text + "Číslo dokladu";
  if (code == "2") return text + "Text";
  // Other codes are looked up among the amount columns of the journal's widest column set, and the
  // caption is read live from that column's header panel. For example, code "5" matching a column
  // whose sortCode is 5 gives the prefix followed by that panel's current caption.
  for (const AmountColumn& column : columnSetInfo(journal.widestSet).amountColumns)
    if (code == std::to_string(column.sortCode)) return text + field(column.headerPanel);
  return text;
}

}  // namespace

std::string currentRecordCaption(const platform::StringGrid& journal) {
  std::string text(kCurrentRecord);
  const int row = journal.row();
  std::int32_t number = 0;
  // The row check keeps the spare row, where row equals recordCount, from showing a number. A cell
  // that does not parse also leaves the caption bare. For example, row 2 holding "3" gives
  // "Aktuální záznam: 3".
  if (row < recordCount(journal) && platform::tryParseInteger(journal.cell(0, row), number))
    text += platform::formatInteger(number);
  return text;
}

InfoStripTexts infoStripTexts(Journal journal, const platform::StringGrid& grid, const FieldReader& field) {
  InfoStripTexts texts{std::string(kCurrentRecord), std::string(kRecordCount), std::string(kSortedBy), false};
  if (!hasRecords(grid)) return texts;
  texts.currentRecord = currentRecordCaption(grid);
  texts.recordCount += platform::formatInteger(recordCount(grid));
  texts.sortedBy = sortedByText(journalInfo(journal), field);
  texts.sortPanelsEnabled = true;
  return texts;
}

}  // namespace kvelbor
