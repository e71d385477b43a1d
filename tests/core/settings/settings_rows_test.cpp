/*
 * Tests the settings dialog's row tables. For each column set, the titles, column-width and
 * status-width sub-pages are checked against the set's own amount columns and status line fields,
 * and the page sizes are pinned for several journals. A sample of control names and bounds is
 * checked, along with which item titles are reset and how status captions are built. Two helpers
 * reduce sub-pages either to one flat sequence of entries or to page lengths, so content and
 * layout are tested separately.
 */
#include "settings/settings_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "settings/program_settings.h"

namespace kvelbor {
namespace {

// Concatenates the sub-pages in order, so tests compare entries without regard to where page
// breaks fall.
std::vector<int> flatten(const SubPages& pages) {
  std::vector<int> all;
  for (const auto& page : pages) all.insert(all.end(), page.begin(), page.end());
  return all;
}

// Keeps only each page's length, so page breaks can be checked apart from the entries on them.
std::vector<std::size_t> sizes(const SubPages& pages) {
  std::vector<std::size_t> out;
  for (const auto& page : pages) out.push_back(page.size());
  return out;
}

// Every column set: the titles page shows exactly the set's amount columns,
// in column order, the widths page their width fields and the status page
// every status panel width the set's status line uses, each once.
TEST(SettingsRows, EveryColumnSetShowsItsOwnColumnsOnce) {
  for (const ColumnSetInfo& set : allColumnSets()) {
    SCOPED_TRACE(std::string(set.grid) + " items " + std::to_string(set.itemCount));
    std::vector<std::string> titleFields;
    // Title pages hold 1-based row numbers, hence number - 1 when indexing titleRowControls, while
    // width and status pages hold 0-based indices into their row tables.
    for (int number : flatten(titlePages(set.set)))
      titleFields.push_back(titleRowControls()[static_cast<std::size_t>(number - 1)].field);
    std::vector<std::string> widthFields;
    for (int i : flatten(columnWidthPages(set.set))) widthFields.push_back(columnWidthRows()[static_cast<std::size_t>(i)].field);
    std::vector<std::string> expectedTitles, expectedWidths;
    for (const AmountColumn& column : set.amountColumns) {
      expectedTitles.emplace_back(column.titleField);
      expectedWidths.emplace_back(column.widthField);
    }
    EXPECT_EQ(titleFields, expectedTitles);
    EXPECT_EQ(widthFields, expectedWidths);

    // Status fields are compared as sets, so order and repeats across the upper and lower status
    // lines are ignored, and empty names in those lines are skipped.
    std::set<std::string> statusFields;
    for (int i : flatten(statusWidthPages(set.set))) statusFields.insert(statusWidthRows()[static_cast<std::size_t>(i)].field);
    std::set<std::string> used;
    for (std::string_view f : set.upperWidthFields)
      if (!f.empty()) used.emplace(f);
    for (std::string_view f : set.lowerWidthFields)
      if (!f.empty()) used.emplace(f);
    EXPECT_EQ(statusFields, used);
  }
}

// The sub-pages as the pages lay them out: titles ten a page for the
// non-payer journals and nine for the payer ones, widths five, status
// widths five then the rest (a single page of six at item count 3) and
// seven then six for the payer journals.
TEST(SettingsRows, SubPagesFollowThePagesLayout) {
  struct Case {
    ColumnSet set;
    std::vector<std::size_t> titles, widths, status;
  };
  // Each lookup is dereferenced directly, so these combinations must exist. For example,
  // columnSetFor("1", 0, "5") expects widths {5, 2}, which is seven width fields split five to a
  // page.
  const Case cases[] = {
      {*columnSetFor("1", 0, "3"), {5}, {5}, {6}},
      {*columnSetFor("1", 0, "5"), {7}, {5, 2}, {5, 3}},
      {*columnSetFor("1", 0, "8"), {10}, {5, 5}, {5, 6}},
      {*columnSetFor("1", 1, "3"), {4}, {4}, {6}},
      {*columnSetFor("0", 0, "3"), {9, 3}, {5, 5, 2}, {7, 6}},
      {*columnSetFor("0", 1, "3"), {9, 2}, {5, 5, 1}, {7, 6}},
  };
  for (const Case& c : cases) {
    // The set is traced by its integer value so that a failure names the case.
    SCOPED_TRACE(static_cast<int>(c.set));
    EXPECT_EQ(sizes(titlePages(c.set)), c.titles);
    EXPECT_EQ(sizes(columnWidthPages(c.set)), c.widths);
    EXPECT_EQ(sizes(statusWidthPages(c.set)), c.status);
  }
}

// The dialog's control names and bounds for the main window's fields.
TEST(SettingsRows, ControlsNamesAndBounds) {
  struct Case {
    std::string field, spin, button;
    int minimum, maximum, defaultValue;
  };
  // Spin and button names don't always follow the field number, for example ns20 pairs with se19
  // and pn38 with sR51, so each pairing is checked explicitly.
  const Case cases[] = {
      {"ns1", "se1", "vychozis1", 30, 800, 53},        {"ns19", "spocet", "vychozispz", 10, 50, 30},
      {"ns11", "se11", "vychozis11", 0, 0, 103},       {"ns20", "se19", "vychozis19", 0, 800, 95},
      {"ns21", "se20", "vychozis20", 0, 0, 88},        {"ns42", "se41", "vychozis41", 0, 800, 103},
      {"pn1", "sr1", "vychozir1", 100, 330, 130},      {"pn12", "sr32", "vychozir32", 30, 800, 165},
      {"pn38", "sR51", "vychozir51", 62, 800, 165},    {"pn55", "sr41", "vychozir41", 100, 330, 115},
      {"pn58", "sr1p", "vychozir1p", 100, 330, 100},   {"pn67", "sr10p", "vychozir10p", 82, 800, 145},
      {"pn83", "sr26p", "vychozir26p", 100, 330, 160},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const WidthRowControls* row = findWidthRow(c.field);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->spin, c.spin);
    EXPECT_EQ(row->button, c.button);
    EXPECT_EQ(row->minimum, c.minimum);
    EXPECT_EQ(row->maximum, c.maximum);
    EXPECT_EQ(row->defaultValue, c.defaultValue);
  }
  // Pins the table sizes at 42 column width rows and 83 status width rows.
  EXPECT_EQ(columnWidthRows().size(), 42u);
  EXPECT_EQ(statusWidthRows().size(), 83u);

