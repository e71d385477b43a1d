/*
 * Builds the table of the seven tax-base entry form variants once, on first use, and answers the
 * layout questions the forms ask about their category fields. Six non-payer variants come from one
 * loop over three to eight category fields, and the payer variant is appended last, so lookups and
 * the dispatch order follow that order. A variant's category columns are read from the entry field
 * list of its set, and its category count is the number of expense categories. Row and place
 * queries are pure arithmetic over fixed coordinates.
 */
#include "records/entry_form_layout.h"

#include <algorithm>
#include <stdexcept>

#include "records/entry_fields.h"

namespace kvelbor {

namespace {

constexpr std::string_view kBankTitle = "u peněžního ústavu";

// The journal columns of a side's category fields, in field order.
std::vector<int> categoryColumns(ColumnSet set, Side side) {
  // Only fields whose column has the Category role count, in the order entryFields gives them.
  std::vector<int> columns;
  for (const EntryField& field : entryFields(set, side))
    if (field.column->role == ColumnRole::Category) columns.push_back(field.column->column);
  return columns;
}

void setCategories(EntryFormVariant& v) {
  v.incomeCategoryColumns = categoryColumns(v.set, Side::Income);
  v.expenseCategoryColumns = categoryColumns(v.set, Side::Expense);
  // The count follows the expense side because the category defaults and boxes exist per expense
  // category.
  v.categoryFieldCount = static_cast<int>(v.expenseCategoryColumns.size());
}

std::vector<EntryFormVariant> makeVariants() {
  constexpr std::string_view names[][2] = {
      {"Thlavnizaznam", "hlavnizaznam"},     {"Thlavnizaznamp1", "hlavnizaznamp1"},
      {"Thlavnizaznamp2", "hlavnizaznamp2"}, {"Thlavnizaznamp3", "hlavnizaznamp3"},
      {"Thlavnizaznamp4", "hlavnizaznamp4"}, {"Thlavnizaznamp5", "hlavnizaznamp5"},
  };
  constexpr std::string_view nonPayerDefaults[] = {"nz1", "nz2", "nz3", "nz4", "nz5", "nz6", "nz7", "nz8"};

  std::vector<EntryFormVariant> variants;
  // items runs 3..8 and picks both the set and the row of names by its offset from 3, e.g. items 5
  // gives NonPayerTaxBase3 + 2 and names[2]; the sets must therefore be consecutive in ColumnSet.
  for (int items = 3; items <= 8; ++items) {
    const auto i = static_cast<std::size_t>(items - 3);
    EntryFormVariant v{};
    v.set = static_cast<ColumnSet>(static_cast<int>(ColumnSet::NonPayerTaxBase3) + items - 3);
    v.className = names[i][0];
    v.formName = names[i][1];
    setCategories(v);
    // Takes the first `items` defaults, e.g. items 4 gives nz1..nz4.
    v.categoryDefaultFields.assign(nonPayerDefaults, nonPayerDefaults + items);
    v.incomeCashBankDefault = "n1tpn";
    v.expenseCashBankDefault = "n2tpn";
    v.appliesDefaultsToOldDocuments = items == 3;
    v.titleIndent = 9;
    v.titleWidth = 130;
    v.bankTitle = items == 5 ? "- u peněžního ústavu -" : kBankTitle;
    variants.push_back(std::move(v));
  }

  EntryFormVariant payer{};
  payer.set = ColumnSet::PayerTaxBase;
  payer.className = "Thlavnizaznampo";
  payer.formName = "hlavnizaznampo";
  setCategories(payer);
  payer.categoryDefaultFields = {"nz9", "nz10", "nz11", "nz12", "nz13", "nz14", "nz15"};
  payer.incomeCashBankDefault = "n1tpp";
  payer.expenseCashBankDefault = "n2tpp";
  payer.appliesDefaultsToOldDocuments = false;
  payer.titleIndent = 11;
  payer.titleWidth = 134;
  payer.bankTitle = kBankTitle;
  variants.push_back(std::move(payer));
  return variants;
}

const std::vector<EntryFormVariant>& variants() {
  // Built on the first call and kept for the program's life; the returned span and references stay
  // valid.
  static const std::vector<EntryFormVariant> table = makeVariants();
  return table;
}

constexpr EntryFormRows kRows[] = {
    {0, 111, 168, 178, 217},
    {1, 175, 232, 242, 281},
    {2, 239, 296, 306, 345},
    {3, 303, 360, 370, 409},
};

}  // namespace

std::span<const EntryFormVariant> entryFormVariants() { return variants(); }

const EntryFormVariant& entryFormVariant(ColumnSet set) {
  for (const EntryFormVariant& v : variants())
    if (v.set == set) return v;
  // Only sets with a variant succeed; any other set, such as a non-tax journal, throws.
  throw std::invalid_argument("A non-tax journal has no tax-base entry form");
}

const EntryFormRows& entryFormRows(int categoryRows) {
  // Out-of-range counts are clamped, e.g. 5 rows gives the layout for 3 and -1 the compact one.
  return kRows[std::clamp(categoryRows, 0, 3)];
}

// Rounds up by threes, with negatives treated as 0: 7 fields gives 3 rows and 3 fields gives 1.
int categoryRowsFor(int fields) { return (std::max(fields, 0) + 2) / 3; }

CategoryPlace categoryPlace(int index, int fields) {
  constexpr int three[] = {139, 371, 603};
  constexpr int two[] = {248, 488};
  const int row = index / 3;
  // Counts the fields in this index's row; e.g. 5 fields and index 4 give row 1 with 2 fields, so
  // position 1 stands at 488.
  const int inRow = std::min(3, fields - row * 3);
  const int position = index % 3;
  const int left = inRow >= 3 ? three[position] : inRow == 2 ? two[position] : 371;
  return {row, left};
}

}  // namespace kvelbor
