/*
 * Checks the tables that describe every column set and journal: which switches choose a set, and
 * the names of its grids, companion, header panels and width fields. It also covers each amount
 * column's side, role, title, total and warning fields, the sort codes, status-line layouts, band
 * panels and spin-field defaults. The tests read only those tables, through columnSetInfo,
 * journalInfo, allJournals, allColumnSets and the field lists, with no window. joined and
 * statusLayout turn a list into one string, so a single comparison checks the whole list and a
 * failure shows all of it.
 */
#include "journal/column_sets.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace kvelbor {
namespace {

using enum ColumnSet;

// Separates names by one space, and an empty range gives "". Because the separator depends on text
// being non-empty, an empty first name leaves no space before the second.
template <typename Range>
std::string joined(const Range& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : " ") + std::string(name);
  return text;
}

// ndph "1" is the non-payer and "0" the payer; any other value, "" and "2" included, chooses no
// set here.
TEST(ColumnSets, TheSwitchesChooseOneSetOrNone) {
  const struct {
    const char* ndph;
    int dan;
    const char* pocetp;
    std::optional<ColumnSet> set;
  } cases[] = {
      {"1", 0, "3", NonPayerTaxBase3}, {"1", 0, "4", NonPayerTaxBase4}, {"1", 0, "5", NonPayerTaxBase5},
      {"1", 0, "6", NonPayerTaxBase6}, {"1", 0, "7", NonPayerTaxBase7}, {"1", 0, "8", NonPayerTaxBase8},
      // The item count matters only for the non-payer tax-base journal.
      {"1", 1, "0", NonPayerNonTax},   {"0", 0, "", PayerTaxBase},      {"0", 1, "9", PayerNonTax},
      {"1", 0, "2", std::nullopt},     {"1", 0, "9", std::nullopt},     {"1", 0, "", std::nullopt},
      {"1", 0, " 3", std::nullopt},    {"1", 0, "33", std::nullopt},    {"1", -1, "3", std::nullopt},
      {"0", 2, "3", std::nullopt},     {"0", -1, "3", std::nullopt},    {"2", 0, "3", std::nullopt},
      {"", 1, "3", std::nullopt},
  };
  // With dan 0 the non-payer needs pocetp from "3" to "8": "2", "9", "", " 3" and "33" choose
  // nothing. A dan other than 0 or 1 chooses nothing for either kind.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ndph) + "/" + std::to_string(c.dan) + "/" + c.pocetp);
    EXPECT_EQ(columnSetFor(c.ndph, c.dan, c.pocetp), c.set);
    // A chosen set's own table entry must name that set, and journalFor, working from ndph and dan
    // alone, must give the journal that entry belongs to.
    if (c.set) {
      EXPECT_EQ(columnSetInfo(*c.set).set, *c.set);
      EXPECT_EQ(journalFor(c.ndph, c.dan), columnSetInfo(*c.set).journal);
    }
  }
}

