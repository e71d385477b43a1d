/*
 * Checks the field lists entryFields gives for each tax-base column set and side: each field's
 * name and the journal column it fills, in order. It also checks that every other column set is
 * refused with std::invalid_argument. namesAndColumns flattens each EntryField into a name and
 * column pair, so a whole list compares with one EXPECT_EQ.
 */
#include "records/entry_fields.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kvelbor {
namespace {

using Fields = std::vector<std::pair<std::string, int>>;  // field name, journal column

Fields namesAndColumns(ColumnSet set, Side side) {
  Fields out;
  // Reads the column through field.column, so every returned field is expected to point at its
  // column.
  for (const EntryField& field : entryFields(set, side)) out.emplace_back(field.name, field.column->column);
  return out;
}

// Payer income adds categories 6 to 8 after Prijem, and payer expense moves the same names to 9 to
// 11. Non-payer expense gains one polozka per extra width, so width 8 reaches polozka5 at column
// 13.
TEST(EntryFields, EachSideFillsItsOwnColumnsInColumnOrder) {
  const Fields nonPayerExpense3 = {{"Vydaje", 5}, {"Material", 6}, {"Spojisteni", 7}, {"Prezie", 8}};
  const struct {
    ColumnSet set;
    Side side;
    Fields expected;
  } cases[] = {
      {ColumnSet::NonPayerTaxBase3, Side::Income, {{"Prijem", 4}}},
      {ColumnSet::NonPayerTaxBase8, Side::Income, {{"Prijem", 4}}},
      {ColumnSet::NonPayerTaxBase3, Side::Expense, nonPayerExpense3},
      {ColumnSet::NonPayerTaxBase4, Side::Expense,
       {{"Vydaje", 5}, {"Material", 6}, {"Spojisteni", 7}, {"Prezie", 8}, {"polozka1", 9}}},
      {ColumnSet::NonPayerTaxBase8, Side::Expense,
       {{"Vydaje", 5}, {"Material", 6}, {"Spojisteni", 7}, {"Prezie", 8}, {"polozka1", 9}, {"polozka2", 10},
        {"polozka3", 11}, {"polozka4", 12}, {"polozka5", 13}}},
      {ColumnSet::PayerTaxBase, Side::Income, {{"Prijem", 4}, {"Material", 6}, {"Spojisteni", 7}, {"Prezie", 8}}},
      {ColumnSet::PayerTaxBase, Side::Expense,
       {{"Vydaje", 5}, {"Material", 9}, {"Spojisteni", 10}, {"Prezie", 11}, {"polozka1", 12}, {"polozka2", 13},
        {"polozka3", 14}, {"polozka4", 15}}},
  };
  for (const auto& c : cases) {
    // The enum value labels a failing case, since the case table has no names.
    SCOPED_TRACE(static_cast<int>(c.set));
    EXPECT_EQ(namesAndColumns(c.set, c.side), c.expected);
  }
}

TEST(EntryFields, OnlyTheTaxBaseJournalsHaveThem) {
  for (const ColumnSetInfo& set : allColumnSets()) {
    const bool taxBase = set.journal == Journal::NonPayerTaxBase || set.journal == Journal::PayerTaxBase;
    EXPECT_EQ(isTaxBaseSet(set.set), taxBase);
    // The throw is checked only for sets outside the two tax-base journals, and only on the income
    // side.
    if (!taxBase) {
      EXPECT_THROW(entryFields(set.set, Side::Income), std::invalid_argument);
    }
  }
}

}  // namespace
}  // namespace kvelbor