  struct TitleCase {
    int number;
    std::string field, edit, caption, button, title;
  };
  const TitleCase titles[] = {
      {1, "label7", "Edit1", "Label31", "vychozie1", "Příjmy"},
      {11, "labeln1", "Edit11", "Label43", "vychozie11", "Peněžní vklady"},
      {15, "labelp1", "Edit1po", "Label70", "vychozie1po", "Příjmy"},
      {16, "labelp2", "Edit2po", "Label72", "vychozie2po", "Výdaje"},
      {27, "labelp13", "Edit13pn", "Label83", "vychozie13pn", "Peněžní vklady"},
      {37, "labelp23", "Edit23pn", "Label93", "vychozie23pn", "Nákup finan. m."},
  };
  // The size assertion guards the number - 1 indexing below, and the sample covers both the first
  // and the last row, 1 and 37.
  ASSERT_EQ(titleRowControls().size(), 37u);
  for (const TitleCase& c : titles) {
    const TitleRowControls& row = titleRowControls()[static_cast<std::size_t>(c.number - 1)];
    EXPECT_EQ(row.field, c.field);
    EXPECT_EQ(row.edit, c.edit);
    EXPECT_EQ(row.caption, c.caption);
    EXPECT_EQ(row.button, c.button);
    EXPECT_EQ(row.defaultTitle, c.title);
  }
}

// The reset lists are not a plain run of numbers above the count: count 3 resets only 6, while
// count 4 resets 7 to 10. Each count is therefore pinned on its own.
TEST(SettingsRows, TitlesOfLeftOutItemsReset) {
  EXPECT_EQ(itemTitlesReset(3), (std::vector<int>{6}));
  EXPECT_EQ(itemTitlesReset(4), (std::vector<int>{7, 8, 9, 10}));
  EXPECT_EQ(itemTitlesReset(7), (std::vector<int>{10}));
  EXPECT_TRUE(itemTitlesReset(8).empty());
}

TEST(SettingsRows, StatusCaptionsNameTheColumnOrTheTotal) {
  std::vector<std::string> titles;
  // Placeholder titles made of "T" and the row number let the expected captions show which title
  // row a status field draws on.
  for (const TitleRowControls& row : titleRowControls()) titles.push_back("T" + std::to_string(row.number));
  const ColumnSet five = *columnSetFor("1", 0, "5");
  // In the five-item set, pn14 takes title 1 and pn20 title 7, while pn21 names the total instead
  // of a column.
  EXPECT_EQ(statusRowCaption(five, "pn14", titles), "Šířka - T1:");
  EXPECT_EQ(statusRowCaption(five, "pn20", titles), "Šířka - T7:");
  EXPECT_EQ(statusRowCaption(five, "pn21", titles), "Šířka - Celkem:");
  const ColumnSet nonTax = *columnSetFor("1", 1, "3");
  EXPECT_EQ(statusRowCaption(nonTax, "pn52", titles), "Šířka - T11:");
  // In the nonTax set the total is split into income and expense captions with fixed text, not
  // placeholder titles.
  EXPECT_EQ(statusRowCaption(nonTax, "pn56", titles), "Šířka - Celkem ( Příjmy ):");
  EXPECT_EQ(statusRowCaption(nonTax, "pn57", titles), "Šířka - Celkem ( Výdaje ):");
}

}  // namespace
}  // namespace kvelbor