TEST(ColumnSets, EachSetHasItsGridColumnsPanelsAndWidths) {
  const struct {
    ColumnSet set;
    const char* grid;
    const char* companion;
    int columns;
    const char* zeroFill;
    const char* amountPanels;  // header panels over columns 4 onwards
    const char* amountWidths;  // width spin edits of columns 4 onwards
  } cases[] = {
      {NonPayerTaxBase3, "prehled", "prehled2", 9, "nn1", "Panel5 Panel6 Panel7 Panel8 Panel9", "ns5 ns6 ns7 ns8 ns9"},
      {NonPayerTaxBase4, "prehled", "prehled2", 10, "nn2", "Panel5 Panel6 Panel7 Panel8 Panel9 Panel12",
       "ns5 ns6 ns7 ns8 ns9 ns10"},
      {NonPayerTaxBase5, "prehled", "prehled2", 11, "nn3", "Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13",
       "ns5 ns6 ns7 ns8 ns9 ns10 ns11"},
      {NonPayerTaxBase6, "prehled", "prehled2", 12, "nn4",
       "Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13 Panel14", "ns5 ns6 ns7 ns8 ns9 ns10 ns11 ns12"},
      {NonPayerTaxBase7, "prehled", "prehled2", 13, "nn5",
       "Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13 Panel14 Panel15",
       "ns5 ns6 ns7 ns8 ns9 ns10 ns11 ns12 ns13"},
      {NonPayerTaxBase8, "prehled", "prehled2", 14, "nn6",
       "Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13 Panel14 Panel15 Panel16",
       "ns5 ns6 ns7 ns8 ns9 ns10 ns11 ns12 ns13 ns14"},
      {NonPayerNonTax, "prehlednd", "", 8, "nnnzd", "Paneln1 paneln2 paneln3 paneln4", "ns15 ns16 ns17 ns18"},
      {PayerTaxBase, "prehledpl", "prehled3", 16, "npl",
       "Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13 Panel14 Panel15 Panel16 Panel28 Panel29",
       "ns20 ns21 ns22 ns23 ns24 ns25 ns26 ns27 ns28 ns29 ns30 ns31"},
      {PayerNonTax, "prehledpln", "", 15, "npln",
       "Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13 Panel14 Panel15 Panel16 Panel28",
       "ns32 ns33 ns34 ns35 ns36 ns37 ns38 ns39 ns40 ns41 ns42"},
  };
  for (const auto& c : cases) {
    const ColumnSetInfo& info = columnSetInfo(c.set);
    SCOPED_TRACE(c.zeroFill);
    EXPECT_EQ(info.grid, c.grid);
    // All six NonPayerTaxBase sets use prehled, which is also their journal's grid.
    EXPECT_EQ(info.grid, journalInfo(info.journal).grid);
    // The non-tax sets have "" for the companion.
    EXPECT_EQ(info.companionGrid, c.companion);
    EXPECT_EQ(info.columnCount, c.columns);
    EXPECT_EQ(info.zeroFillButton, c.zeroFill);
    // Every set shares panel1..Panel4 over columns 0..3 and ns1..ns4 under them, so the rows above
    // list only the amount columns' names.
    EXPECT_EQ(joined(info.headerPanels), std::string("panel1 Panel2 Panel3 Panel4 ") + c.amountPanels);
    EXPECT_EQ(joined(info.widthFields), std::string("ns1 ns2 ns3 ns4 ") + c.amountWidths);
    // The amount columns run from 4 to the last column without a gap.
    ASSERT_EQ(static_cast<int>(info.amountColumns.size()), c.columns - 4);
    for (std::size_t i = 0; i < info.amountColumns.size(); ++i)
      EXPECT_EQ(info.amountColumns[i].column, static_cast<int>(i) + 4);
  }
}

// Sides and roles of every journal's columns 4 onwards: I/E income or expense,
// upper case for the main columns.
TEST(ColumnSets, IncomeAndExpenseSidesOfEveryJournal) {
  const struct {
    ColumnSet widest;
    const char* sides;
  } cases[] = {
      {NonPayerTaxBase8, "IEeeeeeeee"},
      {NonPayerNonTax, "iiee"},
      {PayerTaxBase, "IEiiieeeeeee"},
      {PayerNonTax, "iiiieeeeeee"},
  };
  // Each journal is checked through its widest set; PayerTaxBase has 16 columns and so gives 12
  // letters.
  for (const auto& c : cases) {
    std::string sides;
    for (const AmountColumn& column : columnSetInfo(c.widest).amountColumns) {
      const char side = column.side == Side::Income ? 'i' : 'e';
      // Shifting a lower-case letter by 'A' − 'a' gives its capital, so a main income column shows
      // 'I' and a main expense column 'E'.
      sides += column.role == ColumnRole::Main ? static_cast<char>(side - 'a' + 'A') : side;
    }
    EXPECT_EQ(sides, c.sides);
  }
}

