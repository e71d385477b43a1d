/*
 * Tests the voucher logic behind the form on a bare StringGrid, with no window. voucherAmount
 * finds the column of a record that holds the amount, and with it the side. cashVoucher builds the
 * voucher's texts or throws PlatformError. The firm, caption and kind-code helpers are checked on
 * their own. Each case puts one record in row 0 with setRecord and leaves row 1 as the journal's
 * spare row.
 */
#include "reports/cash_voucher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"

namespace kvelbor {
namespace {

using platform::StringGrid;

// Makes the grid a journal of the journal's width holding one record (row 0)
// and the spare row.
void setRecord(StringGrid& grid, Journal journal, const std::vector<std::string>& amounts) {
  // Width comes from the journal's widest column set, as the form sets it, so every amount listed
  // has a cell.
  grid.setColCount(columnSetInfo(journalInfo(journal).widestSet).columnCount);
  // Row 1 stays empty as the spare row, which must give no voucher.
  grid.setRowCount(2);
  StringGrid::RowTexts row = {"1", "05.03.2004", "D-17", "Nájem"};
  row.insert(row.end(), amounts.begin(), amounts.end());
  grid.setRowTexts(0, row);
}

// n cells of "0", each an amount column holding no amount.
std::vector<std::string> zeros(int n) { return std::vector<std::string>(static_cast<std::size_t>(n), "0"); }

TEST(CashVoucher, KindAmountAndWordsOfARecordInEachJournal) {
  const struct {
    const char* name;
    Journal journal;
    std::vector<std::string> amounts;  // from column 4
    VoucherRoute route;
    Side side;
    int column;
    const char* total;
    const char* words;
  } cases[] = {
      {"non-payer income", Journal::NonPayerTaxBase, {"1234", "0", "0", "0", "0"}, VoucherRoute::Menu,
       Side::Income, 4, "1234", "jedentisícdvěstětřicetčtyřikorun"},
      {"non-payer expense", Journal::NonPayerTaxBase, {"0", "150,50", "150,50", "0", "0"}, VoucherRoute::Menu,
       Side::Expense, 5, "150,50", "jednostopadesátkorunpadesáthaléřu"},
      {"non-payer empty income", Journal::NonPayerTaxBase, {"", "20", "0", "0", "0"}, VoucherRoute::Menu,
       Side::Expense, 5, "20", "dvacetkorun"},
      // The tool button shows the shortest text; the words still read the cell.
      {"tool button", Journal::NonPayerTaxBase, {"150,50", "0", "0", "0", "0"}, VoucherRoute::ToolButton,
       Side::Income, 4, "150,5", "jednostopadesátkorunpadesáthaléřu"},
      {"tool button whole", Journal::NonPayerTaxBase, {"1000,00", "0", "0", "0", "0"}, VoucherRoute::ToolButton,
       Side::Income, 4, "1000", "jedentisíckorun"},
      // "0,00" holds no amount as "0" does.
      {"non-payer zero income text", Journal::NonPayerTaxBase, {"0,00", "0,50", "0", "0", "0"}, VoucherRoute::Menu,
       Side::Expense, 5, "0,50", "padesáthaléřu"},
      {"payer zero expense text", Journal::PayerTaxBase,
       {"5,00", "0,0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, VoucherRoute::Menu, Side::Income, 4, "5,00",
       "pětkorun"},
      {"non-tax income", Journal::NonPayerNonTax, {"0", "7,14", "0", "0"}, VoucherRoute::Menu, Side::Income, 5,
       "7,14", "sedmkorunčtrnácthaléřu"},
      {"non-tax expense", Journal::NonPayerNonTax, {"0", "0", "0", "45678"}, VoucherRoute::Menu, Side::Expense, 7,
       "45678", "čtyřicetpěttisícšestsetsedmdesátosmkorun"},
      // The first column that holds an amount decides, whatever follows.
      {"non-tax first wins", Journal::NonPayerNonTax, {"0", "0", "3", "5"}, VoucherRoute::Menu, Side::Expense, 6,
       "3", "třikorun"},
      {"payer income", Journal::PayerTaxBase, {"99999", "0", "99999", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
       VoucherRoute::Menu, Side::Income, 4, "99999", "devadesátdevěttisícdevětsetdevadesátdevětkorun"},
      {"payer expense", Journal::PayerTaxBase, {"0", "12345", "0", "0", "0", "12345", "0", "0", "0", "0", "0", "0"},
       VoucherRoute::Menu, Side::Expense, 5, "12345", "dvanácttisíctřistačtyřicetpětkorun"},
      {"payer non-tax income", Journal::PayerNonTax, {"0", "0", "0", "21", "0", "0", "0", "0", "0", "0", "0"},
       VoucherRoute::Menu, Side::Income, 7, "21", "dvacetjednakorun"},
      {"payer non-tax expense", Journal::PayerNonTax, {"0", "0", "0", "0", "0", "2000", "0", "0", "0", "0", "0"},
       VoucherRoute::Menu, Side::Expense, 9, "2000", "dvatisícekorun"},
      {"payer non-tax last column", Journal::PayerNonTax, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0,5"},
       VoucherRoute::ToolButton, Side::Expense, 14, "0,5", "padesáthaléřu"},
  };
  // column counts from the grid's first column, with amounts[0] at column 4: in the non-tax
  // expense case 45678 sits at amounts[3], which is column 7, an expense column.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StringGrid grid;
    setRecord(grid, c.journal, c.amounts);
    // voucherAmount decides side and column on its own; cashVoucher must reach the same side.
    const std::optional<VoucherAmount> amount = voucherAmount(c.journal, grid, 0);
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->side, c.side);
    EXPECT_EQ(amount->column, c.column);

    // The firm is left empty; number, date and purpose come from row 0 of the grid.
    const CashVoucher voucher = cashVoucher(c.journal, grid, 0, {}, c.route);
    EXPECT_EQ(voucher.side, c.side);
    EXPECT_EQ(voucher.total, c.total);
    EXPECT_EQ(voucher.words, c.words);
    // No message, since every case stays within 99 999 crowns.
    EXPECT_FALSE(voucher.wordsMessage);
    EXPECT_EQ(voucher.documentNumber, "D-17");
    EXPECT_EQ(voucher.date, "05.03.2004");
    EXPECT_EQ(voucher.purpose, "Nájem");
  }
}

TEST(CashVoucher, ARecordWithoutOneQualifyingAmountGivesNoVoucher) {
  const struct {
    const char* name;
    Journal journal;
    std::vector<std::string> amounts;
    int row;
  } cases[] = {
      {"payer, both sides", Journal::PayerTaxBase, {"10", "20", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, 0},
      // No amount in any column.
      {"non-payer, all zero", Journal::NonPayerTaxBase, zeros(5), 0},
      {"non-payer, zero texts", Journal::NonPayerTaxBase, {"0,00", "", "0", "0", "0"}, 0},
      {"payer, all zero", Journal::PayerTaxBase, zeros(12), 0},
      {"non-tax, all zero", Journal::NonPayerNonTax, zeros(4), 0},
      {"non-tax, all empty", Journal::NonPayerNonTax, {"", "", "", ""}, 0},
      {"payer non-tax, all zero", Journal::PayerNonTax, zeros(11), 0},
      {"the spare row", Journal::NonPayerTaxBase, {"5", "0", "0", "0", "0"}, 1},
      {"no row", Journal::NonPayerTaxBase, {"5", "0", "0", "0", "0"}, -1},
      // Record entry never stores such a text; no voucher with wrong words.
      {"no number", Journal::NonPayerTaxBase, {"12,3,4", "0", "0", "0", "0"}, 0},
  };
  // The cases cover both sides filled, no side filled with any zero or empty text, a row that is
  // spare or out of range, and an amount text that is no number.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StringGrid grid;
    setRecord(grid, c.journal, c.amounts);
    for (VoucherRoute route : {VoucherRoute::Menu, VoucherRoute::ToolButton}) {
      // Each such record must throw PlatformError with one fixed text by either route; a normal
      // return fails the case.
      try {
        cashVoucher(c.journal, grid, c.row, {}, route);
        ADD_FAILURE() << "a voucher was made";
      } catch (const platform::PlatformError& error) {
        EXPECT_STREQ(error.what(), "Chyba při vytváření pokladního dokladu");
      }
    }
  }
}

TEST(CashVoucher, CrownsAboveTheWordLimitLeaveTheWordsWithoutThem) {
  StringGrid grid;
  // 100000,25 is past 99 999, so the crowns are dropped from the words, only the 25 haléřů remain,
  // and the message is set, by both routes alike.
  setRecord(grid, Journal::NonPayerTaxBase, {"100000,25", "0", "0", "0", "0"});
  for (VoucherRoute route : {VoucherRoute::Menu, VoucherRoute::ToolButton}) {
    const CashVoucher voucher = cashVoucher(Journal::NonPayerTaxBase, grid, 0, {}, route);
    EXPECT_EQ(voucher.words, "korundvacetpěthaléřu");
    ASSERT_TRUE(voucher.wordsMessage);
    EXPECT_EQ(*voucher.wordsMessage, "Částku v záznamu lze slovy převést jen do 99 999 Kč.");
  }
}

TEST(CashVoucher, FirmLinesKindTextsAndCodes) {
  // Field texts keyed by control name; fieldReader hands them to voucherFirm as the form's fields
  // would.
  const FieldTexts fields = {{"nazev", "Truhlářství Novák"}, {"adresa", "Dlouhá 5"}, {"mesto", "Brno"},
                             {"pscn1", "6"},  {"pscn2", "0"},  {"pscn3", "2"},  {"pscn4", "0"},
                             {"pscn5", "0"},  {"ico", "12345678"}, {"dic", "CZ12345678"}};
  const VoucherFirm firm = voucherFirm(fieldReader(fields));
  EXPECT_EQ(firm.name, "Truhlářství Novák");
  EXPECT_EQ(firm.address, "Dlouhá 5");
  EXPECT_EQ(firm.town, "Brno");
  EXPECT_EQ(firm.postcode, "602 00");
  EXPECT_EQ(firm.companyNumber, "12345678");
  EXPECT_EQ(firm.taxNumber, "CZ12345678");
  // With no fields the postcode is a lone space: the separator between the third and fourth digits
  // remains, as in "602 00".
  EXPECT_EQ(voucherFirm(fieldReader({})).postcode, " ");

  EXPECT_EQ(cashVoucherCaption(Side::Income), "Příjmový pokladní doklad");
  EXPECT_EQ(cashVoucherCaption(Side::Expense), "Výdajový pokladní doklad");
  // The code of each side maps back to that same side.
  for (Side side : {Side::Income, Side::Expense}) EXPECT_EQ(cashVoucherSideOfCode(cashVoucherKindCode(side)), side);
  EXPECT_EQ(cashVoucherKindCode(Side::Income), "P");
  EXPECT_EQ(cashVoucherKindCode(Side::Expense), "V");
}

}  // namespace
}  // namespace kvelbor
