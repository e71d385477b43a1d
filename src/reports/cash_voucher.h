#pragma once

// What a cash voucher of one journal record says: an income voucher
// ("Příjmový pokladní doklad") for a record with an income amount, an expense
// voucher ("Výdajový pokladní doklad") for one with an expense amount, with
// the firm data, the record's document number, date and text, the total and
// the total in words.

#include <optional>
#include <string>
#include <string_view>

#include "journal/column_sets.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

// Raised when a record gives no voucher: no amount column qualifies, the
// row is no record, or the amount is no number.
inline constexpr std::string_view kCashVoucherError = "Chyba při vytváření pokladního dokladu";

// The caption of the voucher form and of its report window.
std::string_view cashVoucherCaption(Side side);  // "Příjmový pokladní doklad" / "Výdajový ..."
// The kind as the main window's `dokladnahled` holds it: "P" income, "V" expense.
std::string_view cashVoucherKindCode(Side side);
// The kind a `dokladnahled` text names: "V" is an expense voucher, any other
// text an income voucher.
Side cashVoucherSideOfCode(std::string_view code);

// The amount cell of a record that makes its voucher.
struct VoucherAmount {
  Side side;
  int column;        // journal column of the amount
  std::string text;  // the cell's text ("0" for an empty cell)
};

// The amount of record `row` of a journal, by the journal's rule (an empty
// amount cell, like "0" or "0,00", holds no amount):
//  - non-payer tax-base: the income column when it holds an amount, else
//    the expense column when that does;
//  - payer tax-base: the one of the income and expense columns that holds an
//    amount; none when both or neither do;
//  - the two non-tax journals: the first amount column, in column order,
//    that holds an amount.
// None when the record holds no amount where its rule looks, and for a row
// that is no record (the spare row and beyond).
std::optional<VoucherAmount> voucherAmount(Journal journal, const platform::StringGrid& grid, int row);

// The firm lines, as the main window's firm data fields give them.
struct VoucherFirm {
  std::string name;           // nazev
  std::string address;        // adresa
  std::string town;           // mesto
  std::string postcode;       // pscn1 + pscn2 + pscn3 + " " + pscn4 + pscn5
  std::string companyNumber;  // ico
  std::string taxNumber;      // dic
};
// Reads `nazev`, `adresa`, `mesto`, `pscn1`..`pscn5`, `ico` and `dic`.
VoucherFirm voucherFirm(const FieldReader& fields);

// How the voucher command was given. The tool button shows the total as its
// shortest amount text ("150,50" as "150,5"); the menu and the pop-up menu
// show the cell's text as it is. The words are read from the cell's text
// either way, so they are the same whichever route opened the voucher.
enum class VoucherRoute { Menu, ToolButton };

struct CashVoucher {
  Side side;
  VoucherFirm firm;
  std::string documentNumber;  // column 2
  std::string date;            // column 1
  std::string purpose;         // column 3, "Účel platby"
  std::string total;           // "Celkem Kč", and where the VAT split starts from
  std::string words;           // "Slovy"
  // Set when the crowns are too many for words: shown once before the form.
  std::optional<std::string> wordsMessage;
};

// The voucher of record `row` of the journal. Throws PlatformError with
// kCashVoucherError when the record gives none.
CashVoucher cashVoucher(Journal journal, const platform::StringGrid& grid, int row, VoucherFirm firm,
                        VoucherRoute route);

}  // namespace kvelbor
