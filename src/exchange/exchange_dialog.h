#pragma once

#include <vector>

#include "exchange/exchange_groups.h"
#include "exchange/row_pick_dialog.h"
#include "journal/main_window_port.h"
#include "exchange/record_swap.h"
#include "platform/ui/check_box.h"

namespace kvelbor {

// The exchange dialog "Výměna dat mezi záznamy" of a column set: two records
// of the journal ("Z řádku:", "Na řádek:") trade the ticked fields when
// "Výměna" is pressed; the dialog stays open for more.
//
// Its check boxes: CheckBox1 "Datum", CheckBox2 "Číslo dokladu", CheckBox3
// "Text", and from CheckBox4 on one box per amount column, captioned with
// the title shown on the column's header panel when the dialog is created.
// The amount columns trade only as a whole group: ticking a box of a group
// ticks and disables every box of that group and unticks and enables the
// other group's; unticking runs nothing.
class ExchangeDialog : public RowPickDialog {
 public:
  ExchangeDialog(MainWindowPort& main, ColumnSet set);

  platform::Panel* Panel1 = nullptr;  // the check box column
  platform::Panel* Panel2 = nullptr;  // its heading "Výměna dat"
  // The boxes by number: box(1) is CheckBox1.
  platform::CheckBox& box(int number) const { return *boxes_.at(static_cast<std::size_t>(number - 1)); }
  int boxCount() const { return static_cast<int>(boxes_.size()); }
  // The outcome of the last press of "Výměna" in this showing: "ANO" when the
  // records traded fields, "NE" when the amount group was refused; "hl" at
  // first and after a press that was refused before any trade.
  platform::Label* hl = nullptr;

  // The field-choice rule, run by every amount box's click.
  void amountBoxClick(int number);
  // "Výměna".
  void Button2Click(platform::Component* sender = nullptr);

  // The choice the ticked boxes make.
  SwapChoice choice() const;

 protected:
  // The ticks, into the main window's nastaveni1.. at "Vybrat" and back.
  void storeOwnState() override;
  void restoreOwnState() override;

 private:
  const ExchangeGroups& groups_;
  std::vector<platform::CheckBox*> boxes_;
  bool applyingRule_ = false;
};

// The nine dialogs, one per column set, by the names they have always had.
template <ColumnSet Set>
using ExchangeDialogOf = ColumnSetWindow<ExchangeDialog, Set>;
using Tvymena = ExchangeDialogOf<ColumnSet::NonPayerTaxBase3>;
using Tvymenapolozka1 = ExchangeDialogOf<ColumnSet::NonPayerTaxBase4>;
using Tvymenapolozka2 = ExchangeDialogOf<ColumnSet::NonPayerTaxBase5>;
using Tvymenapolozka3 = ExchangeDialogOf<ColumnSet::NonPayerTaxBase6>;
using Tvymenapolozka4 = ExchangeDialogOf<ColumnSet::NonPayerTaxBase7>;
using Tvymenapolozka5 = ExchangeDialogOf<ColumnSet::NonPayerTaxBase8>;
using Tvymenan = ExchangeDialogOf<ColumnSet::NonPayerNonTax>;
using Tvymenapon = ExchangeDialogOf<ColumnSet::PayerTaxBase>;
using Tvymenaponn = ExchangeDialogOf<ColumnSet::PayerNonTax>;

// Creates the exchange dialog of a column set, owned by `owner`.
ExchangeDialog& createExchangeDialog(platform::Component& owner, MainWindowPort& main, ColumnSet set);

}  // namespace kvelbor