TEST(ColumnSets, TitlesTotalsAndWarningsOfTheAmountColumns) {
  // column, title field, default title, total field, warning field
  const struct {
    ColumnSet set;
    int column;
    const char* title;
    const char* defaultTitle;
    const char* total;
    const char* warning;
  } cases[] = {
      {NonPayerTaxBase3, 4, "label7", "Příjmy", "Penize1", "labelupozorneni"},
      {NonPayerTaxBase3, 5, "label8", "Výdaje", "penize2", "labelupozorneni2"},
      {NonPayerTaxBase3, 8, "label12", "Provozní režie", "penize5", "labelupozorneni5"},
      {NonPayerTaxBase4, 9, "label16", "Položka 1", "penizep1", "labelupozorneni6"},
      {NonPayerTaxBase8, 13, "label20", "Položka 5", "penizep5", "labelupozorneni10"},
      {NonPayerNonTax, 4, "labeln1", "Peněžní vklady", "penizen1", "labelupozornenin1"},
      {NonPayerNonTax, 7, "labeln4", "Ostatní", "penizen4", "labelupozornenin4"},
      {PayerTaxBase, 4, "labelp1", "Příjmy", "penize1p", "labelupozornenip1"},
      {PayerTaxBase, 9, "labelp6", "Materiál", "penizep1p", "labelupozornenip6"},
      {PayerTaxBase, 15, "labelp12", "Provozní režie", "penizep7p", "labelupozornenip12"},
      // The payer non-tax totals do not follow column order.
      {PayerNonTax, 4, "labelp13", "Peněžní vklady", "penizeppn1", "labelupozornenipn1"},
      {PayerNonTax, 5, "labelp14", "Úvěry, půjčky", "penizeppn3", "labelupozornenipn2"},
      {PayerNonTax, 7, "labelp16", "Peněžní dary", "penizeppn5", "labelupozornenipn4"},
      {PayerNonTax, 8, "labelp17", "Osobní spotřeba", "penizeppn2", "labelupozornenipn5"},
      {PayerNonTax, 9, "labelp18", "Daň z příjmu", "penizeppn6", "labelupozornenipn6"},
      {PayerNonTax, 14, "labelp23", "Nákup finan. m.", "penizeppn11", "labelupozornenipn11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const AmountColumn* column = findAmountColumn(columnSetInfo(c.set), c.column);
    // ASSERT ends this test before a null pointer would be dereferenced.
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->titleField, c.title);
    EXPECT_EQ(column->defaultTitle, c.defaultTitle);
    EXPECT_EQ(column->totalField, c.total);
    EXPECT_EQ(column->warningField, c.warning);
  }
  // NonPayerTaxBase3's last amount column is 8 and PayerNonTax's is 14, so one column past each
  // gives nullptr.
  EXPECT_EQ(findAmountColumn(columnSetInfo(NonPayerTaxBase3), 9), nullptr);
  EXPECT_EQ(findAmountColumn(columnSetInfo(PayerNonTax), 15), nullptr);
}

// Each journal's widest set holds all its amount columns: 10 + 4 + 12 + 11 = 37. Every one of them
// must bring its own title, total and warning field.
TEST(ColumnSets, ThirtySevenDistinctFieldsAndTheSpelledOutWarnings) {
  std::set<std::string_view> titles, totals, warnings;
  std::set<std::string> spelledOut;
  for (const JournalInfo& journal : allJournals()) {
    for (const AmountColumn& column : columnSetInfo(journal.widestSet).amountColumns) {
      titles.insert(column.titleField);
      totals.insert(column.totalField);
      warnings.insert(column.warningField);
      // A default warning is normally the fixed prefix followed by the default title. Those built
      // otherwise are collected with their grid and column, so exactly these three are pinned.
      if (column.defaultWarning != "Není vyplněno pole - " + std::string(column.defaultTitle))
        spelledOut.insert(std::string(journal.grid) + " " + std::to_string(column.column) + ": " +
                          std::string(column.defaultWarning));
    }
  }
  EXPECT_EQ(titles.size(), 37u);
  EXPECT_EQ(totals.size(), 37u);
  EXPECT_EQ(warnings.size(), 37u);
  EXPECT_EQ(spelledOut, (std::set<std::string>{
                            "prehled 7: Není vyplněno pole - Sociální + zdravotní pojištění",
                            "prehledpl 14: Není vyplněno pole - S. + Z. pojištění podnikatele",
                            "prehledpln 14: Není vyplněno pole - Nákup finančního majetku",
                        }));
}

