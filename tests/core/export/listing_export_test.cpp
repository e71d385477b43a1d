#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export_fixture.h"
#include "journal/record_listings.h"
#include "platform/text/decimal.h"
#include "platform/ui/color_button.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::ReadFont;
using kvelbor::testing::Record;
using kvelbor::testing::Texts;

const std::string kCashHeading = std::string(35, ' ') + "- v hotovosti -" + std::string(37, ' ');
const std::string kBankHeading = std::string(28, ' ') + "- u peněžního ústavu -" + std::string(28, ' ');
const std::string kCashTotalsHeading = std::string(29, ' ') + "- celkem v hotovosti -" + std::string(29, ' ');
const std::string kBankTotalsHeading =
    std::string(21, ' ') + "- celkem u peněžního ústavu -" + std::string(21, ' ');

// A record's cash income, cash expense, bank income and bank expense.
using Movements = std::array<std::string, 4>;

class ListingExport : public kvelbor::testing::ExportTest {
 protected:
  // The tax-base journal of the payer kind with one record per movement
  // line (dated 0r.01.2004), its running balances left stale; the
  // companion grid may hold `surplus` rows more than the journal.
  void showListing(ColumnSet set, const std::vector<Movements>& movements, int surplus = 0) {
    std::vector<Record> records;
    for (std::size_t r = 0; r < movements.size(); ++r)
      records.push_back({"0" + std::to_string(r + 1) + ".01.2004", "D" + std::to_string(r + 1), "záznam", {}});
    showRecords(set, records);
    auto& companion = namedComponent<StringGrid>(*form, journalInfo(columnSetInfo(set).journal).companion->grid);
    const int rows = static_cast<int>(movements.size()) + 1 + surplus;
    companion.setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
      companion.clearRow(r);
      const int records = static_cast<int>(movements.size());
      const Movements m = r < records    ? movements[static_cast<std::size_t>(r)]
                          : r == records ? Movements{}  // the spare row
                                         : Movements{"9", "0", "9", "0"};
      companion.setRowTexts(r, {m[0], m[1], "", m[2], m[3], "77", "77"});
    }
  }
  // Exports as the choice window's second button and the listing window do.
  void exportListing() { form->MEV->click(); }
};

TEST_F(ListingExport, WorkedExampleArrivesCellForCell) {
  for (const ColumnSet set : {ColumnSet::NonPayerTaxBase3, ColumnSet::PayerTaxBase}) {
    SCOPED_TRACE(static_cast<int>(set));
    opened.clear();
    showListing(set, {{"1500", "0", "0", "0"}, {"0", "0", "0", "320"}});
    exportListing();
    const auto book = exported();
    const std::vector<Texts> expected = {
        {"", "", kCashHeading, "", "", kBankHeading, "", ""},
        {"Číslo", "Datum", "Příjmy", "Výdaje", "Zůstatek", "Příjmy", "Výdaje", "Zůstatek"},
        {"1", "01.01.2004", "1500", "/", "1500", "/", "/", "/"},
        {"2", "02.01.2004", "/", "/", "/", "/", "320", "-320"},
        {"", "", kCashTotalsHeading, "", "", kBankTotalsHeading, "", ""},
        {"", "", "1500", "0", "1500", "0", "320", "-320"},
    };
    EXPECT_EQ(book.sheetName(), "Kvelbor 1.4");
    for (std::size_t r = 0; r < expected.size(); ++r)
      EXPECT_EQ(book.row(static_cast<int>(r) + 1, 8), expected[r]) << "row " << r + 1;
    EXPECT_EQ(book.lastRow(), 6);
    EXPECT_EQ(book.lastColumn(), 8);
  }
}

// The figures of the records and the six totals under them are numbers the
// spreadsheet sums, of the values the listing shows; "/" stays a text.
TEST_F(ListingExport, FiguresAndTotalsAreNumbersAndSlashesTexts) {
  for (const ColumnSet set : {ColumnSet::NonPayerTaxBase3, ColumnSet::PayerTaxBase}) {
    SCOPED_TRACE(static_cast<int>(set));
    opened.clear();
    showListing(set, {{"42773,5", "0", "0", "0"}, {"0", "24201,85", "0", "0"}, {"0", "0", "0", "320"}});
    exportListing();
    const auto book = exported();
    const auto isNumber = [&](int row, int column) { return book.cell(row, column).type.value_or("n") == "n"; };
    EXPECT_EQ(book.row(3, 8), (Texts{"1", "01.01.2004", "42773.5", "/", "42773.5", "/", "/", "/"}));
    EXPECT_EQ(book.row(4, 8), (Texts{"2", "02.01.2004", "/", "24201.85", "18571.65", "/", "/", "/"}));
    for (int c : {3, 5}) EXPECT_TRUE(isNumber(3, c)) << c;
    for (int c : {1, 2, 4, 6}) EXPECT_FALSE(isNumber(3, c)) << c;

    // The totals row: each cell a number equal to the listing's total.
    const CashBankFigures totals = cashBankTotals(columnSetInfo(set).journal, windowFieldReader(*form));
    EXPECT_EQ(totals, (CashBankFigures{"42773,5", "24201,85", "18571,65", "0", "320", "-320"}));
    for (int c = 3; c <= 8; ++c) {
      SCOPED_TRACE(c);
      EXPECT_TRUE(isNumber(7, c));
      EXPECT_FALSE(book.cell(7, c).formula);
      Decimal expected;
      ASSERT_TRUE(tryParseAmount(totals[static_cast<std::size_t>(c - 3)], expected));
      EXPECT_EQ(std::stod(book.text(7, c)), static_cast<double>(expected.toLongDouble()));
    }
  }
}

