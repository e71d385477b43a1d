#include "reports/journal_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kvelbor {
namespace {

using namespace platform;
using Numbers = std::vector<std::string>;

// A journal of one column beside the number column; the last row is the
// spare row, which holds a matching text that must never be found.
std::unique_ptr<StringGrid> journalOf(const std::vector<std::string>& cells) {
  auto made = std::make_unique<StringGrid>();
  StringGrid& grid = *made;
  grid.setColCount(5);
  grid.setRowCount(static_cast<int>(cells.size()) + 1);
  for (std::size_t row = 0; row <= cells.size(); ++row) {
    grid.setCell(0, static_cast<int>(row), std::to_string(row + 1));
    grid.setCell(4, static_cast<int>(row), row < cells.size() ? cells[row] : cells.front());
  }
  return made;
}

TEST(JournalSearch, ComparesWholeCellsIgnoringCzechLetterCase) {
  const struct {
    const char* sought;
    std::vector<std::string> cells;
    Numbers found;
  } cases[] = {
      // Czech capitals, accents included; no substring or prefix matches.
      {"nájem", {"NÁJEM", "Nájem za leden", "nájem", "najem"}, {"1", "3"}},
      {"ŘEŠENÍ ŽŮŽO", {"řešení žůžo", "Řešení Žůžo", "řešeni žůžo"}, {"1", "2"}},
      {"ďťň", {"ĎŤŇ", "dtn"}, {"1"}},
      // Amounts are texts: "150" is neither "150,00" nor "150,5".
      {"150", {"150", "150,00", "150,5", " 150", "150"}, {"1", "5"}},
      {"0", {"0", "", "0,0", "0"}, {"1", "4"}},
      // The empty value finds empty cells only.
      {"", {"x", "", "0"}, {"2"}},
      {"Ab-1", {"ab-1", "AB-1 ", "aB-1"}, {"1", "3"}},
      {"xyz", {"abc"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sought);
    EXPECT_EQ(findRecords(*journalOf(c.cells), 4, c.sought), c.found);
  }
}

TEST(JournalSearch, ListsEachRecordNumberOnceInRowOrder) {
  const std::unique_ptr<StringGrid> journal = journalOf({"a", "b", "a", "a"});
  StringGrid& grid = *journal;
  // A number that occurs twice (a journal before renumbering) is listed once.
  grid.setCell(0, 2, "1");
  EXPECT_EQ(findRecords(grid, 4, "A"), (Numbers{"1", "4"}));
  // Without records only the spare row exists, and it is never searched.
  StringGrid empty;
  empty.setColCount(5);
  empty.setRowCount(1);
  empty.setCell(4, 0, "a");
  EXPECT_EQ(findRecords(empty, 4, "a"), Numbers{});
}

TEST(JournalSearch, AListedNumberNamesTheRowOfItsRecord) {
  const std::unique_ptr<StringGrid> journal = journalOf({"a", "b", "c"});
  const StringGrid& grid = *journal;
  const struct {
    const char* text;
    int row;
  } cases[] = {{"1", 0}, {"3", 2}, {"4", -1}, {"0", -1}, {"-2", -1}, {"", -1}, {"x", -1}, {"2,5", -1}};
  for (const auto& c : cases) EXPECT_EQ(recordRowOf(grid, c.text), c.row) << c.text;
}

TEST(JournalSearch, PromptsNameTheColumn) {
  EXPECT_EQ(searchPrompt(0, "Číslo"), "Vyberte číslo a stiskněte \"Hledat\"");
  EXPECT_EQ(searchPrompt(1, "Datum"), "Vyberte datum a stiskněte \"Hledat\"");
  EXPECT_EQ(searchPrompt(2, "Číslo dokladu"), "Zadejte Číslo dokaladu a stiskněte \"Hledat\"");
  EXPECT_EQ(searchPrompt(3, "Text"), "Zadejte Text a stiskněte \"Hledat\"");
  EXPECT_EQ(searchPrompt(6, "Materiál"), "Zadejte Materiál a stiskněte \"Hledat\"");
  EXPECT_EQ(searchPrompt(15, "Nájem"), "Zadejte Nájem a stiskněte \"Hledat\"");
}

}  // namespace
}  // namespace kvelbor
