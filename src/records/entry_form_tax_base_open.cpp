// Preparing the entry form of a tax-base journal: for a new record from the
// record chooser, for an edit from the main window's current record.
#include <initializer_list>
#include <string>

#include "journal/main_window_port.h"
#include "records/entry_form_tax_base.h"

namespace kvelbor {

using namespace platform;

const std::vector<int>& TaxBaseEntryForm::categoryColumns(Side side) const {
  return side == Side::Income ? variant_.incomeCategoryColumns : variant_.expenseCategoryColumns;
}

const std::vector<int>& TaxBaseEntryForm::fieldColumns(Side side) const {
  // The non-payer forms have categories on the expense side only.
  return categoryColumns(side).empty() ? variant_.expenseCategoryColumns : categoryColumns(side);
}

void TaxBaseEntryForm::showCategories(std::size_t count, bool visible) {
  for (std::size_t i = 0; i < categories_.size(); ++i) {
    const bool shown = visible && i < count;
    for (Control* c : std::initializer_list<Control*>{categories_[i].title, categories_[i].field, categories_[i].box})
      c->setVisible(shown);
  }
}

void TaxBaseEntryForm::layOutCategories(std::size_t shown, bool breakdownApplies) {
  showCategories(shown, true);
  applyRows(categoryRowsFor(static_cast<int>(shown)));
  if (breakdownApplies && breakdownOff()) {
    showCategories(0, false);
    for (const Category& c : categories_) c.field->setText("0");
    applyRows(0);
  }
}

void TaxBaseEntryForm::applyRows(int categoryRows) {
  const EntryFormRows& rows = entryFormRows(categoryRows);
  panelprijmy->setTop(rows.cashBankTop);
  placeBottomRow(rows.separatorTop, rows.buttonsTop, rows.clientHeight);
}

void TaxBaseEntryForm::copyTitles(Side side, bool fromHeaderPanels) {
  const ColumnSetInfo& set = columnSetInfo(columnSet());
  const auto titleOf = [&](int column) {
    const AmountColumn* c = findAmountColumn(set, column);
    return c ? mainText(fromHeaderPanels ? c->headerPanel : c->titleField) : std::string();
  };
  Label7->setCaption(titleOf(4));
  Label8->setCaption(titleOf(5));
  const std::vector<int>& columns = fieldColumns(side);
  for (std::size_t i = 0; i < categories_.size() && i < columns.size(); ++i)
    categories_[i].title->setCaption(titleOf(columns[i]));
}

// ---------------------------------------------------------------- new record

void TaxBaseEntryForm::prepareNewRecord(Side side, Form& chooser) {
  const bool income = side == Side::Income;
  prepareNewRecordFrame(side, chooser);
  for (Edit* field : {Vydaje, Prijem}) field->setText({});
  showSideAmount(side, *Label8, *Vydaje);
  copyTitles(side, false);

  // The category entry defaults belong to the expense side; a payer's income
  // categories start empty and unticked.
  if (!income) h1->click();
  h2Click();

  const std::size_t shown = categoryColumns(side).size();
  panelprijmy->setVisible(true);
  layOutCategories(shown, shown > 0);
  test->setCaption(std::string(kPrepared));
}

// ---------------------------------------------------------------- edit

void TaxBaseEntryForm::prepareEdit() {
  prepareEditFrame();
  const StringGrid& grid = journal();
  const StringGrid& cashBank = companion();
  // The companion row of a record is the record's own row.
  const int row = editRow();
  const auto cell = [&](int column) { return std::string(grid.cell(column, row)); };

  // A record without an income is an expense record, also one whose amounts
  // are all "0", so that every record can be opened and corrected.
  const Side side = cell(4) != "0" ? Side::Income : Side::Expense;
  const bool income = side == Side::Income;

  Prijem->setText(cell(4));
  Vydaje->setText(cell(5));
  // The non-payer forms write every amount column back, so their category
  // fields hold the record's own cells on both sides.
  const std::vector<int>& filled = fieldColumns(side);
  for (std::size_t i = 0; i < categories_.size() && i < filled.size(); ++i)
    categories_[i].field->setText(cell(filled[i]));
  setEditedSide(side);

  // The cash/bank split: a part stored as "0" is not used.
  const std::string cash(cashBank.cell(income ? kCashIncomeColumn : kCashExpenseColumn, row));
  const std::string bank(cashBank.cell(income ? kBankIncomeColumn : kBankExpenseColumn, row));
  if (cash == "0") nevyplnovatvh->setChecked(true);
  if (bank == "0") nevyplnovatvb->setChecked(true);
  hotovost->setText(cash);
  banka->setText(bank);

  showSideAmount(side, *Label8, *Vydaje);
  panelprijmy->setVisible(true);

  const std::vector<int>& shownColumns = categoryColumns(side);
  for (std::size_t i = 0; i < categories_.size() && i < shownColumns.size(); ++i)
    if (cell(shownColumns[i]) == "0") categories_[i].box->setChecked(true);
  // An income keeps its categories whatever the breakdown switch says.
  layOutCategories(shownColumns.size(), !income);
  copyTitles(side, true);

  if (variant_.appliesDefaultsToOldDocuments && oldDocument()) h2Click();
  test->setCaption(std::string(kPrepared));
}

}  // namespace kvelbor
