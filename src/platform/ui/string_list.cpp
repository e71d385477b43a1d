/*
 * Holds the items in items_ and, when sorted_ is set, keeps them in the order of collatesBefore
 * (Czech, case-blind). Sorted placement finds its spot with sortedPlace, a binary search, so the
 * vector must already be in that order for it to work. Most changes end by calling one of the
 * protected hooks (inserted, removed, moved, reordered, replaced) so a subclass can follow the
 * items. Text and file input go through setText, which builds all the lines first and then
 * replaces the list through assign.
 */
#include "platform/ui/string_list.h"

#include <algorithm>
#include <numeric>

#include "platform/errors.h"
#include "platform/io/safe_file.h"
#include "platform/text/compare.h"
#include "platform/text/cp1250.h"

namespace kvelbor::platform {

namespace {

bool collatesBefore(const std::string& a, const std::string& b) { return czechCollate(a, b) < 0; }

}  // namespace

StringList::StringList(std::vector<std::string> items) : items_(std::move(items)) {}

void StringList::checkIndex(int index, int limit) const {
  if (index < 0 || index >= limit)
    throw ListIndexError("Index seznamu je mimo rozsah (" + std::to_string(index) + ")");
}

const std::string& StringList::item(int index) const {
  checkIndex(index, count());
  return items_[static_cast<std::size_t>(index)];
}

int StringList::setItem(int index, std::string text) {
  checkIndex(index, count());
  if (!sorted_) {
    items_[static_cast<std::size_t>(index)] = std::move(text);
    return index;
  }
  // The old text is erased before the search so it cannot sway its own place. For example, {a,b,c}
  // with setItem(0,"d") erases to {b,c}, sortedPlace gives 2, the result is {b,c,d}, and
  // moved(0,2) is called.
  items_.erase(items_.begin() + index);
  const int to = sortedPlace(text);
  items_.insert(items_.begin() + to, std::move(text));
  if (to != index) moved(index, to);
  return to;
}

int StringList::sortedPlace(std::string_view text) const {
  const std::string key(text);
  // upper_bound needs items_ already in collatesBefore order, and returns the place after every
  // equal item, so a duplicate goes last among its equals.
  auto it = std::upper_bound(items_.begin(), items_.end(), key, collatesBefore);
  return static_cast<int>(it - items_.begin());
}

int StringList::add(std::string text) {
  const int index = sorted_ ? sortedPlace(text) : count();
  items_.insert(items_.begin() + index, std::move(text));
  inserted(index);
  return index;
}

int StringList::insert(int index, std::string text) {
  // The limit is count()+1 so that appending at the end is allowed. A sorted list still checks the
  // index before discarding it.
  checkIndex(index, count() + 1);
  if (sorted_) index = sortedPlace(text);
  items_.insert(items_.begin() + index, std::move(text));
  inserted(index);
  return index;
}

void StringList::remove(int index) {
  checkIndex(index, count());
  items_.erase(items_.begin() + index);
  removed(index);
}

void StringList::clear() { assign({}); }

void StringList::assign(std::vector<std::string> items) {
  items_ = std::move(items);
  // stable_sort keeps texts that collate as equal in the order they were given. Only replaced() is
  // told, not one hook per item.
  if (sorted_) std::stable_sort(items_.begin(), items_.end(), collatesBefore);
  replaced();
}

int StringList::indexOf(std::string_view text) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (sameTextIgnoringCase(items_[i], text)) return static_cast<int>(i);
  return -1;
}

void StringList::setSorted(bool on) {
  // Turning sorting off leaves the current order as it is.
  if (on == sorted_) return;
  sorted_ = on;
  if (on) sortItems();
}

void StringList::sortItems() {
  // Sorting indices rather than the strings records where each item came from. For {"b","a"} this
  // gives order {1,0}, which is passed to reordered.
  std::vector<int> order(items_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    return collatesBefore(items_[static_cast<std::size_t>(a)], items_[static_cast<std::size_t>(b)]);
  });
  std::vector<std::string> sortedItems;
  sortedItems.reserve(items_.size());
  for (int from : order) sortedItems.push_back(std::move(items_[static_cast<std::size_t>(from)]));
  items_ = std::move(sortedItems);
  reordered(order);
}

std::string StringList::text() const {
  std::string out;
  for (const std::string& s : items_) {
    out += s;
    out += "\r\n";
  }
  return out;
}

void StringList::setText(std::string_view text) {
  // When there is no NUL, find gives npos and substr keeps the whole text.
  text = text.substr(0, text.find('\0'));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    // CR LF counts as one ending; a lone CR or LF ends a line on its own. "a\r\n\nb" gives "a",
    // "", "b". A final ending adds no empty item, so text() output reads back unchanged.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  assign(std::move(lines));
}

bool StringList::loadFromFile(const std::string& path) {
  std::string bytes;
  // Returning before setText leaves the items untouched when the read fails.
  if (!readFileBytes(path, bytes)) return false;
  // NUL, CR and LF decode to themselves, so the lines split as the bytes do.
  setText(fromCp1250(bytes));
  return true;
}

void StringList::saveToFile(const std::string& path) const { writeFileReplacing(path, toCp1250(text())); }

}  // namespace kvelbor::platform
