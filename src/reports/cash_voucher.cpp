#include "reports/cash_voucher.h"

#include <utility>

#include "platform/errors.h"
#include "platform/text/decimal.h"
#include "reports/amount_in_words.h"

namespace kvelbor {

namespace {

constexpr int kIncomeColumn = 4;
constexpr int kExpenseColumn = 5;

// An empty amount cell holds no amount, as "0" does.
std::string amountText(const platform::StringGrid& grid, int column, int row) {
  const std::string_view text = grid.cell(column, row);
  return std::string(text.empty() ? std::string_view("0") : text);
}

VoucherAmount amountOf(const platform::StringGrid& grid, int row, Side side, int column) {
  return {side, column, amountText(grid, column, row)};
}

// A cell holds no amount when it is empty or its number is zero ("0",
// "0,00"). A text that is no number does not count as zero: it is the
// record's amount, which then gives no words and so no voucher.
bool holdsNoAmount(const platform::StringGrid& grid, int column, int row) {
  platform::Decimal value;
  return platform::tryParseAmount(amountText(grid, column, row), value) && value.isZero();
}

[[noreturn]] void noVoucher() { throw platform::PlatformError(std::string(kCashVoucherError)); }

}  // namespace

std::string_view cashVoucherCaption(Side side) {
  return side == Side::Income ? "Příjmový pokladní doklad" : "Výdajový pokladní doklad";
}

std::string_view cashVoucherKindCode(Side side) { return side == Side::Income ? "P" : "V"; }

Side cashVoucherSideOfCode(std::string_view code) { return code == "V" ? Side::Expense : Side::Income; }

std::optional<VoucherAmount> voucherAmount(Journal journal, const platform::StringGrid& grid, int row) {
  if (row < 0 || row >= grid.rowCount() - 1) return std::nullopt;  // the spare row is no record
  const auto isZero = [&](int column) { return holdsNoAmount(grid, column, row); };
  switch (journal) {
    case Journal::NonPayerTaxBase:
      if (!isZero(kIncomeColumn)) return amountOf(grid, row, Side::Income, kIncomeColumn);
      if (!isZero(kExpenseColumn)) return amountOf(grid, row, Side::Expense, kExpenseColumn);
      return std::nullopt;  // no amount on either side
    case Journal::PayerTaxBase:
      if (isZero(kIncomeColumn) == isZero(kExpenseColumn)) return std::nullopt;  // none, or both sides
      if (isZero(kIncomeColumn)) return amountOf(grid, row, Side::Expense, kExpenseColumn);
      return amountOf(grid, row, Side::Income, kIncomeColumn);
    case Journal::NonPayerNonTax:
    case Journal::PayerNonTax:
      for (const AmountColumn& column : columnSetInfo(journalInfo(journal).widestSet).amountColumns)
        if (!isZero(column.column)) return amountOf(grid, row, column.side, column.column);
      return std::nullopt;
  }
  return std::nullopt;
}

VoucherFirm voucherFirm(const FieldReader& fields) {
  VoucherFirm firm;
  firm.name = fields("nazev");
  firm.address = fields("adresa");
  firm.town = fields("mesto");
  firm.postcode = fields("pscn1") + fields("pscn2") + fields("pscn3") + " " + fields("pscn4") + fields("pscn5");
  firm.companyNumber = fields("ico");
  firm.taxNumber = fields("dic");
  return firm;
}

CashVoucher cashVoucher(Journal journal, const platform::StringGrid& grid, int row, VoucherFirm firm,
                        VoucherRoute route) {
  const std::optional<VoucherAmount> amount = voucherAmount(journal, grid, row);
  if (!amount) noVoucher();

  CashVoucher voucher{amount->side, std::move(firm), std::string(grid.cell(2, row)), std::string(grid.cell(1, row)),
                      std::string(grid.cell(3, row)),
                      amount->text, {}, std::nullopt};
  try {
    if (route == VoucherRoute::ToolButton) voucher.total = platform::formatAmount(platform::parseAmount(amount->text));
    AmountPhrase phrase = amountPhrase(amount->text);
    voucher.words = std::move(phrase.words);
    voucher.wordsMessage = std::move(phrase.message);
  } catch (const platform::ConversionError&) {
    noVoucher();  // record entry never stores such an amount
  }
  return voucher;
}

}  // namespace kvelbor
