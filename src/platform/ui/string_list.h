#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvelbor::platform {

// An ordered list of texts: the items of list and combo boxes, and a plain
// container the program uses for line files (recent files, presets).
//
// Reading, writing or deleting an item outside 0..count()-1, and inserting
// outside 0..count(), raises ListIndexError.
//
// A sorted list keeps its items in Czech order without regard to letter
// case: adding or inserting puts the text at its sorted place (after equal
// ones), rewriting an item moves it to its new place, and switching sorting
// on sorts the items there are.
class StringList {
 public:
  StringList() = default;
  explicit StringList(std::vector<std::string> items);
  virtual ~StringList() = default;
  StringList(const StringList&) = default;
  StringList& operator=(const StringList&) = default;

  int count() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  const std::string& item(int index) const;
  // The index the text ended at (in a sorted list, its sorted place).
  int setItem(int index, std::string text);
  const std::vector<std::string>& items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // Returns the index of the new item.
  int add(std::string text);
  // A sorted list ignores index (after checking it) and puts the text at its sorted place.
  int insert(int index, std::string text);
  void remove(int index);
  void clear();
  // Replaces every item.
  void assign(std::vector<std::string> items);

  // The first item equal to text without regard to letter case (Czech rules), or -1.
  int indexOf(std::string_view text) const;

  bool sorted() const { return sorted_; }
  void setSorted(bool on);

  // Every item followed by CR LF.
  std::string text() const;
  // Replaces the items with the lines of text: a line ends at CR LF, CR or
  // LF; a last line without an ending counts; an empty line is an empty
  // item; a NUL character ends the text. Nothing is trimmed.
  void setText(std::string_view text);

  // Reads a Windows-1250 line file as setText() splits text. A file that
  // cannot be read gives false and leaves the list as it was.
  bool loadFromFile(const std::string& path);
  // Writes every item in Windows-1250 followed by CR LF (an empty list gives
  // an empty file) through safe replacement; raises FileWriteError when the
  // file cannot be written, and the old file stays.
  void saveToFile(const std::string& path) const;

 protected:
  // Told after every change that moves items, so that a list box can keep
  // its selection on the same item.
  virtual void inserted(int /*index*/) {}
  virtual void removed(int /*index*/) {}
  virtual void moved(int /*from*/, int /*to*/) {}
  // oldIndexAt[i] is where the item now at i was before.
  virtual void reordered(const std::vector<int>& /*oldIndexAt*/) {}
  // Every item was replaced.
  virtual void replaced() {}

 private:
  void checkIndex(int index, int limit) const;
  // Where a text goes in the sorted list: after every item not after it.
  int sortedPlace(std::string_view text) const;
  void sortItems();

  std::vector<std::string> items_;
  bool sorted_ = false;
};

}  // namespace kvelbor::platform
