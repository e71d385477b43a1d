/*
 * Checks the three captions of the strip under a journal: the current record's number, the record
 * count, and the sort column. infoStripTexts builds the sort column from texts read through
 * fieldReader: the journal's stored sort code, its date direction and, for amount columns, a
 * header panel's caption. Without records the captions stay bare and the sort panels are disabled.
 */
#include "main/info_strip.h"

#include <gtest/gtest.h>

namespace kvelbor {
namespace {

using platform::StringGrid;

// A journal of `records` records numbered 1..n, the spare row numbered n + 1.
void fill(StringGrid& journal, int records) {
  // The spare row is counted as a row but not as a record, so three records give four rows and a
  // count of 3.
  journal.setRowCount(records + 1);
  for (int r = 0; r <= records; ++r) journal.setCell(0, r, std::to_string(r + 1));
}

TEST(InfoStrip, AJournalWithoutRecordsShowsTheBareCaptions) {
  for (const JournalInfo& j : allJournals()) {
    StringGrid journal;
    // Zero records leave only the spare row, so the captions stay bare even though a sort code is
    // stored.
    fill(journal, 0);
    const FieldTexts fields = {{std::string(j.sortCodeField), "1"}};
    const InfoStripTexts texts = infoStripTexts(j.journal, journal, fieldReader(fields));
    EXPECT_EQ(texts.currentRecord, "Aktuální záznam: ");
    EXPECT_EQ(texts.recordCount, "Počet záznamů: ");
    EXPECT_EQ(texts.sortedBy, "Seřazeno podle sloupce: ");
    EXPECT_FALSE(texts.sortPanelsEnabled);
  }
}

TEST(InfoStrip, TheStoredSortOfEachJournal) {
  // Code 0 is the date column: direction "0" gives one date text, and any other text, even "x",
  // gives the other. For amount columns, higher codes give a header panel's caption, and which
  // panel depends on the journal. A code the journal has no column for, an empty code, and "03"
  // all show nothing after the caption.
  const struct {
    Journal journal;
    const char* code;
    const char* direction;
    const char* shown;  // after "Seřazeno podle sloupce: "
  } cases[] = {
      {Journal::NonPayerTaxBase, "0", "0", "Datum ( Rok, měsíc, den )"},
      {Journal::NonPayerNonTax, "0", "1", "Datum ( Nejnovější > nejstarší )"},
      {Journal::PayerTaxBase, "0", "x", "Datum ( Nejnovější > nejstarší )"},
      {Journal::PayerNonTax, "1", "1", "Číslo dokladu"},
      {Journal::NonPayerNonTax, "2", "0", "Text"},
      {Journal::NonPayerTaxBase, "3", "0", "caption of Panel5"},
      {Journal::NonPayerTaxBase, "12", "0", "caption of Panel16"},
      {Journal::NonPayerTaxBase, "13", "0", ""},
      {Journal::NonPayerTaxBase, "17", "0", ""},
      {Journal::NonPayerNonTax, "3", "0", ""},
      {Journal::NonPayerNonTax, "13", "0", "caption of Paneln1"},
      {Journal::NonPayerNonTax, "16", "0", "caption of paneln4"},
      {Journal::PayerTaxBase, "7", "0", "caption of Panel9"},
      {Journal::PayerTaxBase, "17", "0", "caption of Panel28"},
      {Journal::PayerTaxBase, "18", "0", "caption of Panel29"},
      {Journal::PayerNonTax, "17", "0", "caption of Panel28"},
      {Journal::PayerNonTax, "18", "0", ""},
      {Journal::PayerNonTax, "", "0", ""},
      {Journal::PayerNonTax, "03", "0", ""},
  };
  for (const auto& c : cases) {
    const JournalInfo& j = journalInfo(c.journal);
    SCOPED_TRACE(std::string(j.grid) + " code " + c.code);
    FieldTexts fields = {{std::string(j.sortCodeField), c.code}, {std::string(j.dateDirectionField), c.direction}};
    // Each amount header panel's caption carries its own name, so a result shows which panel a
    // code maps to: for example, code 3 in the non-payer tax-base journal gives Panel5.
    for (std::string_view panel : amountHeaderPanels()) fields[std::string(panel)] = "caption of " + std::string(panel);
    StringGrid journal;
    fill(journal, 3);
    // Row 1 holds the number 2, because fill numbers rows from 1.
    journal.setRow(1);
    const InfoStripTexts texts = infoStripTexts(c.journal, journal, fieldReader(fields));
    EXPECT_EQ(texts.currentRecord, "Aktuální záznam: 2");
    EXPECT_EQ(texts.recordCount, "Počet záznamů: 3");
    EXPECT_EQ(texts.sortedBy, std::string("Seřazeno podle sloupce: ") + c.shown);
    EXPECT_TRUE(texts.sortPanelsEnabled);
  }
}

// The record number is read as a whole number and written back; the spare
// row and a number that is no whole number show the bare caption.
TEST(InfoStrip, CurrentRecordCaption) {
  const struct {
    int records;
    int row;
    const char* number;
    const char* shown;
  } cases[] = {
      {3, 0, "1", "Aktuální záznam: 1"},
      {3, 2, " 007", "Aktuální záznam: 7"},
      {3, 1, "x", "Aktuální záznam: "},
      {3, 1, "", "Aktuální záznam: "},
      {3, 3, "4", "Aktuální záznam: "},  // the spare row
      {0, 0, "1", "Aktuální záznam: "},
  };
  for (const auto& c : cases) {
    StringGrid journal;
    fill(journal, c.records);
    journal.setRow(c.row);
    // The column-0 text is replaced by the case's number. " 007" shows as 7, so blanks and leading
    // zeros are dropped, while "x", an empty text, and any number on the spare row give the bare
    // caption.
    journal.setCell(0, c.row, c.number);
    EXPECT_EQ(currentRecordCaption(journal), c.shown) << c.records << " records, row " << c.row;
  }
}

}  // namespace
}  // namespace kvelbor
