/*
 * Sorts a journal's record rows by one key column and carries the companion rows along. It also
 * maps header panels and stored sort codes to keys. orderRecords first converts every key cell
 * into packed text keys, hundredths, exact decimals or date numbers, and sortedOrder turns those
 * into a stable permutation of row indices. Only then does sortJournal apply the permutation with
 * permuteRows, so a failed conversion leaves both grids untouched. storedSortKey and
 * headerPanelSortCode read the same column tables, the fixed columns and the widest sets' amount
 * columns, from which every column gets its sort code.
 */
#include "journal/journal_sort.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "journal/journal_rows.h"
#include "platform/text/compare.h"
#include "platform/text/decimal.h"

namespace kvelbor {

using platform::StringGrid;

namespace {

constexpr int kDateColumn = 1;
constexpr int kDocumentNumberColumn = 2;
constexpr int kTextColumn = 3;

// Every byte up to and including the space counts as blank, control characters too. Bytes of 0x80
// and above are not blank, because the cast to unsigned char keeps them above ' '.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool allDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// dateSortKey only calls this after fits has checked for at most four digits, so the value stays
// small.
long long digitsValue(std::string_view digits) {
  long long value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The record order that sorts the keys, equal keys keeping their order.
template <typename Key, typename Less>
std::vector<std::size_t> sortedOrder(const std::vector<Key>& keys, SortDirection direction, Less less) {
  // Indices are sorted rather than keys, so order[k] is the record that ends up in row k.
  // Descending swaps the comparison's arguments instead of reversing the result, which keeps equal
  // keys in their original order.
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (direction == SortDirection::Ascending)
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return less(keys[a], keys[b]); });
  else
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return less(keys[b], keys[a]); });
  return order;
}

// Converts the key of every record once and orders the records; throws
// SortError at the first key that does not convert.
std::vector<std::size_t> orderRecords(const StringGrid& journal, int records, const SortKey& key) {
  const auto count = static_cast<std::size_t>(records);
  const auto row = [](std::size_t r) { return static_cast<int>(r); };
  switch (key.kind) {
    case SortKeyKind::Text: {
      // The first eight bytes of each key as one number decide most
      // comparisons; only keys that begin alike are compared whole.
      // All keys lie one after the other in one text.
      struct TextKey {
        std::uint64_t head = 0;
        std::size_t offset = 0;
        std::size_t length = 0;
      };
      std::string bytes;
      std::vector<TextKey> keys(count);
      for (std::size_t r = 0; r < count; ++r) {
        TextKey& k = keys[r];
        // Offsets are stored rather than views, because bytes may reallocate as later keys are
        // appended.
        k.offset = bytes.size();
        platform::appendSortTextKey(bytes, journal.cell(key.column, row(r)));
        k.length = bytes.size() - k.offset;
        // Short keys are padded with zero bytes: appended bytes 0x41 0x62 give head
        // 0x4162000000000000. Both this head and the string_view comparison compare bytes as
        // unsigned values, so the head never contradicts the full comparison.
        for (std::size_t i = 0; i < sizeof(std::uint64_t); ++i)
          k.head = k.head << 8 | (i < k.length ? static_cast<std::uint8_t>(bytes[k.offset + i]) : 0);
      }
      // The view is taken after the last append, so it stays valid while the sort runs.
      const std::string_view all = bytes;
      return sortedOrder(keys, key.direction, [all](const TextKey& a, const TextKey& b) {
        return a.head != b.head ? a.head < b.head : all.substr(a.offset, a.length) < all.substr(b.offset, b.length);
      });
    }
    case SortKeyKind::Amount: {
      // Whole hundredths when every amount allows it, exact decimals otherwise.
      std::vector<long long> cents(count);
      bool allCents = true;
      // The loop stops at the first cell without whole hundredths. The decimal pass then re-reads
      // every cell, and only that pass throws.
      for (std::size_t r = 0; r < count && allCents; ++r) {
        const std::optional<long long> value = platform::parseHundredths(journal.cell(key.column, row(r)));
        allCents = value.has_value();
        if (allCents) cents[r] = *value;
      }
      if (allCents) return sortedOrder(cents, key.direction, std::less<>());
      std::vector<platform::Decimal> keys(count);
      for (std::size_t r = 0; r < count; ++r)
        if (!platform::tryParseAmount(journal.cell(key.column, row(r)), keys[r])) throw SortError();
      return sortedOrder(keys, key.direction, std::less<>());
    }
    case SortKeyKind::Date: {
      std::vector<long long> keys(count);
      for (std::size_t r = 0; r < count; ++r) {
        const std::optional<long long> date = dateSortKey(journal.cell(key.column, row(r)));
        if (!date) throw SortError();
        keys[r] = *date;
      }
      return sortedOrder(keys, key.direction, std::less<>());
    }
  }
  // Reached only for a kind outside the enum. The empty order makes sortJournal see no move and
  // return false.
  return {};
}

}  // namespace

