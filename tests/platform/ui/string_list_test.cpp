/*
 * Tests StringList and ItemList. Out-of-range indexes raise ListIndexError and leave the items as
 * they were. Unsorted edits happen in place, lookups ignore Czech letter case, and a sorted list
 * places every added or rewritten item in Czech order. Files are read and written as Windows-1250
 * lines. Each table-driven test builds a fresh list per case so edits cannot leak between cases,
 * and the file tests work in a per-test folder set up by the StringListFile fixture.
 */
#include "platform/ui/string_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/ui/item_list.h"

namespace kvelbor::platform {
namespace {

using Items = std::vector<std::string>;

// Each case acts on a fresh three-item list. Reading, writing and deleting accept 0 to 2, but
// inserting accepts 0 to 3, so 4 is the first insert index out of range. The message carries the
// offending index, negative ones included.
TEST(StringList, IndexesOutsideTheItemsRaiseAListIndexError) {
  struct Case {
    const char* name;
    std::function<void(StringList&)> act;
    const char* message;
  };
  const Case cases[] = {
      {"read past the end", [](StringList& l) { (void)l.item(3); }, "Index seznamu je mimo rozsah (3)"},
      {"read before the start", [](StringList& l) { (void)l.item(-1); }, "Index seznamu je mimo rozsah (-1)"},
      {"write past the end", [](StringList& l) { l.setItem(3, "x"); }, "Index seznamu je mimo rozsah (3)"},
      {"delete past the end", [](StringList& l) { l.remove(3); }, "Index seznamu je mimo rozsah (3)"},
      {"insert beyond the end", [](StringList& l) { l.insert(4, "x"); }, "Index seznamu je mimo rozsah (4)"},
  };
  for (const Case& c : cases) {
    StringList list(Items{"a", "b", "c"});
    try {
      c.act(list);
      // Reached only when the act returned normally; an error of another type is not caught here
      // and fails the test.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ListIndexError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.name;
    }
    // Checked whether or not an error was raised: a failing call must leave the items untouched.
    EXPECT_EQ(list.items(), (Items{"a", "b", "c"})) << c.name;
  }
}

TEST(StringList, EditsInPlaceWhenNotSorted) {
  StringList list;
  EXPECT_EQ(list.add("b"), 0);
  EXPECT_EQ(list.add("a"), 1);
  EXPECT_EQ(list.insert(2, "end"), 2);  // inserting at count appends
  EXPECT_EQ(list.insert(0, "first"), 0);
  list.setItem(1, "B");
  // Before this line the items are first, B, a, end, so removing index 2 drops a.
  list.remove(2);
  EXPECT_EQ(list.items(), (Items{"first", "B", "end"}));
  // text ends every item with CR LF, the last one included, so an empty list gives an empty
  // string.
  EXPECT_EQ(list.text(), "first\r\nB\r\nend\r\n");
  list.clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.text(), "");
}

TEST(StringList, FindsTextsIgnoringCzechLetterCase) {
  const StringList list(Items{"Nájem", "tržba", "Tržba", "Čištění"});
  const struct {
    const char* text;
    int index;
  } cases[] = {{"TRŽBA", 1}, {"tržba", 1}, {"nÁJEM", 0}, {"čIŠTĚNÍ", 3}, {"trzba", -1}, {"tržb", -1}, {"", -1}};
  // Matching is on the whole text and ignores case across accented Czech letters. A text missing
  // its accent (trzba) or a prefix (tržb) does not match. With tržba and Tržba both present, the
  // lower index, 1, is returned.
  for (const auto& c : cases) EXPECT_EQ(list.indexOf(c.text), c.index) << c.text;
}

TEST(StringList, ASortedListKeepsCzechOrderWhateverTheCase) {
  StringList list(Items{"Hotel", "chata", "Cesta", "čaj", "Auto"});
  list.setSorted(true);
  // Sorting ignores case and follows Czech rules: č sorts after c and ch after h, so chata lands
  // after Hotel, not among the c words.
  EXPECT_EQ(list.items(), (Items{"Auto", "Cesta", "čaj", "Hotel", "chata"}));

  const struct {
    const char* text;
    int index;
  } additions[] = {{"hrad", 4}, {"CHALUPA", 5}, {"cukr", 2}, {"Zámek", 8}};
  // add returns where the item landed. hrad goes between Hotel and chata (4). CHALUPA goes after
  // hrad and before chata, since l precedes t (5). cukr goes between Cesta and čaj (2). Zámek goes
  // last of nine (8).
  for (const auto& a : additions) EXPECT_EQ(list.add(a.text), a.index) << a.text;
  EXPECT_EQ(list.insert(0, "dům"), 4);  // the index asked for does not matter
  // Rewriting index 0 drops Auto and places ovce after chata, so every item before ovce shifts
  // down by one.
  EXPECT_EQ(list.setItem(0, "ovce"), 8);  // a rewritten item moves to its place
  EXPECT_EQ(list.items(),
            (Items{"Cesta", "cukr", "čaj", "dům", "Hotel", "hrad", "CHALUPA", "chata", "ovce", "Zámek"}));

  list.setSorted(false);  // switching off keeps the order and stops sorting
  list.add("Auto");
  // The add after sorting is switched off appends at index 10, although Auto would sort first.
  EXPECT_EQ(list.item(10), "Auto");
}

// Gives each test its own folder under the system temp directory, named after the test. The folder
// is emptied before the test and removed after it, so leftovers from an earlier run cannot affect
// a case.
struct StringListFile : ::testing::Test {
  std::filesystem::path folder;

  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("kvelbor-list-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string path(const char* name) const { return (folder / name).string(); }
  void write(const std::string& file, const std::string& bytes) const {
    // Binary mode writes the bytes exactly, with no newline translation, so the cases control
    // every line ending.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  std::string read(const std::string& file) const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

// Each case loads into a list holding old, so a passing case also shows that loading replaces the
// items. CR, LF and CR LF each end a line, an LF CR pair counts as two, a final ending adds no
// empty item, and text after a NUL is dropped.
TEST_F(StringListFile, LoadsLinesAsTheyAreWritten) {
  const struct {
    const char* name;
    std::string bytes;
    Items items;
  } cases[] = {
      {"every line ending", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a final ending adds no item", "a\r\n", {"a"}},
      {"empty lines are items", "\r\n\r\n", {"", ""}},
      {"CR LF then LF", "a\r\n\nb", {"a", "", "b"}},
      {"LF CR is two endings", "a\n\rb", {"a", "", "b"}},
      {"nothing is trimmed", " x \t\r\n  ", {" x \t", "  "}},
      {"a NUL ends the text", std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
      {"an empty file", "", {}},
      {"Windows-1250", "P\xF8" "ehled\r\nDal\x9A\xED", {"Přehled", "Další"}},
  };
  // The name has a non-ASCII letter, so loading must open such paths.
  const std::string file = path("Text-normál.dat");
  for (const auto& c : cases) {
    write(file, c.bytes);
    StringList list(Items{"old"});
    EXPECT_TRUE(list.loadFromFile(file)) << c.name;
    EXPECT_EQ(list.items(), c.items) << c.name;
  }
}

TEST_F(StringListFile, AFileThatCannotBeReadLeavesTheListAsItWas) {
  StringList list(Items{"kept"});
  // Neither a missing file nor a folder can be read; both give false and keep the items.
  EXPECT_FALSE(list.loadFromFile(path("missing.dat")));
  EXPECT_FALSE(list.loadFromFile(folder.string()));  // a folder
  EXPECT_EQ(list.items(), (Items{"kept"}));
}

// Each case first fills the file with other content, so the check shows that saving replaces it.
// Every item, empty and last ones included, gets CR LF, and a character with no Windows-1250 form
// is written as ?.
TEST_F(StringListFile, SavesEveryItemWithCrLfInWindows1250) {
  const struct {
    Items items;
    std::string bytes;
  } cases[] = {
      {{"Přehled", "", " x "}, "P\xF8" "ehled\r\n\r\n x \r\n"},
      {{""}, "\r\n"},
      {{}, ""},
      {{"日"}, "?\r\n"},
  };
  const std::string file = path("Celá cesta.dat");
  for (const auto& c : cases) {
    write(file, "previous content");
    StringList(c.items).saveToFile(file);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(read(file), c.bytes);
    StringList back;
    back.loadFromFile(file);
    // The ? written for 日 cannot load back as 日, so only that case's bytes are compared.
    if (c.items != Items{"日"}) {
      EXPECT_EQ(back.items(), c.items);
    }
  }
}

// Each case starts from d, c, b, e with b selected at index 2. The index follows b as items are
// inserted or removed before it. It becomes -1 when b is deleted, the list is cleared or replaced,
// or an index outside the items is chosen. A rewrite of b keeps it selected under its new text.
TEST(ItemList, TheSelectionStaysOnItsItem) {
  struct Case {
    const char* name;
    std::function<void(ItemList&)> act;
    int itemIndex;
    const char* selected;
  };
  // Sorting turns d, c, b, e into b, c, d, e, so b moves to 0. Rewriting b to zz moves it to 3,
  // and rewriting c to a puts a before b. In the past-it case, d becomes a and sorting gives a, b,
  // c, e; rewriting a to f then moves it to the end and b to 0. replace all loses the selection
  // even though its new text holds b.
  const Case cases[] = {
      {"add after", [](ItemList& l) { l.add("z"); }, 2, "b"},
      {"insert before", [](ItemList& l) { l.insert(0, "z"); }, 3, "b"},
      {"insert at it", [](ItemList& l) { l.insert(2, "z"); }, 3, "b"},
      {"delete before", [](ItemList& l) { l.remove(0); }, 1, "b"},
      {"delete after", [](ItemList& l) { l.remove(3); }, 2, "b"},
      {"delete it", [](ItemList& l) { l.remove(2); }, -1, ""},
      {"rewrite it", [](ItemList& l) { l.setItem(2, "x"); }, 2, "x"},
      {"sort", [](ItemList& l) { l.setSorted(true); }, 0, "b"},
      {"sorted rewrite moves it", [](ItemList& l) { l.setSorted(true), l.setItem(0, "zz"); }, 3, "zz"},
      {"sorted rewrite moves another before it", [](ItemList& l) { l.setSorted(true), l.setItem(1, "a"); }, 1,
       "b"},
      {"sorted rewrite moves another past it", [](ItemList& l) { l.setItem(0, "a"), l.setSorted(true), l.setItem(0, "f"); }, 0, "b"},
      {"sorted add before it", [](ItemList& l) { l.setSorted(true), l.add("a"); }, 1, "b"},
      {"clear", [](ItemList& l) { l.clear(); }, -1, ""},
      {"replace all", [](ItemList& l) { l.setText("x\r\ny\r\nb\r\nz"); }, -1, ""},
      {"select outside", [](ItemList& l) { l.setItemIndex(4); }, -1, ""},
  };
  for (const Case& c : cases) {
    ItemList list(Items{"d", "c", "b", "e"});
    list.setItemIndex(2);  // "b"
    c.act(list);
    EXPECT_EQ(list.itemIndex(), c.itemIndex) << c.name;
    EXPECT_EQ(list.selectedText(), c.selected) << c.name;
  }
}

}  // namespace
}  // namespace kvelbor::platform
