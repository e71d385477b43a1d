#include "journal/record_listings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kvelbor {
namespace {

using namespace platform;
using Figures = CashBankFigures;

// Companion rows: cash income, cash expense, (unused), bank income, bank
// expense, cash balance, bank balance.
using CompanionRow = std::vector<std::string>;

struct Listed {
  StringGrid journal;
  StringGrid companion;
};

// A journal of the given companion rows (numbered 1.., dated the 1st of
// month 1..), its spare row, and a companion grid that may hold more rows.
std::unique_ptr<Listed> listed(const std::vector<CompanionRow>& rows, int surplusRows = 0) {
  auto made = std::make_unique<Listed>();
  Listed& l = *made;
  const int records = static_cast<int>(rows.size());
  l.journal.setColCount(9);
  l.journal.setRowCount(records + 1);
  l.companion.setColCount(kCompanionColumnCount);
  l.companion.setRowCount(records + 1 + surplusRows);
  for (int r = 0; r <= records + surplusRows; ++r) {
    if (r <= records) l.journal.setCell(0, r, std::to_string(r + 1));
    if (r < records) {
      l.journal.setCell(1, r, "01." + std::string(r < 9 ? "0" : "") + std::to_string(r + 1) + ".2005");
      l.companion.setRowTexts(r, rows[static_cast<std::size_t>(r)]);
    } else {
      l.companion.setRowTexts(r, {"99", "0", "", "99", "0", "99", "99"});
    }
  }
  return made;
}

const std::vector<CompanionRow> kRows = {
    {"1500", "0", "", "0", "0", "1500", "0"},      // cash income
    {"0", "0", "", "0", "300", "1500", "-300"},    // bank expense
    {"200", "0", "", "100", "0", "1700", "-200"},  // income split between cash and bank
    {"0", "50", "", "0", "25", "1650", "-225"},    // expense split between cash and bank
    {"0", "0", "", "0", "0", "1650", "-225"},      // no amount at all
    {"40", "40", "", "0", "0", "1650", "-225"},    // cash in and out: its balance stays a figure
    {"0,00", "0", "", "0", "0,0", "1650", "-225"},  // zero in another form is shown as it stands
};
const Figures kTotals = {"1740", "90", "1650", "100", "325", "-225"};

TEST(RecordListings, OneRecordShowsItsOwnMovementsAndBothBalances) {
  const std::unique_ptr<Listed> made = listed(kRows);
  const Listed& l = *made;
  const struct {
    int row;
    Figures values;
  } cases[] = {
      {0, {"1500", "/", "1650", "/", "/", "-225"}},  {1, {"/", "/", "1650", "/", "300", "-225"}},
      {2, {"200", "/", "1650", "100", "/", "-225"}}, {3, {"/", "50", "1650", "/", "25", "-225"}},
      {4, {"/", "/", "1650", "/", "/", "-225"}},     {5, {"40", "40", "1650", "/", "/", "-225"}},
      {6, {"0,00", "/", "1650", "/", "0,0", "-225"}},
  };
  for (const auto& c : cases) {
    const RecordListing listing = recordListing(l.journal, l.companion, c.row, kTotals);
    EXPECT_EQ(listing.values, c.values) << c.row;
    const std::string number = std::to_string(c.row + 1);
    EXPECT_EQ(listing.heading, "Záznam číslo: " + number);
    EXPECT_EQ(listing.caption, "Výpis záznamu číslo: " + number);
    EXPECT_EQ(listing.dateLine, "[ Datum: " + std::string(l.journal.cell(1, c.row)) + " ]");
  }
}

TEST(RecordListings, AllRecordsShowsNoneWhereARecordHasNoMovement) {
  const std::unique_ptr<Listed> made = listed(kRows, 3);
  const Listed& l = *made;
  const AllRecordsLines listing = allRecordsLines(l.journal, l.companion, kTotals);
  const std::vector<Figures> expected = {
      {"1500", "/", "1500", "/", "/", "/"},     {"/", "/", "/", "/", "300", "-300"},
      {"200", "/", "1700", "100", "/", "-200"}, {"/", "50", "1650", "/", "25", "-225"},
      {"/", "/", "/", "/", "/", "/"},           {"40", "40", "1650", "/", "/", "/"},
      {"0,00", "/", "1650", "/", "0,0", "-225"},
  };
  // The companion rows beyond the records are no records.
  ASSERT_EQ(static_cast<std::size_t>(listing.records), expected.size());
  for (std::size_t r = 0; r < expected.size(); ++r) {
    const ListingRow line = listing.line(static_cast<int>(r));
    EXPECT_EQ(line.figures, expected[r]) << r;
    EXPECT_EQ(line.number, std::to_string(r + 1));
    EXPECT_EQ(line.date, l.journal.cell(1, static_cast<int>(r)));
  }
  EXPECT_EQ(listing.totals, kTotals);
}

TEST(RecordListings, ReadsTheSourceOfTheVatPayerKind) {
  const FieldTexts fields = {
      {"p1", "1"},        {"v1", "2"},         {"zustatek1", "3"},  {"p2", "4"},          {"v2", "5"},
      {"zustatek2", "6"}, {"p1pp", "7"},       {"v1pp", "8"},       {"zustatek3", "9"},   {"p2pp", "10"},
      {"v2pp", "11"},     {"zustatek4", "12"}, {"Panel5", "Tržby"}, {"Panel6", "Platby"},
  };
  const FieldReader field = fieldReader(fields);
  EXPECT_EQ(listingJournal("1"), Journal::NonPayerTaxBase);
  EXPECT_EQ(listingJournal("0"), Journal::PayerTaxBase);
  EXPECT_EQ(cashBankTotals(Journal::NonPayerTaxBase, field), (Figures{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(cashBankTotals(Journal::PayerTaxBase, field), (Figures{"7", "8", "9", "10", "11", "12"}));
  const ListingTitles titles = listingTitles(Journal::PayerTaxBase, field);
  EXPECT_EQ(titles.income, "Tržby");
  EXPECT_EQ(titles.expense, "Platby");
}

}  // namespace
}  // namespace kvelbor