SortError::SortError() : PlatformError(std::string(kSortFailedMessage)) {}

SortDirection dateDirection(std::string_view directionField) {
  // Any text other than "0", the empty text included, reads as descending.
  return directionField == "0" ? SortDirection::Ascending : SortDirection::Descending;
}

std::string_view dateDirectionText(SortDirection direction) {
  return direction == SortDirection::Ascending ? "0" : "1";
}

std::optional<int> headerPanelSortCode(std::string_view panel) {
  // Fixed columns with a negative sortCode are skipped. Amount columns are searched through every
  // journal's widest set without that check, and the first panel match wins.
  for (const FixedColumn& column : fixedColumns())
    if (column.headerPanel == panel && column.sortCode >= 0) return column.sortCode;
  for (const JournalInfo& journal : allJournals())
    for (const AmountColumn& column : columnSetInfo(journal.widestSet).amountColumns)
      if (column.headerPanel == panel) return column.sortCode;
  return std::nullopt;
}

std::optional<SortKey> storedSortKey(Journal journal, std::string_view code, std::string_view directionField) {
  // Only the date key takes the stored direction; the document number, text and amount keys always
  // sort ascending.
  if (code == "0") return SortKey{kDateColumn, SortKeyKind::Date, dateDirection(directionField)};
  if (code == "1") return SortKey{kDocumentNumberColumn, SortKeyKind::Text, SortDirection::Ascending};
  if (code == "2") return SortKey{kTextColumn, SortKeyKind::Text, SortDirection::Ascending};
  for (const AmountColumn& column : columnSetInfo(journalInfo(journal).widestSet).amountColumns)
    if (code == std::to_string(column.sortCode))
      return SortKey{column.column, SortKeyKind::Amount, SortDirection::Ascending};
  return std::nullopt;
}

std::optional<long long> dateSortKey(std::string_view date) {
  date = trimmed(date);
  // Example: " 5.3.2024 " trims to "5.3.2024", splits at the two full stops into "5", "3" and
  // "2024", and gives 20240305. A third full stop stays in the year part, which then fails the
  // digit test.
  const std::size_t first = date.find('.');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = date.find('.', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view day = date.substr(0, first);
  const std::string_view month = date.substr(first + 1, second - first - 1);
  const std::string_view year = date.substr(second + 1);
  const auto fits = [](std::string_view part, std::size_t minLength, std::size_t maxLength) {
    return part.size() >= minLength && part.size() <= maxLength && allDigits(part);
  };
  if (!fits(day, 1, 2) || !fits(month, 1, 2) || !fits(year, 4, 4)) return std::nullopt;
  // No calendar check is made: "31.02.2024" gives 20240231.
  return digitsValue(year) * 10000 + digitsValue(month) * 100 + digitsValue(day);
}

bool sortJournal(StringGrid& journal, StringGrid* companion, const SortKey& key) {
  const int records = recordCount(journal);
  // Fewer than one record, or a key column outside the grid, returns false before any cell is
  // read, so no SortError can come from these cases.
  if (records < 1 || key.column < 0 || key.column >= journal.colCount()) return false;

  // Every key converts here or nothing is written.
  const std::vector<std::size_t> order = orderRecords(journal, records, key);
  bool moved = false;
  // An order that equals the identity leaves the grid as it is, and false tells the caller that
  // nothing moved.
  for (std::size_t r = 0; r < order.size() && !moved; ++r) moved = order[r] != r;
  if (!moved) return false;
  // The records move as they are, no text copied.
  journal.permuteRows(0, order);
  if (!companion) return true;
  // A companion grid shorter than its journal takes the companion rows of
  // the records that now stand in its rows; a record without one gives
  // empty cells.
  const int companionRows = companion->rowCount();
  // Example: with 2 companion rows, 3 records and order {2, 0, 1}, the grown grid gets rows
  // (empty, c0, c1). Cutting it back to 2 rows leaves (empty, c0), and c1 is dropped.
  if (companionRows < records) companion->setRowCount(records);
  companion->permuteRows(0, order);
  companion->setRowCount(companionRows);
  return true;
}

}  // namespace kvelbor