TEST(ColumnSets, SortCodesBelongToTheirHeaderPanels) {
  const std::map<std::string_view, int> codeOfPanel = {
      {"Panel5", 3},   {"Panel6", 4},   {"Panel7", 5},   {"Panel8", 6},   {"Panel9", 7},
      {"Panel12", 8},  {"Panel13", 9},  {"Panel14", 10}, {"Panel15", 11}, {"Panel16", 12},
      {"Paneln1", 13}, {"paneln2", 14}, {"paneln3", 15}, {"paneln4", 16}, {"Panel28", 17},
      {"Panel29", 18},
  };
  // at throws std::out_of_range for a header panel missing from the map, and that fails the test.
  for (const ColumnSetInfo& set : allColumnSets())
    for (const AmountColumn& column : set.amountColumns)
      EXPECT_EQ(codeOfPanel.at(column.headerPanel), column.sortCode) << column.headerPanel;
  // The list is not in sort-code order: Panel28 and Panel29, codes 17 and 18, come before
  // Paneln1..paneln4, codes 13 to 16.
  EXPECT_EQ(joined(amountHeaderPanels()),
            "Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13 Panel14 Panel15 Panel16 Panel28 Panel29 "
            "Paneln1 paneln2 paneln3 paneln4");
}

TEST(ColumnSets, JournalsWithTheirCompanionsAndSortState) {
  const struct {
    Journal journal;
    const char* grid;
    const char* companion;  // grid, button and the six totals
    const char* refresh;
    const char* sortCode;
    const char* direction;
    const char* cm;
    const char* sortPanels;
  } cases[] = {
      {Journal::NonPayerTaxBase, "prehled", "prehled2 ph2 p1 v1 p2 v2 zustatek1 zustatek2", "i1", "serazenopodle",
       "dr3", "2", "Panel2 Panel3 Panel4 Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13 Panel14 Panel15 Panel16"},
      {Journal::NonPayerNonTax, "prehlednd", "", "I2", "serazenopodlenzd", "dr4", "3",
       "Panel2 Panel3 Panel4 Paneln1 paneln2 paneln3 paneln4"},
      {Journal::PayerTaxBase, "prehledpl", "prehled3 ph1 p1pp v1pp p2pp v2pp zustatek3 zustatek4", "i3",
       "serazenopodlepl", "dr1", "0",
       "Panel2 Panel3 Panel4 Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13 Panel14 Panel15 Panel16 Panel28 "
       "Panel29"},
      {Journal::PayerNonTax, "prehledpln", "", "i4", "serazenopodlepln", "dr2", "1",
       "Panel2 Panel3 Panel4 Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13 Panel14 Panel15 Panel16 Panel28"},
  };
  // cases follow allJournals order, so the two counts must match before indexing.
  ASSERT_EQ(allJournals().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const JournalInfo& j = journalInfo(c.journal);
    SCOPED_TRACE(c.grid);
    EXPECT_EQ(allJournals()[i].grid, c.grid);  // the order journals are renumbered in
    EXPECT_EQ(j.grid, c.grid);
    std::string companion;
    // Journals without a companion compare as "".
    if (j.companion) {
      const CompanionInfo& k = *j.companion;
      // The eight names go in the same order as the companion strings of cases.
      companion = joined(std::initializer_list<std::string_view>{
          k.grid, k.recomputeButton, k.cashIncomeTotal, k.cashExpenseTotal, k.bankIncomeTotal, k.bankExpenseTotal,
          k.cashBalance, k.bankBalance});
    }
    EXPECT_EQ(companion, c.companion);
    EXPECT_EQ(j.infoRefreshButton, c.refresh);
    EXPECT_EQ(j.sortCodeField, c.sortCode);
    EXPECT_EQ(j.dateDirectionField, c.direction);
    EXPECT_EQ(j.dateSortNumber, c.cm);
    EXPECT_EQ(joined(j.sortPanels), c.sortPanels);
  }
}

// Which panel of `stav` (U) and `stav2` (L) shows which column or balance.
std::string statusLayout(const ColumnSetInfo& info) {
  std::string text;
  for (const StatusLinePanel& p : info.statusPanels) {
    text += (text.empty() ? "" : " ") + std::string(p.bar == StatusLineBar::Upper ? "U" : "L") +
            std::to_string(p.panel) + "=";
    // Each panel is written as its bar letter and panel index, followed by a column number or by
    // net, in or out.
    switch (p.content) {
      case StatusContent::Column: text += std::to_string(p.column); break;
      case StatusContent::Net: text += "net"; break;
      case StatusContent::IncomeSum: text += "in"; break;
      case StatusContent::ExpenseSum: text += "out"; break;
    }
  }
  return text;
}

