#pragma once

// What an exchange may trade between two records of a column set: the date,
// the document number, the text, and the amount columns as two groups, all
// income columns or all expense columns at once.
//
// Everything here follows from the column-set table (journal/column_sets.h):
// an amount column belongs to the group of its side, and the kind test of a
// group reads the other group's main column where the journal has one (the
// tax-base journals), else every column of the other group.

#include <span>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"

namespace kvelbor {

// The exchange dialog's check boxes are numbered from 1: box 1 the date, 2
// the document number, 3 the text, and from 4 on one box per amount column,
// box K standing for journal column K.
inline constexpr int kDateColumn = 1;
inline constexpr int kDocumentNumberColumn = 2;
inline constexpr int kTextColumn = 3;
inline constexpr int kFirstAmountColumn = 4;

struct AmountGroup {
  Side side;
  // The group's journal columns in column order; the first is the group's
  // leading column, whose box stands for the whole group.
  std::vector<int> columns;
  // Columns that must read "0" in both records before the group may move:
  // a record with an amount there is of the other kind.
  std::vector<int> kindTestColumns;

  int leadingColumn() const { return columns.front(); }
  bool contains(int column) const;
};

struct ExchangeGroups {
  ColumnSet set;
  int boxCount;  // 3 fixed boxes and one per amount column
  AmountGroup income;
  AmountGroup expense;

  const AmountGroup& group(Side side) const { return side == Side::Income ? income : expense; }
  const AmountGroup& otherGroup(Side side) const { return side == Side::Income ? expense : income; }
  // The group of an amount column's box, or nullptr for boxes 1..3 and
  // numbers beyond the set.
  const AmountGroup* groupOfBox(int box) const;
};

const ExchangeGroups& exchangeGroups(ColumnSet set);

}  // namespace kvelbor
