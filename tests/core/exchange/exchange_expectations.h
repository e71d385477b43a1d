#pragma once

#include <string>
#include <vector>

#include "journal/column_sets.h"

namespace kvelbor::testing {

// The amount groups of each column set as the exchange must treat them: the
// journal columns that change places together when the group is exchanged.
struct ExpectedGroups {
  ColumnSet set;
  const char* name;
  std::vector<int> income;
  std::vector<int> expense;
};

inline std::vector<int> columnRange(int first, int last) {
  std::vector<int> columns;
  for (int c = first; c <= last; ++c) columns.push_back(c);
  return columns;
}

inline const std::vector<ExpectedGroups>& expectedGroups() {
  static const std::vector<ExpectedGroups> groups = {
      {ColumnSet::NonPayerTaxBase3, "Tvymena", {4}, columnRange(5, 8)},
      {ColumnSet::NonPayerTaxBase4, "Tvymenapolozka1", {4}, columnRange(5, 9)},
      {ColumnSet::NonPayerTaxBase5, "Tvymenapolozka2", {4}, columnRange(5, 10)},
      {ColumnSet::NonPayerTaxBase6, "Tvymenapolozka3", {4}, columnRange(5, 11)},
      {ColumnSet::NonPayerTaxBase7, "Tvymenapolozka4", {4}, columnRange(5, 12)},
      {ColumnSet::NonPayerTaxBase8, "Tvymenapolozka5", {4}, columnRange(5, 13)},
      {ColumnSet::NonPayerNonTax, "Tvymenan", {4, 5}, {6, 7}},
      {ColumnSet::PayerTaxBase, "Tvymenapon", {4, 6, 7, 8}, {5, 9, 10, 11, 12, 13, 14, 15}},
      {ColumnSet::PayerNonTax, "Tvymenaponn", columnRange(4, 7), columnRange(8, 14)},
  };
  return groups;
}

}  // namespace kvelbor::testing
