/*
 * Tests how the status-line panel texts are built from a column set, a record flag and a field
 * reader. Each amount panel pairs its header caption with its own column's total, and the balance
 * panels are computed from those totals and printed without a trailing zero. The upper bar has
 * eight panels and the lower bar seven, with unused ones left empty, and barCount reports how many
 * bars the set uses. Without records every panel stays empty and no total is read, so a total that
 * is not a number throws ConversionError only when records exist.
 */
#include "journal/status_line.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace kvelbor {
namespace {

// Joins the panels with "|" and puts none before the first, so n panels give n − 1 separators and
// empty panels still show as adjacent bars.
template <typename Panels>
std::string joined(const Panels& panels) {
  std::string text;
  for (std::size_t i = 0; i < panels.size(); ++i) text += (i ? "|" : "") + panels[i];
  return text;
}

TEST(StatusLine, ItemCountThreeWithIncomeAndExpense) {
  FieldTexts fields = {
      {"Panel5", "Příjmy"},       {"Panel6", "Výdaje"},   {"Panel7", "Materiál"},
      {"Panel8", "S. + Z. pojištění"}, {"Panel9", "Provozní režie"},
      {"Penize1", "1500,50"}, {"penize2", "200"}, {"penize3", "0"}, {"penize4", "0"}, {"penize5", "0"},
  };
  // "Celkem" is the first total minus the second: 1500,50 − 200 = 1300,5. The three further
  // columns do not enter it, and the trailing zero is dropped.
  const StatusLineTexts texts = statusLineTexts(ColumnSet::NonPayerTaxBase3, true, fieldReader(fields));
  EXPECT_EQ(texts.barCount, 1);
  EXPECT_EQ(joined(texts.upper),
            "Příjmy: 1500,5|Výdaje: 200|Materiál: 0|S. + Z. pojištění: 0|Provozní režie: 0|Celkem: 1300,5||");
  // This set fills six of the eight upper panels and leaves all seven lower panels empty.
  EXPECT_EQ(joined(texts.lower), "||||||");
}

// Every set, with each header panel captioned by its column's default title
// and each column total "<column>,50": the captions pair with their own
// column's total, and the balances are re-printed sums.
TEST(StatusLine, EverySetWritesItsColumnsAndBalances) {
  const struct {
    ColumnSet set;
    const char* upper;
    const char* lower;
  } cases[] = {
      {ColumnSet::NonPayerTaxBase3,
       "Příjmy: 4,5|Výdaje: 5,5|Materiál: 6,5|S. + Z. pojištění: 7,5|Provozní režie: 8,5|Celkem: -1||", "||||||"},
      {ColumnSet::NonPayerTaxBase4,
       "Příjmy: 4,5|Výdaje: 5,5|Materiál: 6,5|S. + Z. pojištění: 7,5|Provozní režie: 8,5|||",
       "Položka 1: 9,5|Celkem: -1|||||"},
      {ColumnSet::NonPayerTaxBase5,
       "Příjmy: 4,5|Výdaje: 5,5|Materiál: 6,5|S. + Z. pojištění: 7,5|Provozní režie: 8,5|||",
       "Položka 1: 9,5|Položka 2: 10,5|Celkem: -1||||"},
      {ColumnSet::NonPayerTaxBase6,
       "Příjmy: 4,5|Výdaje: 5,5|Materiál: 6,5|S. + Z. pojištění: 7,5|Provozní režie: 8,5|||",
       "Položka 1: 9,5|Položka 2: 10,5|Položka 3: 11,5|Celkem: -1|||"},
      {ColumnSet::NonPayerTaxBase7,
       "Příjmy: 4,5|Výdaje: 5,5|Materiál: 6,5|S. + Z. pojištění: 7,5|Provozní režie: 8,5|||",
       "Položka 1: 9,5|Položka 2: 10,5|Položka 3: 11,5|Položka 4: 12,5|Celkem: -1||"},
      {ColumnSet::NonPayerTaxBase8,
       "Příjmy: 4,5|Výdaje: 5,5|Materiál: 6,5|S. + Z. pojištění: 7,5|Provozní režie: 8,5|||",
       "Položka 1: 9,5|Položka 2: 10,5|Položka 3: 11,5|Položka 4: 12,5|Položka 5: 13,5|Celkem: -1|"},
      {ColumnSet::NonPayerNonTax,
       "Peněžní vklady: 4,5|Ostatní: 5,5|Osobní spotřeba: 6,5|Ostatní: 7,5|Celkem - Příjmy: 10|"
       "Celkem - Výdaje: 14||",
       "||||||"},
      {ColumnSet::PayerTaxBase,
       "Příjmy: 4,5|Výdaje: 5,5|Prodej zboží: 6,5|Výrobky, služby: 7,5|Ostatní: 8,5|Materiál: 9,5|Zboží: 10,5|",
       "Mzdy: 11,5|Srážky z mezd: 12,5|S. + Z. pojištění: 13,5|S. + Z. p. p.: 14,5|Provozní režie: 15,5|"
       "Celkem: -1|"},
      {ColumnSet::PayerNonTax,
       "Peněžní vklady: 4,5|Úvěry, půjčky: 5,5|DPH: 6,5|Peněžní dary: 7,5|Osobní spotřeba: 8,5|"
       "Daň z příjmu: 9,5|Úvěry, půjčky: 10,5|",
       "DPH: 11,5|Peněžní dary: 12,5|Nákup majetku: 13,5|Nákup finan. m.: 14,5|Celkem - Příjmy: 24|"
       "Celkem - Výdaje: 80,5|"},
  };
  for (const auto& c : cases) {
    // The set's description supplies the header panel, default title, total field and column
    // number of every amount column.
    const ColumnSetInfo& info = columnSetInfo(c.set);
    // The zero-fill button name serves as the set's label in failure output.
    SCOPED_TRACE(info.zeroFillButton);
    FieldTexts fields;
    for (const AmountColumn& column : info.amountColumns) {
      fields[std::string(column.headerPanel)] = std::string(column.defaultTitle);
      // Column 4's total reads "4,50" and prints as "4,5". For example, the tax-base "Celkem" is
      // 4,5 − 5,5 = −1, and PayerNonTax's "Celkem - Výdaje" is 8,5 + 9,5 + … + 14,5 = 80,5.
      fields[std::string(column.totalField)] = std::to_string(column.column) + ",50";
    }
    const StatusLineTexts texts = statusLineTexts(c.set, true, fieldReader(fields));
    // The bar count comes from the set's statusBarCount, so sets with an empty lower bar still
    // report their own count.
    EXPECT_EQ(texts.barCount, info.statusBarCount);
    EXPECT_EQ(joined(texts.upper), c.upper);
    EXPECT_EQ(joined(texts.lower), c.lower);

    // Without records every panel is empty.
    const StatusLineTexts empty = statusLineTexts(c.set, false, fieldReader(fields));
    // There are 13 separators: 7 from the eight upper panels and 6 from the seven lower ones, all
    // empty.
    EXPECT_EQ(joined(empty.upper) + joined(empty.lower), "|||||||||||||");
  }
}

TEST(StatusLine, PayerNonTaxPairsEachPanelWithItsOwnColumnsTotal) {
  // Only Panel9 has a caption, so every other header panel prints an empty caption before ": ".
  FieldTexts fields = {{"Panel9", "Osobní spotřeba"}};
  // The totals penizeppn1 to penizeppn11 hold 1 to 11, so each printed number shows which field a
  // panel read.
  for (int n = 1; n <= 11; ++n) fields["penizeppn" + std::to_string(n)] = std::to_string(n);
  const StatusLineTexts texts = statusLineTexts(ColumnSet::PayerNonTax, true, fieldReader(fields));
  // The second upper panel shows penizeppn3 and the fifth shows penizeppn2: panel order does not
  // follow the numbering of the total fields.
  EXPECT_EQ(texts.upper[1], ": 3");
  EXPECT_EQ(texts.upper[4], "Osobní spotřeba: 2");
  EXPECT_EQ(texts.lower[4], "Celkem - Příjmy: 13");   // penizeppn1 + 3 + 4 + 5
  EXPECT_EQ(texts.lower[5], "Celkem - Výdaje: 53");   // penizeppn2 + 6 + ... + 11
}

TEST(StatusLine, ExactArithmeticAndTotalsThatAreNotNumbers) {
  FieldTexts fields = {{"Penize1", "0,3"}, {"penize2", "0,1"}, {"penize3", "0"},
                       {"penize4", "0"},   {"penize5", "0"}};
  // "Celkem" must read exactly 0,2 for 0,3 − 0,1, with no rounding residue in the printed text.
  EXPECT_EQ(statusLineTexts(ColumnSet::NonPayerTaxBase3, true, fieldReader(fields)).upper[5], "Celkem: 0,2");

  // An empty text, a letter and a number with a space as digit grouping are each rejected as a
  // total.
  for (const char* bad : {"", "x", "1 000"}) {
    fields["penize5"] = bad;
    EXPECT_THROW(statusLineTexts(ColumnSet::NonPayerTaxBase3, true, fieldReader(fields)), platform::ConversionError)
        << bad;
    // Totals are not read while the journal is empty.
    EXPECT_NO_THROW(statusLineTexts(ColumnSet::NonPayerTaxBase3, false, fieldReader(fields)));
  }
  // reprintAmount trims the surrounding spaces and drops the trailing zero after the decimal
  // comma.
  EXPECT_EQ(reprintAmount(" 1500,50 "), "1500,5");
}

}  // namespace
}  // namespace kvelbor