// The "/" rules and the rows the listing takes.
TEST_F(ListingExport, FiguresAMovementDoesNotHaveShowAsSlashes) {
  showListing(ColumnSet::NonPayerTaxBase3,
              {{"100", "0", "0", "0"},     // cash 100
               {"0", "0", "0", "0"},       // nothing: both blocks "/" though the cash balance is 100
               {"0", "100", "50", "80"},   // the cash balance falls to 0, the bank one below 0
               {"0", "0", "0", "0,00"}},   // zero in another form is no "/": it is sent as the number it is
              1);                          // a companion row beyond the journal is ignored
  form->panel1->setCaption("Č.");
  namedComponent<Panel>(*form, "Panel6").setCaption("Vydáno");
  exportListing();
  const auto book = exported();
  EXPECT_EQ(book.row(2, 8), (Texts{"Č.", "Datum", "Příjmy", "Vydáno", "Zůstatek", "Příjmy", "Vydáno", "Zůstatek"}));
  EXPECT_EQ(book.row(3, 8), (Texts{"1", "01.01.2004", "100", "/", "100", "/", "/", "/"}));
  EXPECT_EQ(book.row(4, 8), (Texts{"2", "02.01.2004", "/", "/", "/", "/", "/", "/"}));
  EXPECT_EQ(book.row(5, 8), (Texts{"3", "03.01.2004", "/", "100", "0", "50", "80", "-30"}));
  EXPECT_EQ(book.row(6, 8), (Texts{"4", "04.01.2004", "/", "/", "/", "/", "0", "-30"}));
  EXPECT_EQ(book.text(7, 3), kCashTotalsHeading);
  EXPECT_EQ(book.row(8, 8), (Texts{"", "", "100", "100", "0", "50", "80", "-30"}));
  EXPECT_EQ(book.lastRow(), 8);
}

TEST_F(ListingExport, AnEmptyListingSendsCaptionsHeadingsAndTotals) {
  showListing(ColumnSet::NonPayerTaxBase3, {});
  exportListing();
  const auto book = exported();
  EXPECT_EQ(book.text(1, 3), kCashHeading);
  EXPECT_EQ(book.text(2, 1), "Číslo");
  EXPECT_EQ(book.text(3, 6), kBankTotalsHeading);
  EXPECT_EQ(book.row(4, 8), (Texts{"", "", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(book.lastRow(), 4);
  EXPECT_EQ(book.format(2, 1).alignment, "center");
  EXPECT_EQ(book.format(3, 1).alignment, "");
}

TEST_F(ListingExport, HeadingsCaptionsRecordsAndTotalsTakeTheirFormats) {
  showListing(ColumnSet::NonPayerTaxBase3, {{"1500", "0", "0", "0"}});
  form->commands.barvapns->setActiveColor(clPurple);
  // The journal's font and style buttons do not reach the listing.
  form->commands.tucnes->setDown(true);
  form->commands.doprava->setDown(true);
  form->commands.nastred->setDown(false);
  exportListing();
  const auto book = exported();

  const ReadFont plain{.name = "Calibri", .size = 11};
  const ReadFont heading{.name = "MS Sans Serif", .size = 12, .color = "FF0000FF", .underline = true};
  ReadFont topHeading = heading;
  topHeading.alignment = "left";
  const ReadFont caption{.name = "MS Sans Serif", .size = 10, .color = "FF800080", .bold = true,
                         .alignment = "center"};
  const ReadFont total{.name = "MS Sans Serif", .size = 10, .color = "FF000000", .alignment = "center"};
  ReadFont centred = plain;
  centred.alignment = "center";
  ReadFont left = plain;
  left.alignment = "left";

  const double widths[] = {7, 14, 18, 18, 18, 18, 18, 18};
  for (int c = 1; c <= 8; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(book.columnWidth(c), widths[c - 1]);
    EXPECT_EQ(book.columnFormat(c), plain);
    EXPECT_EQ(book.format(1, c), c == 3 || c == 6 ? topHeading : left);
    EXPECT_EQ(book.format(2, c), caption);
    EXPECT_EQ(book.format(3, c), centred);
    EXPECT_EQ(book.format(4, c), c == 3 || c == 6 ? heading : plain);
    EXPECT_EQ(book.format(5, c), c >= 3 ? total : centred);
  }
}

}  // namespace
}  // namespace kvelbor