// The non-payer tax-base sets keep columns 4..8 on the upper bar and move column 9 onwards to the
// lower one, while the payer sets fit seven columns on the upper bar. The tax-base sets end with
// net, the non-tax sets with in and out.
TEST(ColumnSets, StatusLineLayoutOfEverySet) {
  const struct {
    ColumnSet set;
    int bars;
    const char* layout;
  } cases[] = {
      {NonPayerTaxBase3, 1, "U0=4 U1=5 U2=6 U3=7 U4=8 U5=net"},
      {NonPayerTaxBase4, 2, "U0=4 U1=5 U2=6 U3=7 U4=8 L0=9 L1=net"},
      {NonPayerTaxBase5, 2, "U0=4 U1=5 U2=6 U3=7 U4=8 L0=9 L1=10 L2=net"},
      {NonPayerTaxBase6, 2, "U0=4 U1=5 U2=6 U3=7 U4=8 L0=9 L1=10 L2=11 L3=net"},
      {NonPayerTaxBase7, 2, "U0=4 U1=5 U2=6 U3=7 U4=8 L0=9 L1=10 L2=11 L3=12 L4=net"},
      {NonPayerTaxBase8, 2, "U0=4 U1=5 U2=6 U3=7 U4=8 L0=9 L1=10 L2=11 L3=12 L4=13 L5=net"},
      {NonPayerNonTax, 1, "U0=4 U1=5 U2=6 U3=7 U4=in U5=out"},
      {PayerTaxBase, 2, "U0=4 U1=5 U2=6 U3=7 U4=8 U5=9 U6=10 L0=11 L1=12 L2=13 L3=14 L4=15 L5=net"},
      {PayerNonTax, 2, "U0=4 U1=5 U2=6 U3=7 U4=8 U5=9 U6=10 L0=11 L1=12 L2=13 L3=14 L4=in L5=out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    EXPECT_EQ(columnSetInfo(c.set).statusBarCount, c.bars);
    EXPECT_EQ(statusLayout(columnSetInfo(c.set)), c.layout);
  }
}

// Each band is written as its name, caption, first..last column and the two extras. PayerTaxBase
// is the only set with a third band, panelhl4, matching showsIncomeBand.
TEST(ColumnSets, BandPanelsOfEverySet) {
  const struct {
    ColumnSet set;
    const char* bands;  // name caption first..last +left +width
  } cases[] = {
      {NonPayerTaxBase3, "panelhl2 - Peněžní prostředky - 4..5 +6 +3; panelhl3 - Výdaje - 6..8 +10 +4"},
      {NonPayerTaxBase6, "panelhl2 - Peněžní prostředky - 4..5 +6 +3; panelhl3 - Výdaje - 6..11 +10 +7"},
      {NonPayerTaxBase8, "panelhl2 - Peněžní prostředky - 4..5 +6 +3; panelhl3 - Výdaje - 6..13 +10 +9"},
      {NonPayerNonTax, "panelhl2 - Příjmy - 4..5 +6 +3; panelhl3 - Výdaje - 6..7 +10 +3"},
      {PayerTaxBase,
       "panelhl2 - Peněžní prostředky - 4..5 +6 +3; panelhl4 - Příjmy - 6..8 +10 +1; "
       "panelhl3 - Výdaje - 9..15 +12 +8"},
      {PayerNonTax, "panelhl2 - Peněžní prostředky - 4..7 +6 +4; panelhl3 - Výdaje - 8..14 +11 +9"},
  };
  for (const auto& c : cases) {
    std::string bands;
    for (const BandPanel& b : columnSetInfo(c.set).bandPanels)
      bands += (bands.empty() ? "" : "; ") + std::string(b.name) + " " + std::string(b.caption) + " " +
               std::to_string(b.firstColumn) + ".." + std::to_string(b.lastColumn) + " +" +
               std::to_string(b.leftExtra) + " +" + std::to_string(b.widthExtra);
    EXPECT_EQ(bands, c.bands);
    EXPECT_EQ(columnSetInfo(c.set).showsIncomeBand, c.set == PayerTaxBase);
    // headerAreaExtra is 30 for NonPayerNonTax and 35 for every other set listed.
    EXPECT_EQ(columnSetInfo(c.set).headerAreaExtra, c.set == NonPayerNonTax ? 30 : 35);
  }
}

TEST(ColumnSets, WidthSpinEditsWithTheirDefaultsAndRanges) {
  std::map<std::string_view, SpinField> ns, pn;
  for (const SpinField& f : columnWidthFields()) ns.emplace(f.name, f);
  for (const SpinField& f : statusWidthFields()) pn.emplace(f.name, f);
  EXPECT_EQ(ns.size(), 41u);  // ns1..ns42 without ns19, the text length
  EXPECT_FALSE(ns.contains("ns19"));
  EXPECT_EQ(pn.size(), 83u);

  // The column widths (ns) run to 800, and the amount widths sampled from ns5 on share the minimum
  // 62. The status widths (pn) run from 100 to 330, and some defaults sit on a bound, as pn13 at
  // 330 and pn58 at 100.
  const struct {
    const char* name;
    int value, minimum, maximum;
  } cases[] = {
      {"ns1", 53, 30, 800},   {"ns2", 98, 62, 800},   {"ns3", 117, 82, 800},  {"ns4", 311, 32, 800},
      {"ns5", 95, 62, 800},   {"ns6", 88, 62, 800},   {"ns7", 87, 62, 800},   {"ns8", 103, 62, 800},
      {"ns9", 93, 62, 800},   {"ns10", 103, 62, 800}, {"ns14", 103, 62, 800}, {"ns15", 103, 62, 800},
      {"ns18", 103, 62, 800}, {"ns20", 95, 62, 800},  {"ns24", 93, 62, 800},  {"ns25", 103, 62, 800},
      {"ns31", 103, 62, 800}, {"ns32", 95, 62, 800},  {"ns34", 87, 62, 800},  {"ns35", 103, 62, 800},
      {"ns42", 103, 62, 800}, {"pn1", 130, 100, 330}, {"pn3", 150, 100, 330}, {"pn4", 165, 100, 330},
      {"pn13", 330, 100, 330}, {"pn21", 330, 100, 330}, {"pn30", 330, 100, 330}, {"pn40", 165, 100, 330},
      {"pn41", 141, 100, 330}, {"pn46", 141, 100, 330}, {"pn51", 150, 100, 330}, {"pn53", 115, 100, 330},
      {"pn57", 156, 100, 330}, {"pn58", 100, 100, 330}, {"pn64", 105, 100, 330}, {"pn70", 113, 100, 330},
      {"pn73", 100, 100, 330}, {"pn77", 135, 100, 330}, {"pn78", 100, 100, 330}, {"pn83", 160, 100, 330},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The second letter tells the names apart: "ns…" come from columnWidthFields and "pn…" from
    // statusWidthFields.
    const auto& fields = c.name[1] == 's' ? ns : pn;
    ASSERT_TRUE(fields.contains(c.name));
    const SpinField& f = fields.at(c.name);
    EXPECT_EQ(f.value, c.value);
    EXPECT_EQ(f.minimum, c.minimum);
    EXPECT_EQ(f.maximum, c.maximum);
  }
  // Every width the sets use exists.
  for (const ColumnSetInfo& set : allColumnSets()) {
    // Every width field a set names must exist, so no set may refer to ns19.
    for (std::string_view field : set.widthFields) EXPECT_TRUE(ns.contains(field)) << field;
    // An empty entry in the upper or lower status width lists is allowed; any other name must be
    // among statusWidthFields.
    for (std::string_view field : set.upperWidthFields) EXPECT_TRUE(field.empty() || pn.contains(field)) << field;
    for (std::string_view field : set.lowerWidthFields) EXPECT_TRUE(field.empty() || pn.contains(field)) << field;
  }
}

TEST(ColumnSets, FieldReaderReadsAMapAndGivesEmptyForAnUnknownName) {
  const FieldTexts texts = {{"Penize1", "12,5"}};
  // An unknown name reads as "", the same text a field holding nothing would give.
  const FieldReader read = fieldReader(texts);
  EXPECT_EQ(read("Penize1"), "12,5");
  EXPECT_EQ(read("penize2"), "");
}

}  // namespace
}  // namespace kvelbor
