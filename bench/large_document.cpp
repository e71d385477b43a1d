/*
 * Builds the benchmarks' large document. Six named grids are sized to their column counts;
 * prehled, and prehledpl when asked, are then filled record by record from one pseudo-random
 * sequence. Every cash and bank total field is set to one fixed amount. view hands out the grids
 * and fields as a DocumentView. Because the payer journal continues the sequence the non-payer
 * journal left, its contents depend on how many non-payer records came first.
 */
#include "large_document.h"

#include <array>
#include <cstddef>

namespace kvelbor::bench {

namespace {

using platform::StringGrid;

// Zero-pads single digits, e.g. 7 gives "07"; 10 and above are unchanged.
std::string twoDigits(unsigned n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A linear congruential sequence, so every run builds the same document.
class Sequence {
 public:
  unsigned next() {
    state_ = state_ * 1103515245u + 12345u;
    // Returns the state without its low eight bits, which in such a generator repeat with short
    // periods.
    return state_ >> 8;
  }

 private:
  unsigned state_ = 12345;
};

void fillJournal(StringGrid& journal, StringGrid& companion, int records, Sequence& random) {
  static constexpr std::array<const char*, 6> kTexts = {"Nájem kanceláře", "Nákup materiálu", "Tržba",
                                                        "Přeprava zboží", "Služby", "Úhrada faktury č. 2024"};
  journal.setRowCount(records + 1);
  companion.setRowCount(records + 1);
  for (int r = 0; r < records; ++r) {
    journal.setCell(0, r, std::to_string(r + 1));
    // Days 1..28 and months 1..12 keep every date valid; years run 2015..2024.
    journal.setCell(1, r,
                    twoDigits(random.next() % 28 + 1) + "." + twoDigits(random.next() % 12 + 1) + "." +
                        std::to_string(2015 + random.next() % 10));
    journal.setCell(2, r, "D" + std::to_string(random.next() % 100000));
    journal.setCell(3, r, kTexts[random.next() % kTexts.size()]);
    // Columns from 4 on hold amounts of up to six crown digits, with a comma and two heller digits
    // one time in three.
    for (int c = 4; c < journal.colCount(); ++c) {
      std::string amount = std::to_string(random.next() % 1000000);
      if (random.next() % 3 == 0) amount += "," + twoDigits(random.next() % 100);
      journal.setCell(c, r, amount);
    }
    for (int c = 0; c < companion.colCount(); ++c) companion.setCell(c, r, std::to_string(random.next() % 1000));
  }
}

}  // namespace

LargeDocument::LargeDocument(int records, int payerRecords) {
  prehled.setColCount(14);
  prehled2.setColCount(kCompanionColumnCount);
  prehlednd.setColCount(8);
  prehledpl.setColCount(16);
  prehled3.setColCount(kCompanionColumnCount);
  prehledpln.setColCount(15);
  // Each grid starts with just its spare row; fillJournal then grows a filled one to records + 1
  // rows.
  for (StringGrid* grid : {&prehled, &prehled2, &prehlednd, &prehledpl, &prehled3, &prehledpln}) grid->setRowCount(1);
  Sequence random;
  fillJournal(prehled, prehled2, records, random);
  // With payerRecords 0 the payer journal keeps only its spare row.
  if (payerRecords > 0) fillJournal(prehledpl, prehled3, payerRecords, random);
  for (std::string_view name : cashBankTotalFields()) fields[std::string(name)] = "123456,78";
}

DocumentView LargeDocument::view() const {
  return {prehled, prehled2, prehlednd, prehledpl, prehled3, prehledpln, fieldReader(fields)};
}

}  // namespace kvelbor::bench
