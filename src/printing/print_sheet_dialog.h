#pragma once

// "Tisk": the print dialog of a journal variant. One button per sheet of the
// journal (captioned as the column's header panel reads), "Stav na účtě",
// a black rule and "Ok". A sheet button asks the system print dialog once
// and prints the sheet as one job; the statement button asks once and prints
// every column page as a job of its own, each titled "<entry> - Kvelbor 1.4"
// with the chosen number of copies. A cancelled print dialog prints nothing;
// a failed job shows "Chyba" and stops the pages that follow. Every click
// prints through a hidden print preview of its own, which reads the saved
// layout and the journal at that moment and is released afterwards.
//
// One class serves every column set; the rows come from one table.

#include <string>
#include <vector>

#include "journal/column_sets.h"
#include "journal/main_window_port.h"
#include "platform/ui/button.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"

namespace kvelbor {

// A button of the dialog: its name and what it prints.
struct PrintButtonRow {
  std::string name;  // "Button1", ...
  bool statement = false;
  int position = 0;  // the sheet position it prints (the statement: its own position)
};

// The dialog's buttons in screen order, the statement's last.
std::vector<PrintButtonRow> printButtonRows(ColumnSet set);

class PrintSheetDialog : public platform::Form {
 public:
  PrintSheetDialog(MainWindowPort& main, ColumnSet set);

  ColumnSet columnSet() const { return set_; }
  const std::vector<PrintButtonRow>& rows() const { return rows_; }
  platform::Button& button(std::string_view name) const;
  platform::Panel* Panel1 = nullptr;
  platform::Button* Button7 = nullptr;  // "Ok"
  platform::PrintDialog* PrintDialog1 = nullptr;

  // Prints what the button of `row` prints; false when nothing (or not everything) printed.
  bool printRow(const PrintButtonRow& row);

 private:
  MainWindowPort& main_;
  ColumnSet set_;
  std::vector<PrintButtonRow> rows_;
};

// The dialog classes by their column sets; `Ttiskdialogpln` serves both payer journals.
using Ttiskdialog = ColumnSetWindow<PrintSheetDialog, ColumnSet::NonPayerTaxBase3>;
using Ttiskdialogp1 = ColumnSetWindow<PrintSheetDialog, ColumnSet::NonPayerTaxBase4>;
using Ttiskdialogp2 = ColumnSetWindow<PrintSheetDialog, ColumnSet::NonPayerTaxBase5>;
using Ttiskdialogp3 = ColumnSetWindow<PrintSheetDialog, ColumnSet::NonPayerTaxBase6>;
using Ttiskdialogp4 = ColumnSetWindow<PrintSheetDialog, ColumnSet::NonPayerTaxBase7>;
using Ttiskdialogp5 = ColumnSetWindow<PrintSheetDialog, ColumnSet::NonPayerTaxBase8>;
using Ttiskdialognzd = ColumnSetWindow<PrintSheetDialog, ColumnSet::NonPayerNonTax>;
using Ttiskdialogpln = ColumnSetWindow<PrintSheetDialog, ColumnSet::PayerTaxBase>;

// The print command: the dialog of the active journal variant, modally, freed
// when it closes. Nothing opens for an item count the journal cannot have,
// or while the program is locked.
void openPrintSheetDialog(MainWindowPort& main);

}  // namespace kvelbor
